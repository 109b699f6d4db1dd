<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AccessImport</name>
    <message>
        <source>The Access database &quot;%1&quot; is damaged: </source>
        <translation>Access 数据库“%1”已损坏：</translation>
    </message>
    <message>
        <source>the definition of the table &quot;%1&quot; cannot be read.</source>
        <translation>表“%1”的定义无法读取。</translation>
    </message>
    <message>
        <source>the map of the pages of the table &quot;%1&quot; cannot be read.</source>
        <translation>表“%1”的页面映射无法读取。</translation>
    </message>
    <message>
        <source>page %1 of the table &quot;%2&quot; cannot be read.</source>
        <translation>表“%2”的第 %1 页无法读取。</translation>
    </message>
    <message>
        <source>the table &quot;%1&quot; holds rows, but its definition says it is empty.</source>
        <translation>表“%1”中有数据行，但其定义表明它是空表。</translation>
    </message>
    <message>
        <source>the table &quot;%1&quot; should hold %2 rows, but %3 could be read.</source>
        <translation>表“%1”应有 %2 行，但读到的是 %3 行。</translation>
    </message>
    <message>
        <source>Kept their numbers: %1</source>
        <translation>保留原序号：%1</translation>
    </message>
    <message>
        <source>Renumbered (old → new), as their numbers were taken: %1</source>
        <translation>因序号已被占用而重新编号（旧 → 新）：%1</translation>
    </message>
    <message>
        <source>Imported with a change:</source>
        <translation>导入时有改动：</translation>
    </message>
    <message>
        <source>Nothing was left out.</source>
        <translation>没有遗漏任何记录。</translation>
    </message>
    <message>
        <source>Left out (%1):</source>
        <translation>未导入（%1 项）：</translation>
    </message>
    <message>
        <source> Nothing was imported.</source>
        <translation> 未导入任何记录。</translation>
    </message>
    <message>
        <source>The Access file &quot;%1&quot; could not be renamed to &quot;%2&quot;; nothing was changed.</source>
        <translation>无法将 Access 文件“%1”改名为“%2”；未做任何改动。</translation>
    </message>
    <message>
        <source>The new records database could not be named &quot;%1&quot;; nothing was changed.</source>
        <translation>无法将新的记录数据库命名为“%1”；未做任何改动。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is now a new records database holding these groups; the Access file was kept as &quot;%2&quot;.</source>
        <translation>“%1”现在是存有这些测量记录的新记录数据库；原 Access 文件保留为“%2”。</translation>
    </message>
    <message>
        <source>The records database &quot;%1&quot; was created for them.</source>
        <translation>已为其新建记录数据库“%1”。</translation>
    </message>
    <message>
        <source>The records database &quot;%1&quot; is itself an Access file. Import it first (quorvel --import-access &quot;%1&quot;), then import &quot;%2&quot;.</source>
        <translation>记录数据库“%1”本身是一个 Access 文件。请先导入它（quorvel --import-access &quot;%1&quot;），再导入“%2”。</translation>
    </message>
    <message>
        <source>it has no group number (序号)</source>
        <translation>没有序号</translation>
    </message>
    <message>
        <source>its group number %1 is too large</source>
        <translation>序号 %1 过大</translation>
    </message>
    <message>
        <source>it has no probe type (探头)</source>
        <translation>没有探头</translation>
    </message>
    <message>
        <source>it has no comment (备注)</source>
        <translation>没有备注</translation>
    </message>
    <message>
        <source>it has no valid date-time (时间)</source>
        <translation>没有有效的时间</translation>
    </message>
    <message>
        <source>group row %1 (group %2)</source>
        <translation>组表第 %1 行（第 %2 组）</translation>
    </message>
    <message>
        <source>group row %1</source>
        <translation>组表第 %1 行</translation>
    </message>
    <message>
        <source>%1: %2, so it cannot be loaded.</source>
        <translation>%1：%2，因此无法载入。</translation>
    </message>
    <message>
        <source>%1: the group number %2 is used by an earlier group row, which was imported with the readings.</source>
        <translation>%1：序号 %2 已被前面的一行使用，该行已连同读数一起导入。</translation>
    </message>
    <message>
        <source>reading row %1: there is no group %2.</source>
        <translation>读数表第 %1 行：没有第 %2 组。</translation>
    </message>
    <message>
        <source>reading row %1: it has no group number.</source>
        <translation>读数表第 %1 行：没有序号。</translation>
    </message>
    <message>
        <source>its reading row %1 has no value</source>
        <translation>其读数表第 %1 行没有数值</translation>
    </message>
    <message>
        <source>its reading row %1 has no position (DID)</source>
        <translation>其读数表第 %1 行没有位置（DID）</translation>
    </message>
    <message>
        <source>group %1: %2, so the group was left out.</source>
        <translation>第 %1 组：%2，因此整组未导入。</translation>
    </message>
    <message>
        <source>group %1: positions (DID) of its readings repeat or are too large, so they were numbered anew from 1 in their order.</source>
        <translation>第 %1 组：读数位置（DID）重复或过大，因此按原顺序从 1 重新编号。</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; does not exist.</source>
        <translation>文件“%1”不存在。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file.</source>
        <translation>“%1”不是文件。</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be read: %2</source>
        <translation>无法读取文件“%1”：%2</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not an Access (Jet) database.</source>
        <translation>文件“%1”不是 Access (Jet) 数据库。</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is an Access database of a version this program does not know (%2).</source>
        <translation>文件“%1”是本程序不认识的版本（%2）的 Access 数据库。</translation>
    </message>
    <message>
        <source>The Access database &quot;%1&quot; is damaged: it holds %2 bytes, which is not a whole number of its pages of %3 bytes (at least %4 of them). It may have been cut short while it was copied.</source>
        <translation>Access 数据库“%1”已损坏：它有 %2 字节，不是 %3 字节页面的整数倍（至少 %4 页）。它可能在复制时被截断了。</translation>
    </message>
    <message>
        <source>a whole number</source>
        <translation>整数</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>数值</translation>
    </message>
    <message>
        <source>a date-time</source>
        <translation>日期时间</translation>
    </message>
    <message>
        <source>text</source>
        <translation>文本</translation>
    </message>
    <message>
        <source>long text (memo)</source>
        <translation>长文本（备注型）</translation>
    </message>
    <message>
        <source>the column &quot;%1&quot; (%2) of the table &quot;%3&quot;</source>
        <translation>表“%3”的列“%1”（%2）</translation>
    </message>
    <message>
        <source>the column &quot;%1&quot; of the table &quot;%2&quot;</source>
        <translation>表“%2”的列“%1”</translation>
    </message>
    <message>
        <source>Nothing was imported from &quot;%1&quot;: </source>
        <translation>未从“%1”导入任何记录：</translation>
    </message>
    <message>
        <source>it cannot be opened as an Access database.</source>
        <translation>无法将其作为 Access 数据库打开。</translation>
    </message>
    <message>
        <source>its list of tables cannot be read; the file is damaged.</source>
        <translation>其表列表无法读取；文件已损坏。</translation>
    </message>
    <message>
        <source>%1 is missing.</source>
        <translation>缺少%1。</translation>
    </message>
    <message>
        <source>the row %1 of the table &quot;%2&quot; is damaged.</source>
        <translation>表“%2”的第 %1 行已损坏。</translation>
    </message>
    <message>
        <source>it has no table &quot;%1&quot;, so it is not a records file of the old program.</source>
        <translation>其中没有表“%1”，因此不是旧程序的记录文件。</translation>
    </message>
    <message>
        <source>Importing Access files is not available in this build of the program (it was built without libmdb).</source>
        <translation>本程序的这个版本不能导入 Access 文件（构建时没有 libmdb）。</translation>
    </message>
    <message>
        <source>Access database</source>
        <translation>Access 数据库</translation>
    </message>
    <message>
        <source>The records database &quot;%1&quot; is an Access (Jet) database of the old program, which this program cannot read.<byte value="xd"/>
Import its groups into a new records database now? The Access file is kept beside it as &quot;%1.access&quot;.</source>
        <translation>记录数据库“%1”是旧程序的 Access (Jet) 数据库，本程序无法读取。<byte value="xd"/>
现在把其中的测量记录导入一个新的记录数据库吗？原 Access 文件将保留为“%1.access”。</translation>
    </message>
    <message>
        <source>Importing the groups of &quot;%1&quot;…</source>
        <translation>正在导入“%1”中的测量记录…</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>The import could not be started: %1</source>
        <translation>无法启动导入：%1</translation>
    </message>
    <message>
        <source>The import of &quot;%1&quot; stopped unexpectedly; the file may be damaged. Nothing was changed.</source>
        <translation>“%1”的导入意外中止；文件可能已损坏。未做任何改动。</translation>
    </message>
    <message>
        <source>The import of &quot;%1&quot; failed.</source>
        <translation>“%1”的导入失败。</translation>
    </message>
    <message>
        <source>The Access database &quot;%1&quot; is damaged: the definition of a table is not where it belongs.</source>
        <translation>Access 数据库“%1”已损坏：某个表的定义不在应有的位置。</translation>
    </message>
    <message>
        <source>The Access database &quot;%1&quot; is damaged: the map of a table&apos;s pages is broken.</source>
        <translation>Access 数据库“%1”已损坏：某个表的页面映射已损坏。</translation>
    </message>
    <message>
        <source>a yes/no value</source>
        <translation>是/否值</translation>
    </message>
    <message>
        <source>a number with a fraction</source>
        <translation>带小数的数值</translation>
    </message>
    <message>
        <source>of another kind (%1)</source>
        <translation>其他类型（%1）</translation>
    </message>
    <message>
        <source>Type mismatch for field &apos;%1&apos;: the column &quot;%2&quot; of the table &quot;%3&quot; is %4, expecting %5.</source>
        <translation>字段“%1”类型不符：表“%3”的列“%2”是%4，应为%5。</translation>
    </message>
    <message>
        <source>Groups imported from &quot;%3&quot; into the records %4: %1 (readings: %2).</source>
        <translation>从“%3”导入到记录%4的测量记录：%1 组（读数 %2 个）。</translation>
    </message>
</context>
<context>
    <name>AppOptions</name>
    <message>
        <source>%1 and %2 cannot be used together; each is a run of its own.</source>
        <translation>%1 和 %2 不能同时使用；它们各自单独运行。</translation>
    </message>
    <message>
        <source>There is no display to open the window on (DISPLAY and WAYLAND_DISPLAY are not set). --export, --check, --import-access and --init-database run without one.</source>
        <translation>没有可打开窗口的显示器（未设置 DISPLAY 和 WAYLAND_DISPLAY）。--export、--check、--import-access 和 --init-database 无需显示器即可运行。</translation>
    </message>
</context>
<context>
    <name>ChoiceDialog</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>ClearCommand</name>
    <message>
        <source>You will delete the measure data currently displayed! <byte value="xd"/>
<byte value="xd"/>
Are you sure?</source>
        <translation>将删除当前显示的测量数据！<byte value="xd"/>
<byte value="xd"/>
您确定吗？</translation>
    </message>
    <message>
        <source>Data Delete</source>
        <translation>删除数据</translation>
    </message>
</context>
<context>
    <name>CommandLineCheck</name>
    <message>
        <source>Group %1 cannot be judged with its inspection record: %2</source>
        <translation>无法按组 %1 的检验记录进行判定：%2</translation>
    </message>
    <message>
        <source>Group %1: %2</source>
        <translation>组 %1：%2</translation>
    </message>
    <message>
        <source>Group %1 has no inspection record; give --standard and its inputs.</source>
        <translation>组 %1 没有检验记录；请给出 --standard 及其输入值。</translation>
    </message>
    <message>
        <source>The inspection record of group %1 names no standard; give --standard and its inputs.</source>
        <translation>组 %1 的检验记录未指定标准；请给出 --standard 及其输入值。</translation>
    </message>
    <message>
        <source>The data folder %1 does not exist, so it holds no records database.</source>
        <translation>数据文件夹 %1 不存在，因此其中没有记录数据库。</translation>
    </message>
</context>
<context>
    <name>CommandLineExport</name>
    <message>
        <source>The report of group %1 could not be laid out.</source>
        <translation>第 %1 组的报表无法排版。</translation>
    </message>
    <message>
        <source>The PDF file &quot;%1&quot; could not be written: %2. An earlier file of that name is as it was.</source>
        <translation>PDF 文件“%1”无法写入：%2。同名的旧文件保持原样。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a group number; group numbers are 1 or more.</source>
        <translation>“%1”不是组号；组号为 1 或更大的整数。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; does not end in .csv or .pdf; the ending chooses what is written.</source>
        <translation>“%1”的扩展名不是 .csv 或 .pdf；扩展名决定写入的内容。</translation>
    </message>
    <message>
        <source>A PDF file holds the report of one group; export the groups one at a time, or write them to a .csv file.</source>
        <translation>一个 PDF 文件只容纳一组的报表；请逐组导出，或写入 .csv 文件。</translation>
    </message>
    <message>
        <source>The records database &quot;%1&quot; is in use: a running Quorvel (its save or data management dialog) or another program holds it. Close that and try again.</source>
        <translation>记录数据库“%1”正被占用：正在运行的 Quorvel（其保存或数据管理对话框）或其他程序占用了它。请关闭后重试。</translation>
    </message>
    <message>
        <source>The data folder %1 does not exist, so it holds no records database.</source>
        <translation>数据文件夹 %1 不存在，因此其中没有记录数据库。</translation>
    </message>
    <message>
        <source>--report summary writes a PDF file; give --to a name ending in .pdf.</source>
        <translation>--report summary 只能写入 PDF 文件；请为 --to 指定以 .pdf 结尾的文件名。</translation>
    </message>
    <message>
        <source>The inspection record of group %1 names no standard; give --standard and its inputs.</source>
        <translation>组 %1 的检验记录未指定标准；请给出 --standard 及其输入值。</translation>
    </message>
    <message>
        <source>Group %1 has no inspection record; give --standard and its inputs.</source>
        <translation>组 %1 没有检验记录；请给出 --standard 及其输入值。</translation>
    </message>
    <message>
        <source>Group %1 has %2 readings; a report holds the first %3, which is not the whole group to judge. --check judges every reading.</source>
        <translation>组 %1 有 %2 个读数；报告只包含前 %3 个，不是可供判定的整组。--check 会判定每个读数。</translation>
    </message>
    <message>
        <source>--report inspection writes a PDF file; give --to a name ending in .pdf.</source>
        <translation>--report inspection 写入 PDF 文件；请为 --to 给出以 .pdf 结尾的文件名。</translation>
    </message>
</context>
<context>
    <name>CsvExport</name>
    <message>
        <source>Export to CSV</source>
        <translation>导出为 CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV 文件 (*.csv)</translation>
    </message>
</context>
<context>
    <name>DataFolder</name>
    <message>
        <source>The data folder $HOME/.local/share/quorvel cannot be used: neither XDG_DATA_HOME nor HOME names an absolute folder. Nothing is saved or read elsewhere instead.</source>
        <translation>无法使用数据文件夹 $HOME/.local/share/quorvel：XDG_DATA_HOME 和 HOME 都没有指定绝对路径的文件夹。不会改为在其他位置保存或读取。</translation>
    </message>
    <message>
        <source>The data folder %1 cannot be used: %2. Nothing is saved or read elsewhere instead.</source>
        <translation>无法使用数据文件夹 %1：%2。不会改为在其他位置保存或读取。</translation>
    </message>
</context>
<context>
    <name>EventLogNotice</name>
    <message>
        <source>The link log %1 could not be written: %2</source>
        <translation>无法写入通讯日志 %1：%2</translation>
    </message>
</context>
<context>
    <name>GroupEditors</name>
    <message>
        <source>Time:</source>
        <translation>时间：</translation>
    </message>
    <message>
        <source>Sensor:</source>
        <translation>探头：</translation>
    </message>
</context>
<context>
    <name>InspectionLayout</name>
    <message>
        <source>NDFT</source>
        <translation>NDFT</translation>
    </message>
    <message>
        <source>%1 % NDFT</source>
        <translation>%1 % NDFT</translation>
    </message>
    <message>
        <source>maximum</source>
        <translation>最大值</translation>
    </message>
    <message>
        <source>minimum</source>
        <translation>最小值</translation>
    </message>
    <message>
        <source>spot low</source>
        <translation>测点下限</translation>
    </message>
    <message>
        <source>spot high</source>
        <translation>测点上限</translation>
    </message>
    <message>
        <source>not given</source>
        <translation>未给出</translation>
    </message>
    <message>
        <source>Standard:</source>
        <translation>标准：</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>Structure or part:</source>
        <translation>结构或部件：</translation>
    </message>
    <message>
        <source>Area:</source>
        <translation>面积：</translation>
    </message>
    <message>
        <source>Coat:</source>
        <translation>涂层：</translation>
    </message>
    <message>
        <source>Inspector:</source>
        <translation>检验员：</translation>
    </message>
    <message>
        <source>Gauge serial number:</source>
        <translation>测厚仪序列号：</translation>
    </message>
    <message>
        <source>Probe serial number:</source>
        <translation>探头序列号：</translation>
    </message>
    <message>
        <source>Reference foil, stated:</source>
        <translation>标准箔片，标称值：</translation>
    </message>
    <message>
        <source>Reference foil, measured:</source>
        <translation>标准箔片，测量值：</translation>
    </message>
    <message>
        <source>Difference:</source>
        <translation>差值：</translation>
    </message>
    <message>
        <source>Inspection</source>
        <translation>检验</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>判定</translation>
    </message>
    <message>
        <source>Each reading is judged less %1 for the roughness of the surface.</source>
        <translation>每个读数减去 %1 作为表面粗糙度修正后判定。</translation>
    </message>
    <message>
        <source>The values judged: each reading less %1.</source>
        <translation>判定的值：每个读数减去 %1。</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Lines: %1.</source>
        <translation>线：%1。</translation>
    </message>
    <message>
        <source>Spots that break a clause</source>
        <translation>违反条款的测点</translation>
    </message>
    <message>
        <source>Readings that break a clause</source>
        <translation>违反条款的读数</translation>
    </message>
    <message>
        <source>none: the group could not be judged</source>
        <translation>无：该组无法判定</translation>
    </message>
    <message>
        <source>none</source>
        <translation>无</translation>
    </message>
    <message>
        <source>The readings as measured; each was judged less %1.</source>
        <translation>读数为测量值；每个读数减去 %1 后判定。</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n spot(s)</source>
        <translation>
            <numerusform>%1：%n 个测点</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n reading(s)</source>
        <translation>
            <numerusform>%1：%n 个读数</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (continued)</source>
        <translation>%1（续）</translation>
    </message>
    <message>
        <source>Spot %1, reading %2: %3 μm</source>
        <translation>测点 %1，读数 %2：%3 μm</translation>
    </message>
    <message>
        <source>Spot %1, readings %2 to %3: %4 μm; mean %5</source>
        <translation>测点 %1，读数 %2 至 %3：%4 μm；平均值 %5</translation>
    </message>
</context>
<context>
    <name>InspectionReport</name>
    <message>
        <source>Inspection Report</source>
        <translation>检验报告</translation>
    </message>
</context>
<context>
    <name>InspectionText</name>
    <message numerus="yes">
        <source> and %n more</source>
        <translation>
            <numerusform> 及另外 %n 个</numerusform>
        </translation>
    </message>
    <message>
        <source>No standard</source>
        <translation>无标准</translation>
    </message>
    <message>
        <source>ISO 19840</source>
        <translation>ISO 19840</translation>
    </message>
    <message>
        <source>IMO PSPC 90/10</source>
        <translation>IMO PSPC 90/10</translation>
    </message>
    <message>
        <source>SSPC-PA 2</source>
        <translation>SSPC-PA 2</translation>
    </message>
    <message>
        <source>none</source>
        <translation>无</translation>
    </message>
    <message>
        <source>value</source>
        <translation>数值</translation>
    </message>
    <message>
        <source>fine</source>
        <translation>细</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>中</translation>
    </message>
    <message>
        <source>coarse</source>
        <translation>粗</translation>
    </message>
    <message>
        <source>Conforms</source>
        <translation>合格</translation>
    </message>
    <message>
        <source>Does not conform</source>
        <translation>不合格</translation>
    </message>
    <message>
        <source>Cannot judge</source>
        <translation>无法判定</translation>
    </message>
    <message>
        <source>(a) Mean at least the nominal</source>
        <translation>(a) 平均值不低于名义值</translation>
    </message>
    <message>
        <source>(b) Every value at least 80 % of the nominal</source>
        <translation>(b) 每个值不低于名义值的 80 %</translation>
    </message>
    <message>
        <source>(c) Fewer than 20 % of the values below the nominal</source>
        <translation>(c) 低于名义值的值少于 20 %</translation>
    </message>
    <message>
        <source>(d) No value above the maximum</source>
        <translation>(d) 没有值高于最大值</translation>
    </message>
    <message>
        <source>90 % of the readings at or above the nominal</source>
        <translation>90 % 的读数不低于名义值</translation>
    </message>
    <message>
        <source>No reading below 90 % of the nominal</source>
        <translation>没有读数低于名义值的 90 %</translation>
    </message>
    <message>
        <source>Every spot within its band</source>
        <translation>每个测点都在其范围内</translation>
    </message>
    <message>
        <source>Area (mean of the spots) within minimum and maximum</source>
        <translation>区域（各测点的平均值）在最小值与最大值之间</translation>
    </message>
    <message>
        <source>mean of %1 values %2 µm; required: at least %3 µm</source>
        <translation>%1 个值的平均值 %2 µm；要求：至少 %3 µm</translation>
    </message>
    <message>
        <source>%1 of %2 values below %3 µm; lowest %4 µm; allowed: none</source>
        <translation>%2 个值中 %1 个低于 %3 µm；最低 %4 µm；允许：无</translation>
    </message>
    <message>
        <source>%1 of %2 values (%3 %) from %4 up to %5 µm; allowed: fewer than %6 %</source>
        <translation>%2 个值中 %1 个（%3 %）在 %4 至 %5 µm 之间（不含 %5）；允许：少于 %6 %</translation>
    </message>
    <message>
        <source>%1 of %2 values above %3 µm; highest %4 µm; allowed: none</source>
        <translation>%2 个值中 %1 个高于 %3 µm；最高 %4 µm；允许：无</translation>
    </message>
    <message>
        <source>%1 of %2 readings (%3 %) at or above %4 µm; required: at least %5 %</source>
        <translation>%2 个读数中 %1 个（%3 %）不低于 %4 µm；要求：至少 %5 %</translation>
    </message>
    <message>
        <source>%1 of %2 readings below %3 µm; lowest %4 µm; allowed: none</source>
        <translation>%2 个读数中 %1 个低于 %3 µm；最低 %4 µm；允许：无</translation>
    </message>
    <message>
        <source>%1 of %2 spots outside %3 to %4 µm; lowest spot %5 µm; allowed: none</source>
        <translation>%2 个测点中 %1 个超出 %3 至 %4 µm；最低测点 %5 µm；允许：无</translation>
    </message>
    <message>
        <source>mean of %1 spots %2 µm; required: %3 to %4 µm</source>
        <translation>%1 个测点的平均值 %2 µm；要求：%3 至 %4 µm</translation>
    </message>
    <message>
        <source>Readings: %1</source>
        <translation>读数：%1</translation>
    </message>
    <message>
        <source>Spots: %1</source>
        <translation>测点：%1</translation>
    </message>
    <message>
        <source>Spots: %1 (readings %2)</source>
        <translation>测点：%1（读数 %2）</translation>
    </message>
    <message>
        <source>No standard is chosen.</source>
        <translation>未选择标准。</translation>
    </message>
    <message>
        <source>%1 needs the nominal dry film thickness (NDFT), a thickness above 0 µm.</source>
        <translation>%1 需要名义干膜厚度（NDFT），一个大于 0 µm 的厚度。</translation>
    </message>
    <message>
        <source>ISO 19840 covers a nominal dry film thickness of %1 µm or more, not %2 µm.</source>
        <translation>ISO 19840 适用于 %1 µm 及以上的名义干膜厚度，而不是 %2 µm。</translation>
    </message>
    <message>
        <source>%1 needs the specified minimum thickness, a thickness above 0 µm.</source>
        <translation>%1 需要规定的最小厚度，一个大于 0 µm 的厚度。</translation>
    </message>
    <message>
        <source>%1 needs the specified maximum thickness, a thickness above 0 µm.</source>
        <translation>%1 需要规定的最大厚度，一个大于 0 µm 的厚度。</translation>
    </message>
    <message>
        <source>The maximum must be a thickness above 0 µm.</source>
        <translation>最大值必须是大于 0 µm 的厚度。</translation>
    </message>
    <message>
        <source>The maximum (%1 µm) is below the minimum (%2 µm).</source>
        <translation>最大值（%1 µm）低于最小值（%2 µm）。</translation>
    </message>
    <message>
        <source>The maximum (%1 µm) is below the nominal (%2 µm).</source>
        <translation>最大值（%1 µm）低于名义值（%2 µm）。</translation>
    </message>
    <message>
        <source>A spot is 1 to 1000 readings, not %1.</source>
        <translation>一个测点包含 1 至 1000 个读数，而不是 %1 个。</translation>
    </message>
    <message>
        <source>The spot band (%1 % of the minimum to %2 % of the maximum) holds no thickness.</source>
        <translation>测点范围（最小值的 %1 % 至最大值的 %2 %）不包含任何厚度。</translation>
    </message>
    <message>
        <source>The roughness correction must be a thickness of 0 µm or more.</source>
        <translation>粗糙度修正必须是 0 µm 或以上的厚度。</translation>
    </message>
    <message>
        <source>There are no readings to judge.</source>
        <translation>没有可判定的读数。</translation>
    </message>
    <message>
        <source>%1 readings are not a whole number of spots of %2 readings: the last spot has %3. Take the rest of that spot, or change the readings per spot.</source>
        <translation>%1 个读数不能整分为每个 %2 个读数的测点：最后一个测点只有 %3 个。请测完该测点，或更改每个测点的读数数。</translation>
    </message>
    <message>
        <source>%1 spots; an area measurement needs at least %2.</source>
        <translation>%1 个测点；一次区域测量至少需要 %2 个。</translation>
    </message>
    <message>
        <source>checked against a public source</source>
        <translation>已对照公开来源核实</translation>
    </message>
    <message>
        <source>as commonly quoted, not checked against the standard</source>
        <translation>按通常引用的数值，未对照标准核实</translation>
    </message>
    <message>
        <source>this group has %1</source>
        <translation>本组有 %1 个</translation>
    </message>
    <message>
        <source>this group has only %1</source>
        <translation>本组只有 %1 个</translation>
    </message>
    <message>
        <source>Advice: an area of %1 m² calls for at least %2 readings (%3); %4.</source>
        <translation>建议：%1 m² 的面积至少需要 %2 个读数（%3）；%4。</translation>
    </message>
    <message>
        <source>NDFT %1 µm</source>
        <translation>NDFT %1 µm</translation>
    </message>
    <message>
        <source>maximum %1 µm</source>
        <translation>最大值 %1 µm</translation>
    </message>
    <message>
        <source>correction %1 µm</source>
        <translation>修正 %1 µm</translation>
    </message>
    <message>
        <source>correction %1 (%2 µm)</source>
        <translation>修正 %1（%2 µm）</translation>
    </message>
    <message>
        <source>area %1 m²</source>
        <translation>面积 %1 m²</translation>
    </message>
    <message>
        <source>minimum %1 µm</source>
        <translation>最小值 %1 µm</translation>
    </message>
    <message numerus="yes">
        <source>%n readings per spot</source>
        <translation>
            <numerusform>每个测点 %n 个读数</numerusform>
        </translation>
    </message>
    <message>
        <source>level %1</source>
        <translation>等级 %1</translation>
    </message>
    <message>
        <source>spots %1 % to %2 %</source>
        <translation>测点 %1 % 至 %2 %</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>Each reading less %1 µm for the roughness of the surface.</source>
        <translation>每个读数减去 %1 µm 作为表面粗糙度修正。</translation>
    </message>
    <message>
        <source>%1 %2: %3</source>
        <translation>%1 %2：%3</translation>
    </message>
    <message>
        <source>met</source>
        <translation>满足</translation>
    </message>
    <message>
        <source>NOT MET</source>
        <translation>未满足</translation>
    </message>
    <message>
        <source>Only the first %1 of the group&apos;s %2 readings are loaded, and a verdict needs every one: quorvel --check judges them all.</source>
        <translation>只载入了该组 %2 个读数中的前 %1 个，而判定需要全部读数：quorvel --check 会判定全部读数。</translation>
    </message>
</context>
<context>
    <name>JournalLocation</name>
    <message>
        <source>neither XDG_STATE_HOME nor HOME names an absolute folder</source>
        <translation>XDG_STATE_HOME 和 HOME 都没有指定绝对路径的文件夹</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>无法创建文件夹 %1</translation>
    </message>
</context>
<context>
    <name>JournalStart</name>
    <message>
        <source>Unsaved readings</source>
        <translation>未保存的读数</translation>
    </message>
    <message>
        <source>The journal of unsaved readings from the last run is damaged and cannot be read. It was kept as %1; the program starts with an empty group.</source>
        <translation>上次运行留下的未保存读数日志已损坏，无法读取。它已保留为 %1；程序以空组启动。</translation>
    </message>
    <message>
        <source>The program ended before %1 readings from the gauge were saved; they were taken from %2 to %3.<byte value="xd"/>
Restore them as the current group, or discard them?</source>
        <translation>程序在保存来自测厚仪的 %1 个读数之前结束了；这些读数测于 %2 至 %3。<byte value="xd"/>
将它们恢复为当前组，还是丢弃？</translation>
    </message>
    <message>
        <source>Unsaved readings are not kept safe: %1.</source>
        <translation>未保存的读数未得到保护：%1。</translation>
    </message>
</context>
<context>
    <name>Link</name>
    <message>
        <source>Comm Error</source>
        <translation>通讯错误</translation>
    </message>
    <message>
        <source>Connection failed</source>
        <translation>连接失败</translation>
    </message>
    <message>
        <source>Comm port Error.<byte value="xd"/>
Please reset it.</source>
        <translation>串口错误。<byte value="xd"/>
请重新设置串口。</translation>
    </message>
    <message>
        <source>Last Comm task does not over.<byte value="xd"/>
Please waiting.</source>
        <translation>上一个通讯任务尚未结束。<byte value="xd"/>
请稍候。</translation>
    </message>
    <message>
        <source>No instrument detected at the specified port</source>
        <translation>在指定的串口上未检测到仪器</translation>
    </message>
    <message>
        <source>Communication ERROR with remote device.<byte value="xd"/>
Please check.</source>
        <translation>与仪器通讯出错。<byte value="xd"/>
请检查。</translation>
    </message>
    <message>
        <source>  Communication Error, Re-trying...</source>
        <translation>  通讯错误，正在重试……</translation>
    </message>
    <message>
        <source>  Receiving measurement data...</source>
        <translation>  正在接收测量数据……</translation>
    </message>
    <message>
        <source>  Downloading The measurement data file...</source>
        <translation>  正在下载测量数据文件……</translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation>正在断开连接……</translation>
    </message>
    <message>
        <source>not connected</source>
        <translation>未连接仪器</translation>
    </message>
    <message>
        <source>No connect to instrument</source>
        <translation>未连接仪器</translation>
    </message>
    <message>
        <source>File Download</source>
        <translation>文件下载</translation>
    </message>
    <message>
        <source>The measurement data file stored in the instrument is downloaded successfully</source>
        <translation>仪器中存储的测量数据文件已成功下载</translation>
    </message>
    <message>
        <source>No file arrived, and the gauge&apos;s first answer was lost: it may not have heard the request and only repeated the end of an earlier download. Download the files again to be sure.</source>
        <translation>没有收到任何文件，且仪器的第一个应答已丢失：仪器可能没有收到请求，只是重复了之前一次下载的结尾。请再次下载文件以确认。</translation>
    </message>
    <message>
        <source>File%1 holds %2 readings, more than the %3 a file can keep here: only %3 were kept, the first %4 and the last one.</source>
        <translation>文件%1 有 %2 个读数，超过此处一个文件可保存的 %3 个：只保留了 %3 个，即前 %4 个和最后一个。</translation>
    </message>
    <message>
        <source>File%1: readings %2 to %3 are the same as readings %4 to %5. A message on the line was lost, so they may be the gauge repeating readings %4 to %5 rather than readings of their own; both were kept. Download the files again to be sure.</source>
        <translation>文件%1：读数 %2 至 %3 与读数 %4 至 %5 相同。线路上丢失了一条消息，因此它们可能是仪器重复发送的读数 %4 至 %5，而不是其本身的读数；两者均已保留。请再次下载文件以确认。</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Stop measurement</source>
        <translation>停止测量</translation>
    </message>
    <message>
        <source>DISCON</source>
        <translation>断开</translation>
    </message>
    <message>
        <source>Disconnect </source>
        <translation>断开与仪器的连接</translation>
    </message>
    <message>
        <source>  %1 Connected!</source>
        <translation>  %1 已连接！</translation>
    </message>
    <message>
        <source>The serial port %1 could not be opened:<byte value="xd"/>
%2</source>
        <translation>无法打开串口 %1：<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>The connection to the gauge was lost: its serial port %1 has gone away, most likely because the cable or the USB serial adapter was unplugged.<byte value="xd"/>
<byte value="xd"/>
The readings received so far are kept.<byte value="xd"/>
Plug the cable in again and press CONN to reconnect.</source>
        <translation>与测厚仪的连接已中断：串口 %1 已消失，很可能是电缆或 USB 串口适配器被拔出。<byte value="xd"/>
<byte value="xd"/>
已接收的读数均已保留。<byte value="xd"/>
请重新插好电缆，然后按“连接”重新连接。</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Quorvel </source>
        <translation>Quorvel </translation>
    </message>
    <message>
        <source>Welcome to use </source>
        <translation>欢迎使用 </translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save Current Data</source>
        <translation>保存当前数据</translation>
    </message>
    <message>
        <source>LOAD</source>
        <translation>载入</translation>
    </message>
    <message>
        <source>Loat Data From the Database</source>
        <translation>从数据库载入数据</translation>
    </message>
    <message>
        <source>PRINT</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Print Data</source>
        <translation>打印数据</translation>
    </message>
    <message>
        <source>LIMIT</source>
        <translation>限值</translation>
    </message>
    <message>
        <source>Limit Setting</source>
        <translation>限值设置</translation>
    </message>
    <message>
        <source>CLEAR</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Clear Current Data Cache</source>
        <translation>清除当前数据</translation>
    </message>
    <message>
        <source>CONN</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>Connect to the Instrument</source>
        <translation>连接仪器</translation>
    </message>
    <message>
        <source>START</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>START MEASUREMENT</source>
        <translation>开始测量</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Download Measurement Data File Stored In The Instrument</source>
        <translation>下载仪器中存储的测量数据文件</translation>
    </message>
    <message>
        <source>Average:</source>
        <translation>平均值：</translation>
    </message>
    <message>
        <source>StdDev:</source>
        <translation>标准差：</translation>
    </message>
    <message>
        <source>Maximum:</source>
        <translation>最大值：</translation>
    </message>
    <message>
        <source>Mininum:</source>
        <translation>最小值：</translation>
    </message>
    <message>
        <source>Number:</source>
        <translation>测量次数：</translation>
    </message>
    <message>
        <source>For Coating Thickness Gauge </source>
        <translation>涂层测厚仪配套软件 </translation>
    </message>
    <message>
        <source>Display the file downloaded</source>
        <translation>显示已下载的文件</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>接收</translation>
    </message>
    <message>
        <source>Transmit</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>Unsaved readings</source>
        <translation>未保存的测量值</translation>
    </message>
    <message>
        <source>A measurement is running: the current group holds %1 readings from the gauge that have not been saved, and more are arriving.<byte value="xd"/>
Save stops the measurement first, then saves them all.</source>
        <translation>测量正在进行：当前组有 %1 个来自测厚仪的测量值尚未保存，还有测量值不断到来。<byte value="xd"/>
“保存”会先停止测量，再全部保存。</translation>
    </message>
    <message>
        <source>The current group holds %1 readings from the gauge that have not been saved.<byte value="xd"/>
Save them before going on?</source>
        <translation>当前组有 %1 个来自测厚仪的测量值尚未保存。<byte value="xd"/>
是否先保存？</translation>
    </message>
    <message>
        <source>There are no readings to export.</source>
        <translation>没有可导出的测量值。</translation>
    </message>
    <message>
        <source>The current group was written to &quot;%1&quot;.</source>
        <translation>当前组已写入“%1”。</translation>
    </message>
    <message>
        <source>Export to CSV…</source>
        <translation>导出为 CSV…</translation>
    </message>
</context>
<context>
    <name>PortDialog</name>
    <message>
        <source>Comm Port</source>
        <translation>通讯端口</translation>
    </message>
    <message>
        <source>No serial port could be opened.<byte value="xd"/>
<byte value="xd"/>
Plug in the cable or the USB serial adapter, close any other program that uses the port, and press CONN again.</source>
        <translation>无法打开任何串口。<byte value="xd"/>
<byte value="xd"/>
请插好电缆或 USB 串口适配器，关闭正在使用该串口的其他程序，然后再按“连接”。</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Preparing the report…</source>
        <translation>正在准备报表……</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>%1 page %2 of %3…</source>
        <translation>%1第 %2 页，共 %3 页……</translation>
    </message>
</context>
<context>
    <name>QtMessages</name>
    <message>
        <source>Restore</source>
        <translation>恢复</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>丢弃</translation>
    </message>
</context>
<context>
    <name>Records</name>
    <message>
        <source>&quot;%1&quot; is not a database address this program can use: give a file, sqlite:PATH or postgresql://USER@HOST:PORT/NAME.</source>
        <translation>“%1”不是本程序可用的数据库地址：请给出文件、sqlite:路径 或 postgresql://用户@主机:端口/名称。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a database address of the form postgresql://USER@HOST:PORT/NAME.</source>
        <translation>“%1”不是形如 postgresql://USER@HOST:PORT/NAME 的数据库地址。</translation>
    </message>
    <message>
        <source>file &quot;%1&quot;</source>
        <translation>文件“%1”</translation>
    </message>
    <message>
        <source>database &quot;%1&quot; on %2</source>
        <translation>%2 上的数据库“%1”</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names no database file.</source>
        <translation>“%1”没有指明数据库文件。</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; already exists and was left as it is.<byte value="xd"/>
Give another file name, or move the file away first.</source>
        <translation>文件“%1”已存在，未作改动。<byte value="xd"/>
请另取文件名，或先移走该文件。</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be created: %2<byte value="xd"/>
Check the folder and its permissions.</source>
        <translation>无法创建文件“%1”：%2<byte value="xd"/>
请检查该文件夹及其权限。</translation>
    </message>
    <message>
        <source>The records %1 could not be made ready: %2</source>
        <translation>记录库（%1）无法准备就绪：%2</translation>
    </message>
    <message>
        <source>The records tables are ready in the %1.</source>
        <translation>记录表已在%1中准备就绪。</translation>
    </message>
    <message>
        <source>Created the empty records database &quot;%1&quot;.</source>
        <translation>已创建空的记录数据库“%1”。</translation>
    </message>
    <message>
        <source>The records %1 does not have the expected tables. %2<byte value="xd"/>
Use a records database made with &quot;quorvel --init-database&quot;.</source>
        <translation>记录库（%1）中没有所需的表。%2<byte value="xd"/>
请使用以“quorvel --init-database”创建的记录数据库。</translation>
    </message>
    <message>
        <source>The group numbers are used up: the records %1 already holds group %2, and %3 is the highest number a group can have.<byte value="xd"/>
Nothing was stored. Save into a new records database (made with &quot;quorvel --init-database&quot;), or delete the group %2 if it is not needed.</source>
        <translation>组序号已用完：记录库（%1）中已有第 %2 组，而一组的序号最大为 %3。<byte value="xd"/>
未保存任何数据。请保存到新的记录数据库（以“quorvel --init-database”创建），或在不需要时删除第 %2 组。</translation>
    </message>
    <message>
        <source>The records database is not open.</source>
        <translation>记录数据库未打开。</translation>
    </message>
    <message>
        <source>The next group number cannot be read</source>
        <translation>无法读取下一个组序号</translation>
    </message>
    <message>
        <source>Nothing was changed</source>
        <translation>未作任何更改</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>请重试</translation>
    </message>
    <message>
        <source>Saving the group failed</source>
        <translation>保存该组数据失败</translation>
    </message>
    <message>
        <source>Nothing of it was stored</source>
        <translation>其中任何数据均未保存</translation>
    </message>
    <message>
        <source>Press Save again</source>
        <translation>请再次按“保存”</translation>
    </message>
    <message>
        <source>A comment holds at most %1 characters.</source>
        <translation>备注最多 %1 个字符。</translation>
    </message>
    <message>
        <source>The saved groups cannot be listed</source>
        <translation>无法列出已保存的各组数据</translation>
    </message>
    <message>
        <source>The group %1 cannot be read</source>
        <translation>无法读取第 %1 组</translation>
    </message>
    <message>
        <source>Nothing was loaded</source>
        <translation>未载入任何数据</translation>
    </message>
    <message>
        <source>The group %1 is no longer in the records database.</source>
        <translation>第 %1 组已不在记录数据库中。</translation>
    </message>
    <message>
        <source>The readings of group %1 cannot all be read</source>
        <translation>无法完整读取第 %1 组的读数</translation>
    </message>
    <message>
        <source>Nothing was loaded; the current readings are as they were</source>
        <translation>未载入任何数据；当前读数保持不变</translation>
    </message>
    <message>
        <source>probe type (探头)</source>
        <translation>探头类型</translation>
    </message>
    <message>
        <source>comment (备注)</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>valid date-time (时间)</source>
        <translation>有效的时间</translation>
    </message>
    <message>
        <source>The group %1 has no %2, so it was not loaded.<byte value="xd"/>
Give it one with &quot;Modify Parameters&quot; and load it again.</source>
        <translation>第 %1 组没有%2，因此未载入。<byte value="xd"/>
请用“修改参数”补上后再载入。</translation>
    </message>
    <message>
        <source>The group %1 holds %2 readings, more than the %3 a group can hold; the first %3 were loaded.</source>
        <translation>第 %1 组有 %2 个读数，超过一组最多可容纳的 %3 个；已载入前 %3 个。</translation>
    </message>
    <message>
        <source>A comment holds at most %1 characters; this one has %2. Shorten it and save again.</source>
        <translation>备注最多 %1 个字符，此备注有 %2 个。请缩短后再保存。</translation>
    </message>
    <message>
        <source>The group %1 could not be changed</source>
        <translation>无法修改第 %1 组</translation>
    </message>
    <message>
        <source>It is as it was</source>
        <translation>该组保持原样</translation>
    </message>
    <message>
        <source>The group %1 could not be deleted</source>
        <translation>无法删除第 %1 组</translation>
    </message>
    <message>
        <source>It is still there</source>
        <translation>该组仍然存在</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Move it away, or give the path of a records database made with &quot;quorvel --init-database&quot;.</source>
        <translation><byte value="xd"/>
请将其移走，或给出以“quorvel --init-database”创建的记录数据库的路径。</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>a named pipe (FIFO)</source>
        <translation>命名管道（FIFO）</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>套接字</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>非普通文件</translation>
    </message>
    <message>
        <source>it is shorter than the header of an SQLite database</source>
        <translation>它比 SQLite 数据库的文件头还短</translation>
    </message>
    <message>
        <source>it starts like an SQLite database, but its header is not valid</source>
        <translation>它的开头像 SQLite 数据库，但文件头无效</translation>
    </message>
    <message>
        <source>The records database &quot;%1&quot; is damaged: %2.<byte value="xd"/>
Nothing was read from it or written into it. Restore the file from your latest backup copy; SQLite&apos;s own tool can rescue what is left (sqlite3 &quot;%1&quot; .recover).</source>
        <translation>记录数据库“%1”已损坏：%2。<byte value="xd"/>
未从中读取或向其写入任何内容。请用最近的备份恢复该文件；SQLite 自带的工具可挽救剩余内容（sqlite3 &quot;%1&quot; .recover）。</translation>
    </message>
    <message>
        <source>The records database &quot;%1&quot; is a link to &quot;%2&quot;, which does not exist.</source>
        <translation>记录数据库“%1”是指向“%2”的链接，而该目标不存在。</translation>
    </message>
    <message>
        <source>The records database &quot;%1&quot; does not exist.<byte value="xd"/>
Create it with &quot;quorvel --init-database&quot;, or start the program in the folder that holds it.</source>
        <translation>记录数据库“%1”不存在。<byte value="xd"/>
请用“quorvel --init-database”创建，或在存放它的文件夹中启动本程序。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2, not a records database file.</source>
        <translation>“%1”是%2，不是记录数据库文件。</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be read: %2</source>
        <translation>无法读取文件“%1”：%2</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is empty (0 bytes), not a records database. It was left as it is.</source>
        <translation>文件“%1”是空文件（0 字节），不是记录数据库。未作改动。</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is an Access (Jet) database, which this program cannot read. Its groups have to be moved into a new records database.</source>
        <translation>文件“%1”是 Access（Jet）数据库，本程序无法读取。需将其中各组数据转移到新的记录数据库中。</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a database.</source>
        <translation>文件“%1”不是数据库。</translation>
    </message>
    <message>
        <source>The records database &quot;%1&quot; is cut short: it holds %2 bytes where its header speaks of %3, so it is damaged.<byte value="xd"/>
Nothing was read from it or written into it. Restore the file from your latest backup copy.</source>
        <translation>记录数据库“%1”不完整：文件头表明应有 %3 字节，实际只有 %2 字节，因此已损坏。<byte value="xd"/>
未从中读取或向其写入任何内容。请用最近的备份恢复该文件。</translation>
    </message>
    <message>
        <source>The records database &quot;%1&quot; is in use by another program (%2).<byte value="xd"/>
Close the other program and try again.</source>
        <translation>记录数据库“%1”正被其他程序使用（%2）。<byte value="xd"/>
请关闭该程序后重试。</translation>
    </message>
    <message>
        <source>The records database &quot;%1&quot; cannot be opened: %2<byte value="xd"/>
Check that the file is a records database and may be written.</source>
        <translation>无法打开记录数据库“%1”：%2<byte value="xd"/>
请检查该文件是否为记录数据库且可写入。</translation>
    </message>
    <message>
        <source>Cannot connect to the records %1: %2<byte value="xd"/>
Check that the server is running and that the address given with --database or QUORVEL_DATABASE is right.</source>
        <translation>无法连接记录库（%1）：%2<byte value="xd"/>
请检查服务器是否在运行，以及 --database 或 QUORVEL_DATABASE 给出的地址是否正确。</translation>
    </message>
    <message>
        <source>The records %1 does not accept the setting &quot;%2&quot;: %3<byte value="xd"/>
Use PostgreSQL 9.6 or later.</source>
        <translation>记录库（%1）不接受设置“%2”：%3<byte value="xd"/>
请使用 PostgreSQL 9.6 或更高版本。</translation>
    </message>
    <message>
        <source>unknown database error</source>
        <translation>未知的数据库错误</translation>
    </message>
    <message>
        <source>%1: another station is holding the records database. It has been saving for more than %2 seconds, or it stopped in the middle of a save.<byte value="xd"/>
%3. %4 in a moment; a station that stopped loses its hold after %5 seconds.</source>
        <translation>%1：另一台工作站正占用记录数据库，它已保存超过 %2 秒，或在保存中途停止。<byte value="xd"/>
%3。请稍候片刻，%4；停止的工作站在 %5 秒后会释放占用。</translation>
    </message>
    <message>
        <source>%1: the database server did not finish within %2 seconds.<byte value="xd"/>
%3. Check the server and the network, then %4.</source>
        <translation>%1：数据库服务器未在 %2 秒内完成。<byte value="xd"/>
%3。请检查服务器和网络，然后%4。</translation>
    </message>
    <message>
        <source>%1: the records database is damaged (%2).<byte value="xd"/>
%3. Close the program and restore the file from your latest backup copy.</source>
        <translation>%1：记录数据库已损坏（%2）。<byte value="xd"/>
%3。请关闭本程序，并用最近的备份恢复该文件。</translation>
    </message>
    <message>
        <source>%1: the records database is in use by another program (%2).<byte value="xd"/>
%3. Close the other program, then %4.</source>
        <translation>%1：记录数据库正被其他程序使用（%2）。<byte value="xd"/>
%3。请关闭该程序，然后%4。</translation>
    </message>
    <message>
        <source>%1: %2<byte value="xd"/>
%3; check the records database, then %4.</source>
        <translation>%1：%2<byte value="xd"/>
%3；请检查记录数据库，然后%4。</translation>
    </message>
    <message>
        <source>a whole number</source>
        <translation>整数</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>数值</translation>
    </message>
    <message>
        <source>a date-time</source>
        <translation>日期时间</translation>
    </message>
    <message>
        <source>text</source>
        <translation>文本</translation>
    </message>
    <message>
        <source>of another kind</source>
        <translation>其他类型</translation>
    </message>
    <message>
        <source>The table &quot;%1&quot; cannot be read: %2</source>
        <translation>无法读取表“%1”：%2</translation>
    </message>
    <message>
        <source>The table &quot;%1&quot; is missing.</source>
        <translation>缺少表“%1”。</translation>
    </message>
    <message>
        <source>Field &apos;%1&apos; not found: the table &quot;%2&quot; has no column &quot;%3&quot;.</source>
        <translation>找不到字段“%1”：表“%2”中没有列“%3”。</translation>
    </message>
    <message>
        <source>Type mismatch for field &apos;%1&apos;: the column &quot;%2&quot; of the table &quot;%3&quot; is %4, expecting %5.</source>
        <translation>字段“%1”类型不符：表“%3”的列“%2”是%4，应为%5。</translation>
    </message>
    <message>
        <source>no highest group number</source>
        <translation>读不到最大的组序号</translation>
    </message>
    <message>
        <source>the highest group number, &quot;%1&quot;, is not a group number</source>
        <translation>最大的组序号“%1”不是有效的组序号</translation>
    </message>
    <message>
        <source>SQLite&apos;s check found %1</source>
        <translation>SQLite 检查发现：%1</translation>
    </message>
    <message>
        <source>The CSV file &quot;%1&quot; could not be written: %2.<byte value="xd"/>
No file was written; an earlier file of that name is as it was. Choose a folder you may write to, with room to spare.</source>
        <translation>CSV 文件“%1”无法写入：%2。<byte value="xd"/>
未写入任何文件；同名的旧文件保持原样。请选择一个可写入且空间充足的文件夹。</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>
The CSV file &quot;%2&quot; was not written.</source>
        <translation>%1<byte value="xd"/>
CSV 文件“%2”未写入。</translation>
    </message>
    <message>
        <source>There is no group %1 in the records %2.</source>
        <translation>记录库（%2）中没有第 %1 组。</translation>
    </message>
    <message>
        <source>The group numbers are used up: the records %1 has no free number above %2 for the group %3.<byte value="xd"/>
Nothing was stored.</source>
        <translation>序号已用尽：记录%1中 %2 以上已没有可给第 %3 组的序号。<byte value="xd"/>
未存储任何内容。</translation>
    </message>
    <message>
        <source>Importing the groups failed</source>
        <translation>导入测量记录失败</translation>
    </message>
    <message>
        <source>None of them was stored</source>
        <translation>均未存储</translation>
    </message>
    <message>
        <source>The inspection record of group %1 could not be stored</source>
        <translation>组 %1 的检验记录无法存储</translation>
    </message>
    <message>
        <source>The stored record is as it was</source>
        <translation>已存储的记录保持原样</translation>
    </message>
    <message>
        <source>standard</source>
        <translation>标准</translation>
    </message>
    <message>
        <source>nominal thickness (NDFT)</source>
        <translation>名义厚度（NDFT）</translation>
    </message>
    <message>
        <source>maximum thickness</source>
        <translation>最大厚度</translation>
    </message>
    <message>
        <source>minimum thickness</source>
        <translation>最小厚度</translation>
    </message>
    <message>
        <source>roughness correction</source>
        <translation>粗糙度修正</translation>
    </message>
    <message>
        <source>correction value</source>
        <translation>修正值</translation>
    </message>
    <message>
        <source>area</source>
        <translation>面积</translation>
    </message>
    <message>
        <source>readings per spot</source>
        <translation>每个测点的读数数</translation>
    </message>
    <message>
        <source>lowest spot percentage</source>
        <translation>测点下限百分比</translation>
    </message>
    <message>
        <source>highest spot percentage</source>
        <translation>测点上限百分比</translation>
    </message>
    <message>
        <source>structure</source>
        <translation>结构</translation>
    </message>
    <message>
        <source>coat</source>
        <translation>涂层</translation>
    </message>
    <message>
        <source>inspector</source>
        <translation>检验员</translation>
    </message>
    <message>
        <source>gauge serial number</source>
        <translation>测厚仪序列号</translation>
    </message>
    <message>
        <source>probe serial number</source>
        <translation>探头序列号</translation>
    </message>
    <message>
        <source>stated foil thickness</source>
        <translation>箔片标称厚度</translation>
    </message>
    <message>
        <source>measured foil thickness</source>
        <translation>箔片测量厚度</translation>
    </message>
    <message>
        <source>The %1 of an inspection record holds at most %2 characters; this one has %3. Shorten it and save again.</source>
        <translation>检验记录的%1最多 %2 个字符；此处有 %3 个。请缩短后再保存。</translation>
    </message>
    <message>
        <source>The inspection record of group %1 cannot be read: its %2 (column &quot;%3&quot;) holds a value this program does not know, so the group was not read.<byte value="xd"/>
Nothing was changed; correct the record with the program that wrote it.</source>
        <translation>组 %1 的检验记录无法读取：其%2（列“%3”）中的值本程序无法识别，因此未读取该组。<byte value="xd"/>
没有做任何更改；请用写入该记录的程序更正它。</translation>
    </message>
    <message>
        <source>The %1 of the inspection record is not a number that can be stored.<byte value="xd"/>
Nothing was stored; correct it and save again.</source>
        <translation>检验记录的%1不是可以存储的数字。<byte value="xd"/>
没有存储任何内容；请更正后再保存。</translation>
    </message>
</context>
<context>
    <name>RecordsSchema</name>
    <message>
        <source>序号</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>探头</source>
        <translation>探头</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>备注</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Group %1</source>
        <translation>第 %1 组</translation>
    </message>
    <message>
        <source>Data Report</source>
        <translation>数据报表</translation>
    </message>
    <message>
        <source>Sensor: </source>
        <translation>探头：</translation>
    </message>
    <message>
        <source>Comments: </source>
        <translation>备注：</translation>
    </message>
    <message>
        <source>Time:     Print: </source>
        <translation>时间：     打印：</translation>
    </message>
    <message>
        <source>Time: </source>
        <translation>时间：</translation>
    </message>
    <message>
        <source>    Print: </source>
        <translation>    打印：</translation>
    </message>
    <message>
        <source>The pages could not be drawn into the PDF.</source>
        <translation>无法将页面写入 PDF。</translation>
    </message>
    <message>
        <source>Page: [PAGE#]  / [TOTALPAGES] </source>
        <translation>页：[PAGE#]  / [TOTALPAGES] </translation>
    </message>
</context>
<context>
    <name>SerialPort</name>
    <message>
        <source>This user is not allowed to use %1: only members of the group &quot;%2&quot; may.<byte value="xd"/>
<byte value="xd"/>
Add the user to that group, for example with<byte value="xd"/>
    sudo usermod -aG %2 %3<byte value="xd"/>
then log out and log in again (a new group counts only from the next login).</source>
        <translation>当前用户无权使用 %1：只有“%2”组的成员才可以。<byte value="xd"/>
<byte value="xd"/>
请将该用户加入该组，例如：<byte value="xd"/>
    sudo usermod -aG %2 %3<byte value="xd"/>
然后注销并重新登录（新加入的组从下次登录起才生效）。</translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
Check that the cable is plugged in and that no other program uses the port, then try again.</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
请检查电缆是否插好、是否有其他程序在使用该串口，然后重试。</translation>
    </message>
    <message>
        <source> (no permission)</source>
        <translation>（无权限）</translation>
    </message>
    <message>
        <source>This user is not allowed to use %1, and no group that the user should join gives access to it: only the administrator can give access.<byte value="xd"/>
<byte value="xd"/>
The administrator can add a udev rule such as<byte value="xd"/>
    KERNEL==&quot;%2&quot;, GROUP=&quot;dialout&quot;, MODE=&quot;0660&quot;<byte value="xd"/>
and add the user to the group &quot;dialout&quot;; the user then logs out and logs in again.</source>
        <translation>当前用户无权使用 %1，也没有该用户应当加入、能获得访问权的组：只有管理员才能授予访问权。<byte value="xd"/>
<byte value="xd"/>
管理员可以添加一条 udev 规则，例如<byte value="xd"/>
    KERNEL==&quot;%2&quot;, GROUP=&quot;dialout&quot;, MODE=&quot;0660&quot;<byte value="xd"/>
并将该用户加入“dialout”组；然后该用户注销并重新登录。</translation>
    </message>
</context>
<context>
    <name>SummaryLayout</name>
    <message>
        <source>not defined</source>
        <translation>无定义</translation>
    </message>
    <message>
        <source>Readings:</source>
        <translation>读数个数：</translation>
    </message>
    <message>
        <source>Mean:</source>
        <translation>平均值：</translation>
    </message>
    <message>
        <source>Standard deviation:</source>
        <translation>标准偏差：</translation>
    </message>
    <message>
        <source>Coefficient of variation:</source>
        <translation>变异系数：</translation>
    </message>
    <message>
        <source>Minimum:</source>
        <translation>最小值：</translation>
    </message>
    <message>
        <source>Maximum:</source>
        <translation>最大值：</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>极差：</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>未设置</translation>
    </message>
    <message>
        <source>not counted</source>
        <translation>不统计</translation>
    </message>
    <message>
        <source>Upper limit:</source>
        <translation>上限：</translation>
    </message>
    <message>
        <source>Lower limit:</source>
        <translation>下限：</translation>
    </message>
    <message>
        <source>Outside the limits:</source>
        <translation>超限个数：</translation>
    </message>
    <message>
        <source>Share outside:</source>
        <translation>超限比例：</translation>
    </message>
    <message>
        <source>Cp:</source>
        <translation>Cp：</translation>
    </message>
    <message>
        <source>Cpk:</source>
        <translation>Cpk：</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>统计值</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>直方图</translation>
    </message>
    <message>
        <source>No readings.</source>
        <translation>没有读数。</translation>
    </message>
    <message numerus="yes">
        <source>%n class(es) of %1, counted from %2; the curve is the normal distribution of the mean and standard deviation.</source>
        <translation>
            <numerusform>共 %n 个区间，每个宽 %1，自 %2 起；曲线为按平均值和标准偏差绘制的正态分布。</numerusform>
        </translation>
    </message>
    <message>
        <source>Readings outside the limits</source>
        <translation>超限读数</translation>
    </message>
    <message>
        <source>none</source>
        <translation>无</translation>
    </message>
    <message>
        <source>none: no limits are set</source>
        <translation>无：未设置上下限</translation>
    </message>
    <message>
        <source>Readings outside the limits (continued)</source>
        <translation>超限读数（续）</translation>
    </message>
</context>
<context>
    <name>SummaryReport</name>
    <message>
        <source>Summary Report</source>
        <translation>汇总报表</translation>
    </message>
</context>
<context>
    <name>ThicknessUnit</name>
    <message>
        <source> mil</source>
        <translation> 密耳</translation>
    </message>
</context>
<context>
    <name>quorvel::ConnectingNotice</name>
    <message>
        <source>Connecting</source>
        <translation>正在连接</translation>
    </message>
    <message>
        <source>Trying to connect the instrument via serial interface...</source>
        <translation>正在通过串口连接仪器……</translation>
    </message>
</context>
<context>
    <name>quorvel::EditGroupDialog</name>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Modify Parameters</source>
        <translation>修改参数</translation>
    </message>
    <message>
        <source>Comments:</source>
        <translation>备注：</translation>
    </message>
</context>
<context>
    <name>quorvel::FilePicker</name>
    <message>
        <source>Display Data Files</source>
        <translation>显示数据文件</translation>
    </message>
    <message>
        <source>Select File：</source>
        <translation>选择文件：</translation>
    </message>
    <message>
        <source>Select a file</source>
        <translation>请选择文件</translation>
    </message>
    <message>
        <source>File%1 - %2</source>
        <translation>文件%1 - %2</translation>
    </message>
</context>
<context>
    <name>quorvel::GroupBrowser</name>
    <message>
        <source>Load Data</source>
        <translation>载入数据</translation>
    </message>
    <message>
        <source>Modify Parameters</source>
        <translation>修改参数</translation>
    </message>
    <message>
        <source>Delete Data</source>
        <translation>删除数据</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Data Management</source>
        <translation>数据管理</translation>
    </message>
    <message>
        <source>序号为 %1 的一组测量记录将被删除，<byte value="xd"/>
您确认吗？</source>
        <translation>序号为 %1 的一组测量记录将被删除，<byte value="xd"/>
您确认吗？</translation>
    </message>
    <message>
        <source>删除确认</source>
        <translation>删除确认</translation>
    </message>
    <message>
        <source>Export to CSV…</source>
        <translation>导出为 CSV…</translation>
    </message>
    <message>
        <source>The groups %1 were written to &quot;%2&quot;.</source>
        <translation>第 %1 组已写入“%2”。</translation>
    </message>
</context>
<context>
    <name>quorvel::GroupTableModel</name>
    <message>
        <source>ID</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation>探头</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>备注</translation>
    </message>
</context>
<context>
    <name>quorvel::HistogramView</name>
    <message>
        <source>No readings</source>
        <translation>没有读数</translation>
    </message>
    <message>
        <source>LSL</source>
        <translation>下限</translation>
    </message>
    <message>
        <source>USL</source>
        <translation>上限</translation>
    </message>
    <message>
        <source>Thickness (%1)</source>
        <translation>厚度（%1）</translation>
    </message>
    <message>
        <source>Readings</source>
        <translation>读数个数</translation>
    </message>
</context>
<context>
    <name>quorvel::InspectionDetailsForm</name>
    <message>
        <source>Inspection record</source>
        <translation>检验记录</translation>
    </message>
    <message>
        <source>Structure or par&amp;t:</source>
        <translation>结构或部件(&amp;T)：</translation>
    </message>
    <message>
        <source>primer</source>
        <translation>底漆</translation>
    </message>
    <message>
        <source>intermediate</source>
        <translation>中间漆</translation>
    </message>
    <message>
        <source>top</source>
        <translation>面漆</translation>
    </message>
    <message>
        <source>total system</source>
        <translation>整个涂层体系</translation>
    </message>
    <message>
        <source>C&amp;oat:</source>
        <translation>涂层(&amp;O)：</translation>
    </message>
    <message>
        <source>Insp&amp;ector:</source>
        <translation>检验员(&amp;E)：</translation>
    </message>
    <message>
        <source>&amp;Gauge serial number:</source>
        <translation>测厚仪序列号(&amp;G)：</translation>
    </message>
    <message>
        <source>&amp;Probe serial number:</source>
        <translation>探头序列号(&amp;P)：</translation>
    </message>
    <message>
        <source>Reference foil, stated thic&amp;kness:</source>
        <translation>标准箔片标称厚度(&amp;K)：</translation>
    </message>
    <message>
        <source>Reference foil, &amp;measured thickness:</source>
        <translation>标准箔片测量厚度(&amp;M)：</translation>
    </message>
</context>
<context>
    <name>quorvel::InspectionInputsForm</name>
    <message>
        <source>Standard and inputs</source>
        <translation>标准和输入值</translation>
    </message>
    <message>
        <source>&amp;Standard:</source>
        <translation>标准(&amp;S)：</translation>
    </message>
    <message>
        <source>&amp;NDFT:</source>
        <translation>NDFT(&amp;N)：</translation>
    </message>
    <message>
        <source>required</source>
        <translation>必填</translation>
    </message>
    <message>
        <source>Nominal dry film thickness</source>
        <translation>名义干膜厚度</translation>
    </message>
    <message>
        <source>Minim&amp;um:</source>
        <translation>最小值(&amp;U)：</translation>
    </message>
    <message>
        <source>Ma&amp;ximum:</source>
        <translation>最大值(&amp;X)：</translation>
    </message>
    <message>
        <source>&amp;Roughness correction:</source>
        <translation>粗糙度修正(&amp;R)：</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>A value of its own</source>
        <translation>自定数值</translation>
    </message>
    <message>
        <source>Medium, %1 µm (profile not known)</source>
        <translation>中，%1 µm（轮廓未知）</translation>
    </message>
    <message>
        <source>%1, %2 µm</source>
        <translation>%1，%2 µm</translation>
    </message>
    <message>
        <source>&amp;Correction:</source>
        <translation>修正值(&amp;C)：</translation>
    </message>
    <message>
        <source>0 (nothing taken off)</source>
        <translation>0（不扣除）</translation>
    </message>
    <message>
        <source>&amp;Area (m²):</source>
        <translation>面积(&amp;A)（m²）：</translation>
    </message>
    <message>
        <source>Rea&amp;dings per spot:</source>
        <translation>每个测点的读数数(&amp;D)：</translation>
    </message>
    <message>
        <source>Restriction &amp;level:</source>
        <translation>限制等级(&amp;L)：</translation>
    </message>
    <message>
        <source>Level %1 (%2 % / %3 %)</source>
        <translation>等级 %1（%2 % / %3 %）</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>其他</translation>
    </message>
    <message>
        <source> % of the minimum</source>
        <translation> % 最小值</translation>
    </message>
    <message>
        <source> % of the maximum</source>
        <translation> % 最大值</translation>
    </message>
    <message>
        <source>Spot &amp;band:</source>
        <translation>测点范围(&amp;B)：</translation>
    </message>
    <message>
        <source>not given</source>
        <translation>未给出</translation>
    </message>
</context>
<context>
    <name>quorvel::InspectionKeeper</name>
    <message>
        <source>Draft: stored with the readings at SAVE, and kept for the next group.</source>
        <translation>草稿：在 SAVE 时与读数一起存储，并保留给下一组。</translation>
    </message>
    <message>
        <source>Not saved with group %1: the last change could not be written.</source>
        <translation>未随组 %1 保存：最后一次更改无法写入。</translation>
    </message>
    <message>
        <source>Saved with group %1.</source>
        <translation>已随组 %1 保存。</translation>
    </message>
    <message>
        <source>Saved with group %1 when the entry is finished.</source>
        <translation>输入完成后随组 %1 保存。</translation>
    </message>
</context>
<context>
    <name>quorvel::InspectionPanel</name>
    <message>
        <source>Verdict</source>
        <translation>判定</translation>
    </message>
    <message>
        <source>NDFT</source>
        <translation>NDFT</translation>
    </message>
    <message>
        <source>%1 % NDFT</source>
        <translation>%1 % NDFT</translation>
    </message>
    <message>
        <source>max</source>
        <translation>最大</translation>
    </message>
    <message>
        <source>min</source>
        <translation>最小</translation>
    </message>
</context>
<context>
    <name>quorvel::LimitDialog</name>
    <message>
        <source>Set OverBound Prompt</source>
        <translation>超限报警设置</translation>
    </message>
    <message>
        <source>Set Prompt</source>
        <translation>超限报警</translation>
    </message>
    <message>
        <source>Upper Limit:</source>
        <translation>上限：</translation>
    </message>
    <message>
        <source>Lower Limit:</source>
        <translation>下限：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>高限值不能小于低限值，请重新输入</source>
        <translation>高限值不能小于低限值，请重新输入</translation>
    </message>
</context>
<context>
    <name>quorvel::MainWindow</name>
    <message>
        <source>These readings are already stored as group %1.</source>
        <translation>这些测量数据已保存为第 %1 组。</translation>
    </message>
    <message>
        <source>Group %1 of %2</source>
        <translation>第 %1 组（%2）</translation>
    </message>
    <message>
        <source>Statistics…</source>
        <translation>统计…</translation>
    </message>
    <message>
        <source>Unsaved readings are not kept safe: %1 (journal %2).</source>
        <translation>未保存的读数未得到保护：%1（日志 %2）。</translation>
    </message>
</context>
<context>
    <name>quorvel::OptionalNumberEdit</name>
    <message>
        <source>not given</source>
        <translation>未给出</translation>
    </message>
</context>
<context>
    <name>quorvel::PortDialog</name>
    <message>
        <source>Comm Port</source>
        <translation>通讯端口</translation>
    </message>
    <message>
        <source>Please Select the Port:</source>
        <translation>请选择串口：</translation>
    </message>
</context>
<context>
    <name>quorvel::ReportPreview</name>
    <message>
        <source>Preview - %1</source>
        <translation>预览 - %1</translation>
    </message>
    <message>
        <source>  No printer is installed: the report can be exported as PDF.</source>
        <translation>  未安装打印机：报表可导出为 PDF。</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>打印……</translation>
    </message>
    <message>
        <source>Page Setup…</source>
        <translation>页面设置……</translation>
    </message>
    <message>
        <source>Export PDF…</source>
        <translation>导出 PDF……</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>Page Width</source>
        <translation>页宽</translation>
    </message>
    <message>
        <source>Whole Page</source>
        <translation>整页</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Page </source>
        <translation>第 </translation>
    </message>
    <message>
        <source> of %1 </source>
        <translation> 页，共 %1 页 </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>正在打印</translation>
    </message>
    <message numerus="yes">
        <source>  Sent %n page(s) to %1.</source>
        <translation>
            <numerusform>  已向 %1 发送 %n 页。</numerusform>
        </translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>The report could not be printed on %1.
Check the printer and try again.</source>
        <translation>报表无法在 %1 上打印。
请检查打印机后重试。</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>导出 PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF 文件 (*.pdf)</translation>
    </message>
    <message>
        <source>Writing</source>
        <translation>正在写入</translation>
    </message>
    <message>
        <source>  Saved %1</source>
        <translation>  已保存 %1</translation>
    </message>
    <message>
        <source>The report could not be saved as %1:
%2
Choose another folder or file name and try again.</source>
        <translation>报表无法保存为 %1：
%2
请选择其他文件夹或文件名后重试。</translation>
    </message>
    <message>
        <source>Data Report.pdf</source>
        <translation>数据报表.pdf</translation>
    </message>
    <message>
        <source>Data report</source>
        <translation>数据报表</translation>
    </message>
    <message>
        <source>Summary report</source>
        <translation>汇总报表</translation>
    </message>
    <message>
        <source>Summary Report.pdf</source>
        <translation>汇总报表.pdf</translation>
    </message>
    <message>
        <source>Inspection report</source>
        <translation>检验报告</translation>
    </message>
    <message>
        <source>Inspection Report.pdf</source>
        <translation>检验报告.pdf</translation>
    </message>
</context>
<context>
    <name>quorvel::SaveGroupDialog</name>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save Data</source>
        <translation>保存数据</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>备注</translation>
    </message>
</context>
<context>
    <name>quorvel::SingleInstance</name>
    <message>
        <source>Quorvel is already running but did not answer in time. Try again, or close it and start again.</source>
        <translation>Quorvel 已在运行，但未能及时应答。请重试，或将其关闭后重新启动。</translation>
    </message>
    <message>
        <source>Quorvel is already running but did not answer in time, so its port dialog may not offer %1. Try again, or close it and start again.</source>
        <translation>Quorvel 已在运行，但未能及时应答，因此其端口对话框可能不会列出 %1。请重试，或将其关闭后重新启动。</translation>
    </message>
    <message>
        <source>Quorvel is already running; its port dialog now offers %1.</source>
        <translation>Quorvel 已在运行；其端口对话框现在列出 %1。</translation>
    </message>
</context>
<context>
    <name>quorvel::StatisticsWindow</name>
    <message>
        <source>Group %1</source>
        <translation>第 %1 组</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>统计</translation>
    </message>
    <message>
        <source>Current group</source>
        <translation>当前数据组</translation>
    </message>
    <message>
        <source>Number:</source>
        <translation>测量次数：</translation>
    </message>
    <message>
        <source>Average:</source>
        <translation>平均值：</translation>
    </message>
    <message>
        <source>StdDev:</source>
        <translation>标准差：</translation>
    </message>
    <message>
        <source>Minimum:</source>
        <translation>最小值：</translation>
    </message>
    <message>
        <source>Maximum:</source>
        <translation>最大值：</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>极差：</translation>
    </message>
    <message>
        <source>Coefficient of variation:</source>
        <translation>变异系数：</translation>
    </message>
    <message>
        <source>Outside the limits:</source>
        <translation>超出限值：</translation>
    </message>
    <message>
        <source>Process capability Cp:</source>
        <translation>过程能力指数 Cp：</translation>
    </message>
    <message>
        <source>Process capability Cpk:</source>
        <translation>过程能力指数 Cpk：</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>单位</translation>
    </message>
    <message>
        <source>Micrometres (%1)</source>
        <translation>微米（%1）</translation>
    </message>
    <message>
        <source>Mils (%1)</source>
        <translation>密耳（%1）</translation>
    </message>
    <message>
        <source>Nominal thickness and tolerance</source>
        <translation>标称厚度与公差</translation>
    </message>
    <message>
        <source>Set limits</source>
        <translation>设置限值</translation>
    </message>
    <message>
        <source>Nominal:</source>
        <translation>标称值：</translation>
    </message>
    <message>
        <source>Tolerance (±):</source>
        <translation>公差（±）：</translation>
    </message>
    <message>
        <source>Limits %1 to %2</source>
        <translation>限值 %1 至 %2</translation>
    </message>
    <message>
        <source>%1, marking on</source>
        <translation>%1，超限提示已开</translation>
    </message>
    <message>
        <source>%1, marking off</source>
        <translation>%1，超限提示已关</translation>
    </message>
    <message>
        <source>&amp;Figures</source>
        <translation>数值(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Inspection</source>
        <translation>检验(&amp;I)</translation>
    </message>
</context>
<context>
    <name>quorvel::VerdictView</name>
    <message>
        <source>No standard chosen</source>
        <translation>未选择标准</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>Each reading less %1 for the roughness of the surface.</source>
        <translation>每个读数减去 %1 作为表面粗糙度修正。</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>✓ Met:</source>
        <translation>✓ 满足：</translation>
    </message>
    <message>
        <source>✗ Not met:</source>
        <translation>✗ 未满足：</translation>
    </message>
    <message>
        <source>Spot %1 (readings %2 to %3): %4; mean %5</source>
        <translation>测点 %1（读数 %2 至 %3）：%4；平均值 %5</translation>
    </message>
    <message>
        <source>Reading %1: %2</source>
        <translation>读数 %1：%2</translation>
    </message>
    <message numerus="yes">
        <source>… and %n more</source>
        <translation>
            <numerusform>… 及另外 %n 个</numerusform>
        </translation>
    </message>
    <message>
        <source>Breaking a clause: none</source>
        <translation>违反条款：无</translation>
    </message>
    <message numerus="yes">
        <source>Breaking a clause: %n spot(s)</source>
        <translation>
            <numerusform>违反条款：%n 个测点</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Breaking a clause: %n reading(s)</source>
        <translation>
            <numerusform>违反条款：%n 个读数</numerusform>
        </translation>
    </message>
</context>
</TS>

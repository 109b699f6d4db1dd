<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AccessImport</name>
    <message>
        <source>The Access database &quot;%1&quot; is damaged: </source>
        <translation>The Access database &quot;%1&quot; is damaged: </translation>
    </message>
    <message>
        <source>the definition of the table &quot;%1&quot; cannot be read.</source>
        <translation>the definition of the table &quot;%1&quot; cannot be read.</translation>
    </message>
    <message>
        <source>the map of the pages of the table &quot;%1&quot; cannot be read.</source>
        <translation>the map of the pages of the table &quot;%1&quot; cannot be read.</translation>
    </message>
    <message>
        <source>page %1 of the table &quot;%2&quot; cannot be read.</source>
        <translation>page %1 of the table &quot;%2&quot; cannot be read.</translation>
    </message>
    <message>
        <source>the table &quot;%1&quot; holds rows, but its definition says it is empty.</source>
        <translation>the table &quot;%1&quot; holds rows, but its definition says it is empty.</translation>
    </message>
    <message>
        <source>the table &quot;%1&quot; should hold %2 rows, but %3 could be read.</source>
        <translation>the table &quot;%1&quot; should hold %2 rows, but %3 could be read.</translation>
    </message>
    <message>
        <source>Kept their numbers: %1</source>
        <translation>Kept their numbers: %1</translation>
    </message>
    <message>
        <source>Renumbered (old → new), as their numbers were taken: %1</source>
        <translation>Renumbered (old → new), as their numbers were taken: %1</translation>
    </message>
    <message>
        <source>Imported with a change:</source>
        <translation>Imported with a change:</translation>
    </message>
    <message>
        <source>Nothing was left out.</source>
        <translation>Nothing was left out.</translation>
    </message>
    <message>
        <source>Left out (%1):</source>
        <translation>Left out (%1):</translation>
    </message>
    <message>
        <source> Nothing was imported.</source>
        <translation> Nothing was imported.</translation>
    </message>
    <message>
        <source>The Access file &quot;%1&quot; could not be renamed to &quot;%2&quot;; nothing was changed.</source>
        <translation>The Access file &quot;%1&quot; could not be renamed to &quot;%2&quot;; nothing was changed.</translation>
    </message>
    <message>
        <source>The new records database could not be named &quot;%1&quot;; nothing was changed.</source>
        <translation>The new records database could not be named &quot;%1&quot;; nothing was changed.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is now a new records database holding these groups; the Access file was kept as &quot;%2&quot;.</source>
        <translation>&quot;%1&quot; is now a new records database holding these groups; the Access file was kept as &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>The records database &quot;%1&quot; was created for them.</source>
        <translation>The records database &quot;%1&quot; was created for them.</translation>
    </message>
    <message>
        <source>The records database &quot;%1&quot; is itself an Access file. Import it first (quorvel --import-access &quot;%1&quot;), then import &quot;%2&quot;.</source>
        <translation>The records database &quot;%1&quot; is itself an Access file. Import it first (quorvel --import-access &quot;%1&quot;), then import &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>it has no group number (序号)</source>
        <translation>it has no group number (ID)</translation>
    </message>
    <message>
        <source>its group number %1 is too large</source>
        <translation>its group number %1 is too large</translation>
    </message>
    <message>
        <source>it has no probe type (探头)</source>
        <translation>it has no probe type (Sensor)</translation>
    </message>
    <message>
        <source>it has no comment (备注)</source>
        <translation>it has no comment (Comments)</translation>
    </message>
    <message>
        <source>it has no valid date-time (时间)</source>
        <translation>it has no valid date-time (Time)</translation>
    </message>
    <message>
        <source>group row %1 (group %2)</source>
        <translation>group row %1 (group %2)</translation>
    </message>
    <message>
        <source>group row %1</source>
        <translation>group row %1</translation>
    </message>
    <message>
        <source>%1: %2, so it cannot be loaded.</source>
        <translation>%1: %2, so it cannot be loaded.</translation>
    </message>
    <message>
        <source>%1: the group number %2 is used by an earlier group row, which was imported with the readings.</source>
        <translation>%1: the group number %2 is used by an earlier group row, which was imported with the readings.</translation>
    </message>
    <message>
        <source>reading row %1: there is no group %2.</source>
        <translation>reading row %1: there is no group %2.</translation>
    </message>
    <message>
        <source>reading row %1: it has no group number.</source>
        <translation>reading row %1: it has no group number.</translation>
    </message>
    <message>
        <source>its reading row %1 has no value</source>
        <translation>its reading row %1 has no value</translation>
    </message>
    <message>
        <source>its reading row %1 has no position (DID)</source>
        <translation>its reading row %1 has no position (DID)</translation>
    </message>
    <message>
        <source>group %1: %2, so the group was left out.</source>
        <translation>group %1: %2, so the group was left out.</translation>
    </message>
    <message>
        <source>group %1: positions (DID) of its readings repeat or are too large, so they were numbered anew from 1 in their order.</source>
        <translation>group %1: positions (DID) of its readings repeat or are too large, so they were numbered anew from 1 in their order.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; does not exist.</source>
        <translation>The file &quot;%1&quot; does not exist.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file.</source>
        <translation>&quot;%1&quot; is not a file.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be read: %2</source>
        <translation>The file &quot;%1&quot; cannot be read: %2</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not an Access (Jet) database.</source>
        <translation>The file &quot;%1&quot; is not an Access (Jet) database.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is an Access database of a version this program does not know (%2).</source>
        <translation>The file &quot;%1&quot; is an Access database of a version this program does not know (%2).</translation>
    </message>
    <message>
        <source>The Access database &quot;%1&quot; is damaged: it holds %2 bytes, which is not a whole number of its pages of %3 bytes (at least %4 of them). It may have been cut short while it was copied.</source>
        <translation>The Access database &quot;%1&quot; is damaged: it holds %2 bytes, which is not a whole number of its pages of %3 bytes (at least %4 of them). It may have been cut short while it was copied.</translation>
    </message>
    <message>
        <source>a whole number</source>
        <translation>a whole number</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>a number</translation>
    </message>
    <message>
        <source>a date-time</source>
        <translation>a date-time</translation>
    </message>
    <message>
        <source>text</source>
        <translation>text</translation>
    </message>
    <message>
        <source>long text (memo)</source>
        <translation>long text (memo)</translation>
    </message>
    <message>
        <source>the column &quot;%1&quot; (%2) of the table &quot;%3&quot;</source>
        <translation>the column &quot;%1&quot; (%2) of the table &quot;%3&quot;</translation>
    </message>
    <message>
        <source>the column &quot;%1&quot; of the table &quot;%2&quot;</source>
        <translation>the column &quot;%1&quot; of the table &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Nothing was imported from &quot;%1&quot;: </source>
        <translation>Nothing was imported from &quot;%1&quot;: </translation>
    </message>
    <message>
        <source>it cannot be opened as an Access database.</source>
        <translation>it cannot be opened as an Access database.</translation>
    </message>
    <message>
        <source>its list of tables cannot be read; the file is damaged.</source>
        <translation>its list of tables cannot be read; the file is damaged.</translation>
    </message>
    <message>
        <source>%1 is missing.</source>
        <translation>%1 is missing.</translation>
    </message>
    <message>
        <source>the row %1 of the table &quot;%2&quot; is damaged.</source>
        <translation>the row %1 of the table &quot;%2&quot; is damaged.</translation>
    </message>
    <message>
        <source>it has no table &quot;%1&quot;, so it is not a records file of the old program.</source>
        <translation>it has no table &quot;%1&quot;, so it is not a records file of the old program.</translation>
    </message>
    <message>
        <source>Importing Access files is not available in this build of the program (it was built without libmdb).</source>
        <translation>Importing Access files is not available in this build of the program (it was built without libmdb).</translation>
    </message>
    <message>
        <source>Access database</source>
        <translation>Access database</translation>
    </message>
    <message>
        <source>The records database &quot;%1&quot; is an Access (Jet) database of the old program, which this program cannot read.<byte value="xd"/>
Import its groups into a new records database now? The Access file is kept beside it as &quot;%1.access&quot;.</source>
        <translation>The records database &quot;%1&quot; is an Access (Jet) database of the old program, which this program cannot read.<byte value="xd"/>
Import its groups into a new records database now? The Access file is kept beside it as &quot;%1.access&quot;.</translation>
    </message>
    <message>
        <source>Importing the groups of &quot;%1&quot;…</source>
        <translation>Importing the groups of &quot;%1&quot;…</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>The import could not be started: %1</source>
        <translation>The import could not be started: %1</translation>
    </message>
    <message>
        <source>The import of &quot;%1&quot; stopped unexpectedly; the file may be damaged. Nothing was changed.</source>
        <translation>The import of &quot;%1&quot; stopped unexpectedly; the file may be damaged. Nothing was changed.</translation>
    </message>
    <message>
        <source>The import of &quot;%1&quot; failed.</source>
        <translation>The import of &quot;%1&quot; failed.</translation>
    </message>
    <message>
        <source>The Access database &quot;%1&quot; is damaged: the definition of a table is not where it belongs.</source>
        <translation>The Access database &quot;%1&quot; is damaged: the definition of a table is not where it belongs.</translation>
    </message>
    <message>
        <source>The Access database &quot;%1&quot; is damaged: the map of a table&apos;s pages is broken.</source>
        <translation>The Access database &quot;%1&quot; is damaged: the map of a table&apos;s pages is broken.</translation>
    </message>
    <message>
        <source>a yes/no value</source>
        <translation>a yes/no value</translation>
    </message>
    <message>
        <source>a number with a fraction</source>
        <translation>a number with a fraction</translation>
    </message>
    <message>
        <source>of another kind (%1)</source>
        <translation>of another kind (%1)</translation>
    </message>
    <message>
        <source>Type mismatch for field &apos;%1&apos;: the column &quot;%2&quot; of the table &quot;%3&quot; is %4, expecting %5.</source>
        <translation>Type mismatch for field &apos;%1&apos;: the column &quot;%2&quot; of the table &quot;%3&quot; is %4, expecting %5.</translation>
    </message>
    <message>
        <source>Groups imported from &quot;%3&quot; into the records %4: %1 (readings: %2).</source>
        <translation>Groups imported from &quot;%3&quot; into the records %4: %1 (readings: %2).</translation>
    </message>
</context>
<context>
    <name>AppOptions</name>
    <message>
        <source>%1 and %2 cannot be used together; each is a run of its own.</source>
        <translation>%1 and %2 cannot be used together; each is a run of its own.</translation>
    </message>
    <message>
        <source>There is no display to open the window on (DISPLAY and WAYLAND_DISPLAY are not set). --export, --check, --import-access and --init-database run without one.</source>
        <translation>There is no display to open the window on (DISPLAY and WAYLAND_DISPLAY are not set). --export, --check, --import-access and --init-database run without one.</translation>
    </message>
</context>
<context>
    <name>ChoiceDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>ClearCommand</name>
    <message>
        <source>You will delete the measure data currently displayed! <byte value="xd"/>
<byte value="xd"/>
Are you sure?</source>
        <translation>You are about to delete the measurement data currently displayed!<byte value="xd"/>
<byte value="xd"/>
Are you sure?</translation>
    </message>
    <message>
        <source>Data Delete</source>
        <translation>Data Delete</translation>
    </message>
</context>
<context>
    <name>CommandLineCheck</name>
    <message>
        <source>Group %1 cannot be judged with its inspection record: %2</source>
        <translation>Group %1 cannot be judged with its inspection record: %2</translation>
    </message>
    <message>
        <source>Group %1: %2</source>
        <translation>Group %1: %2</translation>
    </message>
    <message>
        <source>Group %1 has no inspection record; give --standard and its inputs.</source>
        <translation>Group %1 has no inspection record; give --standard and its inputs.</translation>
    </message>
    <message>
        <source>The inspection record of group %1 names no standard; give --standard and its inputs.</source>
        <translation>The inspection record of group %1 names no standard; give --standard and its inputs.</translation>
    </message>
    <message>
        <source>The data folder %1 does not exist, so it holds no records database.</source>
        <translation>The data folder %1 does not exist, so it holds no records database.</translation>
    </message>
</context>
<context>
    <name>CommandLineExport</name>
    <message>
        <source>The report of group %1 could not be laid out.</source>
        <translation>The report of group %1 could not be laid out.</translation>
    </message>
    <message>
        <source>The PDF file &quot;%1&quot; could not be written: %2. An earlier file of that name is as it was.</source>
        <translation>The PDF file &quot;%1&quot; could not be written: %2. An earlier file of that name is as it was.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a group number; group numbers are 1 or more.</source>
        <translation>&quot;%1&quot; is not a group number; group numbers are 1 or more.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; does not end in .csv or .pdf; the ending chooses what is written.</source>
        <translation>&quot;%1&quot; does not end in .csv or .pdf; the ending chooses what is written.</translation>
    </message>
    <message>
        <source>A PDF file holds the report of one group; export the groups one at a time, or write them to a .csv file.</source>
        <translation>A PDF file holds the report of one group; export the groups one at a time, or write them to a .csv file.</translation>
    </message>
    <message>
        <source>The records database &quot;%1&quot; is in use: a running Quorvel (its save or data management dialog) or another program holds it. Close that and try again.</source>
        <translation>The records database &quot;%1&quot; is in use: a running Quorvel (its save or data management dialog) or another program holds it. Close that and try again.</translation>
    </message>
    <message>
        <source>The data folder %1 does not exist, so it holds no records database.</source>
        <translation>The data folder %1 does not exist, so it holds no records database.</translation>
    </message>
    <message>
        <source>--report summary writes a PDF file; give --to a name ending in .pdf.</source>
        <translation>--report summary writes a PDF file; give --to a name ending in .pdf.</translation>
    </message>
    <message>
        <source>The inspection record of group %1 names no standard; give --standard and its inputs.</source>
        <translation>The inspection record of group %1 names no standard; give --standard and its inputs.</translation>
    </message>
    <message>
        <source>Group %1 has no inspection record; give --standard and its inputs.</source>
        <translation>Group %1 has no inspection record; give --standard and its inputs.</translation>
    </message>
    <message>
        <source>Group %1 has %2 readings; a report holds the first %3, which is not the whole group to judge. --check judges every reading.</source>
        <translation>Group %1 has %2 readings; a report holds the first %3, which is not the whole group to judge. --check judges every reading.</translation>
    </message>
    <message>
        <source>--report inspection writes a PDF file; give --to a name ending in .pdf.</source>
        <translation>--report inspection writes a PDF file; give --to a name ending in .pdf.</translation>
    </message>
</context>
<context>
    <name>CsvExport</name>
    <message>
        <source>Export to CSV</source>
        <translation>Export to CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
</context>
<context>
    <name>DataFolder</name>
    <message>
        <source>The data folder $HOME/.local/share/quorvel cannot be used: neither XDG_DATA_HOME nor HOME names an absolute folder. Nothing is saved or read elsewhere instead.</source>
        <translation>The data folder $HOME/.local/share/quorvel cannot be used: neither XDG_DATA_HOME nor HOME names an absolute folder. Nothing is saved or read elsewhere instead.</translation>
    </message>
    <message>
        <source>The data folder %1 cannot be used: %2. Nothing is saved or read elsewhere instead.</source>
        <translation>The data folder %1 cannot be used: %2. Nothing is saved or read elsewhere instead.</translation>
    </message>
</context>
<context>
    <name>EventLogNotice</name>
    <message>
        <source>The link log %1 could not be written: %2</source>
        <translation>The link log %1 could not be written: %2</translation>
    </message>
</context>
<context>
    <name>GroupEditors</name>
    <message>
        <source>Time:</source>
        <translation>Time:</translation>
    </message>
    <message>
        <source>Sensor:</source>
        <translation>Sensor:</translation>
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
        <translation>maximum</translation>
    </message>
    <message>
        <source>minimum</source>
        <translation>minimum</translation>
    </message>
    <message>
        <source>spot low</source>
        <translation>spot low</translation>
    </message>
    <message>
        <source>spot high</source>
        <translation>spot high</translation>
    </message>
    <message>
        <source>not given</source>
        <translation>not given</translation>
    </message>
    <message>
        <source>Standard:</source>
        <translation>Standard:</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Structure or part:</source>
        <translation>Structure or part:</translation>
    </message>
    <message>
        <source>Area:</source>
        <translation>Area:</translation>
    </message>
    <message>
        <source>Coat:</source>
        <translation>Coat:</translation>
    </message>
    <message>
        <source>Inspector:</source>
        <translation>Inspector:</translation>
    </message>
    <message>
        <source>Gauge serial number:</source>
        <translation>Gauge serial number:</translation>
    </message>
    <message>
        <source>Probe serial number:</source>
        <translation>Probe serial number:</translation>
    </message>
    <message>
        <source>Reference foil, stated:</source>
        <translation>Reference foil, stated:</translation>
    </message>
    <message>
        <source>Reference foil, measured:</source>
        <translation>Reference foil, measured:</translation>
    </message>
    <message>
        <source>Difference:</source>
        <translation>Difference:</translation>
    </message>
    <message>
        <source>Inspection</source>
        <translation>Inspection</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Verdict</translation>
    </message>
    <message>
        <source>Each reading is judged less %1 for the roughness of the surface.</source>
        <translation>Each reading is judged less %1 for the roughness of the surface.</translation>
    </message>
    <message>
        <source>The values judged: each reading less %1.</source>
        <translation>The values judged: each reading less %1.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Lines: %1.</source>
        <translation>Lines: %1.</translation>
    </message>
    <message>
        <source>Spots that break a clause</source>
        <translation>Spots that break a clause</translation>
    </message>
    <message>
        <source>Readings that break a clause</source>
        <translation>Readings that break a clause</translation>
    </message>
    <message>
        <source>none: the group could not be judged</source>
        <translation>none: the group could not be judged</translation>
    </message>
    <message>
        <source>none</source>
        <translation>none</translation>
    </message>
    <message>
        <source>The readings as measured; each was judged less %1.</source>
        <translation>The readings as measured; each was judged less %1.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n spot(s)</source>
        <translation>
            <numerusform>%1: %n spot</numerusform>
            <numerusform>%1: %n spots</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n reading(s)</source>
        <translation>
            <numerusform>%1: %n reading</numerusform>
            <numerusform>%1: %n readings</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (continued)</source>
        <translation>%1 (continued)</translation>
    </message>
    <message>
        <source>Spot %1, reading %2: %3 μm</source>
        <translation>Spot %1, reading %2: %3 μm</translation>
    </message>
    <message>
        <source>Spot %1, readings %2 to %3: %4 μm; mean %5</source>
        <translation>Spot %1, readings %2 to %3: %4 μm; mean %5</translation>
    </message>
</context>
<context>
    <name>InspectionReport</name>
    <message>
        <source>Inspection Report</source>
        <translation>Inspection Report</translation>
    </message>
</context>
<context>
    <name>InspectionText</name>
    <message numerus="yes">
        <source> and %n more</source>
        <translation>
            <numerusform> and %n more</numerusform>
            <numerusform> and %n more</numerusform>
        </translation>
    </message>
    <message>
        <source>No standard</source>
        <translation>No standard</translation>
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
        <translation>none</translation>
    </message>
    <message>
        <source>value</source>
        <translation>value</translation>
    </message>
    <message>
        <source>fine</source>
        <translation>fine</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>medium</translation>
    </message>
    <message>
        <source>coarse</source>
        <translation>coarse</translation>
    </message>
    <message>
        <source>Conforms</source>
        <translation>Conforms</translation>
    </message>
    <message>
        <source>Does not conform</source>
        <translation>Does not conform</translation>
    </message>
    <message>
        <source>Cannot judge</source>
        <translation>Cannot judge</translation>
    </message>
    <message>
        <source>(a) Mean at least the nominal</source>
        <translation>(a) Mean at least the nominal</translation>
    </message>
    <message>
        <source>(b) Every value at least 80 % of the nominal</source>
        <translation>(b) Every value at least 80 % of the nominal</translation>
    </message>
    <message>
        <source>(c) Fewer than 20 % of the values below the nominal</source>
        <translation>(c) Fewer than 20 % of the values below the nominal</translation>
    </message>
    <message>
        <source>(d) No value above the maximum</source>
        <translation>(d) No value above the maximum</translation>
    </message>
    <message>
        <source>90 % of the readings at or above the nominal</source>
        <translation>90 % of the readings at or above the nominal</translation>
    </message>
    <message>
        <source>No reading below 90 % of the nominal</source>
        <translation>No reading below 90 % of the nominal</translation>
    </message>
    <message>
        <source>Every spot within its band</source>
        <translation>Every spot within its band</translation>
    </message>
    <message>
        <source>Area (mean of the spots) within minimum and maximum</source>
        <translation>Area (mean of the spots) within minimum and maximum</translation>
    </message>
    <message>
        <source>mean of %1 values %2 µm; required: at least %3 µm</source>
        <translation>mean of %1 values %2 µm; required: at least %3 µm</translation>
    </message>
    <message>
        <source>%1 of %2 values below %3 µm; lowest %4 µm; allowed: none</source>
        <translation>%1 of %2 values below %3 µm; lowest %4 µm; allowed: none</translation>
    </message>
    <message>
        <source>%1 of %2 values (%3 %) from %4 up to %5 µm; allowed: fewer than %6 %</source>
        <translation>%1 of %2 values (%3 %) from %4 up to %5 µm; allowed: fewer than %6 %</translation>
    </message>
    <message>
        <source>%1 of %2 values above %3 µm; highest %4 µm; allowed: none</source>
        <translation>%1 of %2 values above %3 µm; highest %4 µm; allowed: none</translation>
    </message>
    <message>
        <source>%1 of %2 readings (%3 %) at or above %4 µm; required: at least %5 %</source>
        <translation>%1 of %2 readings (%3 %) at or above %4 µm; required: at least %5 %</translation>
    </message>
    <message>
        <source>%1 of %2 readings below %3 µm; lowest %4 µm; allowed: none</source>
        <translation>%1 of %2 readings below %3 µm; lowest %4 µm; allowed: none</translation>
    </message>
    <message>
        <source>%1 of %2 spots outside %3 to %4 µm; lowest spot %5 µm; allowed: none</source>
        <translation>%1 of %2 spots outside %3 to %4 µm; lowest spot %5 µm; allowed: none</translation>
    </message>
    <message>
        <source>mean of %1 spots %2 µm; required: %3 to %4 µm</source>
        <translation>mean of %1 spots %2 µm; required: %3 to %4 µm</translation>
    </message>
    <message>
        <source>Readings: %1</source>
        <translation>Readings: %1</translation>
    </message>
    <message>
        <source>Spots: %1</source>
        <translation>Spots: %1</translation>
    </message>
    <message>
        <source>Spots: %1 (readings %2)</source>
        <translation>Spots: %1 (readings %2)</translation>
    </message>
    <message>
        <source>No standard is chosen.</source>
        <translation>No standard is chosen.</translation>
    </message>
    <message>
        <source>%1 needs the nominal dry film thickness (NDFT), a thickness above 0 µm.</source>
        <translation>%1 needs the nominal dry film thickness (NDFT), a thickness above 0 µm.</translation>
    </message>
    <message>
        <source>ISO 19840 covers a nominal dry film thickness of %1 µm or more, not %2 µm.</source>
        <translation>ISO 19840 covers a nominal dry film thickness of %1 µm or more, not %2 µm.</translation>
    </message>
    <message>
        <source>%1 needs the specified minimum thickness, a thickness above 0 µm.</source>
        <translation>%1 needs the specified minimum thickness, a thickness above 0 µm.</translation>
    </message>
    <message>
        <source>%1 needs the specified maximum thickness, a thickness above 0 µm.</source>
        <translation>%1 needs the specified maximum thickness, a thickness above 0 µm.</translation>
    </message>
    <message>
        <source>The maximum must be a thickness above 0 µm.</source>
        <translation>The maximum must be a thickness above 0 µm.</translation>
    </message>
    <message>
        <source>The maximum (%1 µm) is below the minimum (%2 µm).</source>
        <translation>The maximum (%1 µm) is below the minimum (%2 µm).</translation>
    </message>
    <message>
        <source>The maximum (%1 µm) is below the nominal (%2 µm).</source>
        <translation>The maximum (%1 µm) is below the nominal (%2 µm).</translation>
    </message>
    <message>
        <source>A spot is 1 to 1000 readings, not %1.</source>
        <translation>A spot is 1 to 1000 readings, not %1.</translation>
    </message>
    <message>
        <source>The spot band (%1 % of the minimum to %2 % of the maximum) holds no thickness.</source>
        <translation>The spot band (%1 % of the minimum to %2 % of the maximum) holds no thickness.</translation>
    </message>
    <message>
        <source>The roughness correction must be a thickness of 0 µm or more.</source>
        <translation>The roughness correction must be a thickness of 0 µm or more.</translation>
    </message>
    <message>
        <source>There are no readings to judge.</source>
        <translation>There are no readings to judge.</translation>
    </message>
    <message>
        <source>%1 readings are not a whole number of spots of %2 readings: the last spot has %3. Take the rest of that spot, or change the readings per spot.</source>
        <translation>%1 readings are not a whole number of spots of %2 readings: the last spot has %3. Take the rest of that spot, or change the readings per spot.</translation>
    </message>
    <message>
        <source>%1 spots; an area measurement needs at least %2.</source>
        <translation>%1 spots; an area measurement needs at least %2.</translation>
    </message>
    <message>
        <source>checked against a public source</source>
        <translation>checked against a public source</translation>
    </message>
    <message>
        <source>as commonly quoted, not checked against the standard</source>
        <translation>as commonly quoted, not checked against the standard</translation>
    </message>
    <message>
        <source>this group has %1</source>
        <translation>this group has %1</translation>
    </message>
    <message>
        <source>this group has only %1</source>
        <translation>this group has only %1</translation>
    </message>
    <message>
        <source>Advice: an area of %1 m² calls for at least %2 readings (%3); %4.</source>
        <translation>Advice: an area of %1 m² calls for at least %2 readings (%3); %4.</translation>
    </message>
    <message>
        <source>NDFT %1 µm</source>
        <translation>NDFT %1 µm</translation>
    </message>
    <message>
        <source>maximum %1 µm</source>
        <translation>maximum %1 µm</translation>
    </message>
    <message>
        <source>correction %1 µm</source>
        <translation>correction %1 µm</translation>
    </message>
    <message>
        <source>correction %1 (%2 µm)</source>
        <translation>correction %1 (%2 µm)</translation>
    </message>
    <message>
        <source>area %1 m²</source>
        <translation>area %1 m²</translation>
    </message>
    <message>
        <source>minimum %1 µm</source>
        <translation>minimum %1 µm</translation>
    </message>
    <message numerus="yes">
        <source>%n readings per spot</source>
        <translation>
            <numerusform>%n reading per spot</numerusform>
            <numerusform>%n readings per spot</numerusform>
        </translation>
    </message>
    <message>
        <source>level %1</source>
        <translation>level %1</translation>
    </message>
    <message>
        <source>spots %1 % to %2 %</source>
        <translation>spots %1 % to %2 %</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Each reading less %1 µm for the roughness of the surface.</source>
        <translation>Each reading less %1 µm for the roughness of the surface.</translation>
    </message>
    <message>
        <source>%1 %2: %3</source>
        <translation>%1 %2: %3</translation>
    </message>
    <message>
        <source>met</source>
        <translation>met</translation>
    </message>
    <message>
        <source>NOT MET</source>
        <translation>NOT MET</translation>
    </message>
    <message>
        <source>Only the first %1 of the group&apos;s %2 readings are loaded, and a verdict needs every one: quorvel --check judges them all.</source>
        <translation>Only the first %1 of the group&apos;s %2 readings are loaded, and a verdict needs every one: quorvel --check judges them all.</translation>
    </message>
</context>
<context>
    <name>JournalLocation</name>
    <message>
        <source>neither XDG_STATE_HOME nor HOME names an absolute folder</source>
        <translation>neither XDG_STATE_HOME nor HOME names an absolute folder</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>the folder %1 cannot be made</translation>
    </message>
</context>
<context>
    <name>JournalStart</name>
    <message>
        <source>Unsaved readings</source>
        <translation>Unsaved readings</translation>
    </message>
    <message>
        <source>The journal of unsaved readings from the last run is damaged and cannot be read. It was kept as %1; the program starts with an empty group.</source>
        <translation>The journal of unsaved readings from the last run is damaged and cannot be read. It was kept as %1; the program starts with an empty group.</translation>
    </message>
    <message>
        <source>The program ended before %1 readings from the gauge were saved; they were taken from %2 to %3.<byte value="xd"/>
Restore them as the current group, or discard them?</source>
        <translation>The program ended before %1 readings from the gauge were saved; they were taken from %2 to %3.<byte value="xd"/>
Restore them as the current group, or discard them?</translation>
    </message>
    <message>
        <source>Unsaved readings are not kept safe: %1.</source>
        <translation>Unsaved readings are not kept safe: %1.</translation>
    </message>
</context>
<context>
    <name>Link</name>
    <message>
        <source>Comm Error</source>
        <translation>Comm Error</translation>
    </message>
    <message>
        <source>Connection failed</source>
        <translation>Connection failed</translation>
    </message>
    <message>
        <source>Comm port Error.<byte value="xd"/>
Please reset it.</source>
        <translation>Serial port error.<byte value="xd"/>
Please set the port up again.</translation>
    </message>
    <message>
        <source>Last Comm task does not over.<byte value="xd"/>
Please waiting.</source>
        <translation>The last communication task is not finished yet.<byte value="xd"/>
Please wait.</translation>
    </message>
    <message>
        <source>No instrument detected at the specified port</source>
        <translation>No instrument detected at the specified port</translation>
    </message>
    <message>
        <source>Communication ERROR with remote device.<byte value="xd"/>
Please check.</source>
        <translation>Communication error with the instrument.<byte value="xd"/>
Please check it.</translation>
    </message>
    <message>
        <source>  Communication Error, Re-trying...</source>
        <translation>  Communication Error, Re-trying...</translation>
    </message>
    <message>
        <source>  Receiving measurement data...</source>
        <translation>  Receiving measurement data...</translation>
    </message>
    <message>
        <source>  Downloading The measurement data file...</source>
        <translation>  Downloading the measurement data file...</translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation>Disconnecting...</translation>
    </message>
    <message>
        <source>not connected</source>
        <translation>Not connected</translation>
    </message>
    <message>
        <source>No connect to instrument</source>
        <translation>Not connected</translation>
    </message>
    <message>
        <source>File Download</source>
        <translation>File Download</translation>
    </message>
    <message>
        <source>The measurement data file stored in the instrument is downloaded successfully</source>
        <translation>The measurement data file stored in the instrument has been downloaded successfully.</translation>
    </message>
    <message>
        <source>No file arrived, and the gauge&apos;s first answer was lost: it may not have heard the request and only repeated the end of an earlier download. Download the files again to be sure.</source>
        <translation>No file arrived, and the gauge&apos;s first answer was lost: it may not have heard the request and only repeated the end of an earlier download. Download the files again to be sure.</translation>
    </message>
    <message>
        <source>File%1 holds %2 readings, more than the %3 a file can keep here: only %3 were kept, the first %4 and the last one.</source>
        <translation>File%1 holds %2 readings, more than the %3 a file can keep here: only %3 were kept, the first %4 and the last one.</translation>
    </message>
    <message>
        <source>File%1: readings %2 to %3 are the same as readings %4 to %5. A message on the line was lost, so they may be the gauge repeating readings %4 to %5 rather than readings of their own; both were kept. Download the files again to be sure.</source>
        <translation>File%1: readings %2 to %3 are the same as readings %4 to %5. A message on the line was lost, so they may be the gauge repeating readings %4 to %5 rather than readings of their own; both were kept. Download the files again to be sure.</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>STOP</translation>
    </message>
    <message>
        <source>Stop measurement</source>
        <translation>Stop measurement</translation>
    </message>
    <message>
        <source>DISCON</source>
        <translation>DISCON</translation>
    </message>
    <message>
        <source>Disconnect </source>
        <translation>Disconnect from the Instrument</translation>
    </message>
    <message>
        <source>  %1 Connected!</source>
        <translation>  %1 Connected!</translation>
    </message>
    <message>
        <source>The serial port %1 could not be opened:<byte value="xd"/>
%2</source>
        <translation>The serial port %1 could not be opened:<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>The connection to the gauge was lost: its serial port %1 has gone away, most likely because the cable or the USB serial adapter was unplugged.<byte value="xd"/>
<byte value="xd"/>
The readings received so far are kept.<byte value="xd"/>
Plug the cable in again and press CONN to reconnect.</source>
        <translation>The connection to the gauge was lost: its serial port %1 has gone away, most likely because the cable or the USB serial adapter was unplugged.<byte value="xd"/>
<byte value="xd"/>
The readings received so far are kept.<byte value="xd"/>
Plug the cable in again and press CONN to reconnect.</translation>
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
        <translation>Welcome to </translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>SAVE</translation>
    </message>
    <message>
        <source>Save Current Data</source>
        <translation>Save Current Data</translation>
    </message>
    <message>
        <source>LOAD</source>
        <translation>LOAD</translation>
    </message>
    <message>
        <source>Loat Data From the Database</source>
        <translation>Load Data From the Database</translation>
    </message>
    <message>
        <source>PRINT</source>
        <translation>PRINT</translation>
    </message>
    <message>
        <source>Print Data</source>
        <translation>Print Data</translation>
    </message>
    <message>
        <source>LIMIT</source>
        <translation>LIMIT</translation>
    </message>
    <message>
        <source>Limit Setting</source>
        <translation>Limit Setting</translation>
    </message>
    <message>
        <source>CLEAR</source>
        <translation>CLEAR</translation>
    </message>
    <message>
        <source>Clear Current Data Cache</source>
        <translation>Clear Current Data Cache</translation>
    </message>
    <message>
        <source>CONN</source>
        <translation>CONN</translation>
    </message>
    <message>
        <source>Connect to the Instrument</source>
        <translation>Connect to the Instrument</translation>
    </message>
    <message>
        <source>START</source>
        <translation>START</translation>
    </message>
    <message>
        <source>START MEASUREMENT</source>
        <translation>Start Measurement</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>Download Measurement Data File Stored In The Instrument</source>
        <translation>Download Measurement Data File Stored In The Instrument</translation>
    </message>
    <message>
        <source>Average:</source>
        <translation>Average:</translation>
    </message>
    <message>
        <source>StdDev:</source>
        <translation>StdDev:</translation>
    </message>
    <message>
        <source>Maximum:</source>
        <translation>Maximum:</translation>
    </message>
    <message>
        <source>Mininum:</source>
        <translation>Minimum:</translation>
    </message>
    <message>
        <source>Number:</source>
        <translation>Number:</translation>
    </message>
    <message>
        <source>For Coating Thickness Gauge </source>
        <translation>For Coating Thickness Gauge </translation>
    </message>
    <message>
        <source>Display the file downloaded</source>
        <translation>Display the file downloaded</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Receive</translation>
    </message>
    <message>
        <source>Transmit</source>
        <translation>Transmit</translation>
    </message>
    <message>
        <source>Unsaved readings</source>
        <translation>Unsaved readings</translation>
    </message>
    <message>
        <source>A measurement is running: the current group holds %1 readings from the gauge that have not been saved, and more are arriving.<byte value="xd"/>
Save stops the measurement first, then saves them all.</source>
        <translation>A measurement is running: the current group holds %1 readings from the gauge that have not been saved, and more are arriving.<byte value="xd"/>
Save stops the measurement first, then saves them all.</translation>
    </message>
    <message>
        <source>The current group holds %1 readings from the gauge that have not been saved.<byte value="xd"/>
Save them before going on?</source>
        <translation>The current group holds %1 readings from the gauge that have not been saved.<byte value="xd"/>
Save them before going on?</translation>
    </message>
    <message>
        <source>There are no readings to export.</source>
        <translation>There are no readings to export.</translation>
    </message>
    <message>
        <source>The current group was written to &quot;%1&quot;.</source>
        <translation>The current group was written to &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Export to CSV…</source>
        <translation>Export to CSV…</translation>
    </message>
</context>
<context>
    <name>PortDialog</name>
    <message>
        <source>Comm Port</source>
        <translation>Comm Port</translation>
    </message>
    <message>
        <source>No serial port could be opened.<byte value="xd"/>
<byte value="xd"/>
Plug in the cable or the USB serial adapter, close any other program that uses the port, and press CONN again.</source>
        <translation>No serial port could be opened.<byte value="xd"/>
<byte value="xd"/>
Plug in the cable or the USB serial adapter, close any other program that uses the port, and press CONN again.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Preparing the report…</source>
        <translation>Preparing the report…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>%1 page %2 of %3…</source>
        <translation>%1 page %2 of %3…</translation>
    </message>
</context>
<context>
    <name>QtMessages</name>
    <message>
        <source>Restore</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Discard</translation>
    </message>
</context>
<context>
    <name>Records</name>
    <message>
        <source>&quot;%1&quot; is not a database address this program can use: give a file, sqlite:PATH or postgresql://USER@HOST:PORT/NAME.</source>
        <translation>&quot;%1&quot; is not a database address this program can use: give a file, sqlite:PATH or postgresql://USER@HOST:PORT/NAME.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a database address of the form postgresql://USER@HOST:PORT/NAME.</source>
        <translation>&quot;%1&quot; is not a database address of the form postgresql://USER@HOST:PORT/NAME.</translation>
    </message>
    <message>
        <source>file &quot;%1&quot;</source>
        <translation>file &quot;%1&quot;</translation>
    </message>
    <message>
        <source>database &quot;%1&quot; on %2</source>
        <translation>database &quot;%1&quot; on %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names no database file.</source>
        <translation>&quot;%1&quot; names no database file.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; already exists and was left as it is.<byte value="xd"/>
Give another file name, or move the file away first.</source>
        <translation>The file &quot;%1&quot; already exists and was left as it is.<byte value="xd"/>
Give another file name, or move the file away first.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be created: %2<byte value="xd"/>
Check the folder and its permissions.</source>
        <translation>The file &quot;%1&quot; cannot be created: %2<byte value="xd"/>
Check the folder and its permissions.</translation>
    </message>
    <message>
        <source>The records %1 could not be made ready: %2</source>
        <translation>The records %1 could not be made ready: %2</translation>
    </message>
    <message>
        <source>The records tables are ready in the %1.</source>
        <translation>The records tables are ready in the %1.</translation>
    </message>
    <message>
        <source>Created the empty records database &quot;%1&quot;.</source>
        <translation>Created the empty records database &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The records %1 does not have the expected tables. %2<byte value="xd"/>
Use a records database made with &quot;quorvel --init-database&quot;.</source>
        <translation>The records %1 does not have the expected tables. %2<byte value="xd"/>
Use a records database made with &quot;quorvel --init-database&quot;.</translation>
    </message>
    <message>
        <source>The group numbers are used up: the records %1 already holds group %2, and %3 is the highest number a group can have.<byte value="xd"/>
Nothing was stored. Save into a new records database (made with &quot;quorvel --init-database&quot;), or delete the group %2 if it is not needed.</source>
        <translation>The group numbers are used up: the records %1 already holds group %2, and %3 is the highest number a group can have.<byte value="xd"/>
Nothing was stored. Save into a new records database (made with &quot;quorvel --init-database&quot;), or delete the group %2 if it is not needed.</translation>
    </message>
    <message>
        <source>The records database is not open.</source>
        <translation>The records database is not open.</translation>
    </message>
    <message>
        <source>The next group number cannot be read</source>
        <translation>The next group number cannot be read</translation>
    </message>
    <message>
        <source>Nothing was changed</source>
        <translation>Nothing was changed</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Try again</translation>
    </message>
    <message>
        <source>Saving the group failed</source>
        <translation>Saving the group failed</translation>
    </message>
    <message>
        <source>Nothing of it was stored</source>
        <translation>Nothing of it was stored</translation>
    </message>
    <message>
        <source>Press Save again</source>
        <translation>Press Save again</translation>
    </message>
    <message>
        <source>A comment holds at most %1 characters.</source>
        <translation>A comment holds at most %1 characters.</translation>
    </message>
    <message>
        <source>The saved groups cannot be listed</source>
        <translation>The saved groups cannot be listed</translation>
    </message>
    <message>
        <source>The group %1 cannot be read</source>
        <translation>The group %1 cannot be read</translation>
    </message>
    <message>
        <source>Nothing was loaded</source>
        <translation>Nothing was loaded</translation>
    </message>
    <message>
        <source>The group %1 is no longer in the records database.</source>
        <translation>The group %1 is no longer in the records database.</translation>
    </message>
    <message>
        <source>The readings of group %1 cannot all be read</source>
        <translation>The readings of group %1 cannot all be read</translation>
    </message>
    <message>
        <source>Nothing was loaded; the current readings are as they were</source>
        <translation>Nothing was loaded; the current readings are as they were</translation>
    </message>
    <message>
        <source>probe type (探头)</source>
        <translation>probe type (Sensor)</translation>
    </message>
    <message>
        <source>comment (备注)</source>
        <translation>comment (Comments)</translation>
    </message>
    <message>
        <source>valid date-time (时间)</source>
        <translation>valid date-time (Time)</translation>
    </message>
    <message>
        <source>The group %1 has no %2, so it was not loaded.<byte value="xd"/>
Give it one with &quot;Modify Parameters&quot; and load it again.</source>
        <translation>The group %1 has no %2, so it was not loaded.<byte value="xd"/>
Give it one with &quot;Modify Parameters&quot; and load it again.</translation>
    </message>
    <message>
        <source>The group %1 holds %2 readings, more than the %3 a group can hold; the first %3 were loaded.</source>
        <translation>The group %1 holds %2 readings, more than the %3 a group can hold; the first %3 were loaded.</translation>
    </message>
    <message>
        <source>A comment holds at most %1 characters; this one has %2. Shorten it and save again.</source>
        <translation>A comment holds at most %1 characters; this one has %2. Shorten it and save again.</translation>
    </message>
    <message>
        <source>The group %1 could not be changed</source>
        <translation>The group %1 could not be changed</translation>
    </message>
    <message>
        <source>It is as it was</source>
        <translation>It is as it was</translation>
    </message>
    <message>
        <source>The group %1 could not be deleted</source>
        <translation>The group %1 could not be deleted</translation>
    </message>
    <message>
        <source>It is still there</source>
        <translation>It is still there</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Move it away, or give the path of a records database made with &quot;quorvel --init-database&quot;.</source>
        <translation><byte value="xd"/>
Move it away, or give the path of a records database made with &quot;quorvel --init-database&quot;.</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>a folder</translation>
    </message>
    <message>
        <source>a named pipe (FIFO)</source>
        <translation>a named pipe (FIFO)</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>a device</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>a socket</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>not a regular file</translation>
    </message>
    <message>
        <source>it is shorter than the header of an SQLite database</source>
        <translation>it is shorter than the header of an SQLite database</translation>
    </message>
    <message>
        <source>it starts like an SQLite database, but its header is not valid</source>
        <translation>it starts like an SQLite database, but its header is not valid</translation>
    </message>
    <message>
        <source>The records database &quot;%1&quot; is damaged: %2.<byte value="xd"/>
Nothing was read from it or written into it. Restore the file from your latest backup copy; SQLite&apos;s own tool can rescue what is left (sqlite3 &quot;%1&quot; .recover).</source>
        <translation>The records database &quot;%1&quot; is damaged: %2.<byte value="xd"/>
Nothing was read from it or written into it. Restore the file from your latest backup copy; SQLite&apos;s own tool can rescue what is left (sqlite3 &quot;%1&quot; .recover).</translation>
    </message>
    <message>
        <source>The records database &quot;%1&quot; is a link to &quot;%2&quot;, which does not exist.</source>
        <translation>The records database &quot;%1&quot; is a link to &quot;%2&quot;, which does not exist.</translation>
    </message>
    <message>
        <source>The records database &quot;%1&quot; does not exist.<byte value="xd"/>
Create it with &quot;quorvel --init-database&quot;, or start the program in the folder that holds it.</source>
        <translation>The records database &quot;%1&quot; does not exist.<byte value="xd"/>
Create it with &quot;quorvel --init-database&quot;, or start the program in the folder that holds it.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2, not a records database file.</source>
        <translation>&quot;%1&quot; is %2, not a records database file.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be read: %2</source>
        <translation>The file &quot;%1&quot; cannot be read: %2</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is empty (0 bytes), not a records database. It was left as it is.</source>
        <translation>The file &quot;%1&quot; is empty (0 bytes), not a records database. It was left as it is.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is an Access (Jet) database, which this program cannot read. Its groups have to be moved into a new records database.</source>
        <translation>The file &quot;%1&quot; is an Access (Jet) database, which this program cannot read. Its groups have to be moved into a new records database.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a database.</source>
        <translation>The file &quot;%1&quot; is not a database.</translation>
    </message>
    <message>
        <source>The records database &quot;%1&quot; is cut short: it holds %2 bytes where its header speaks of %3, so it is damaged.<byte value="xd"/>
Nothing was read from it or written into it. Restore the file from your latest backup copy.</source>
        <translation>The records database &quot;%1&quot; is cut short: it holds %2 bytes where its header speaks of %3, so it is damaged.<byte value="xd"/>
Nothing was read from it or written into it. Restore the file from your latest backup copy.</translation>
    </message>
    <message>
        <source>The records database &quot;%1&quot; is in use by another program (%2).<byte value="xd"/>
Close the other program and try again.</source>
        <translation>The records database &quot;%1&quot; is in use by another program (%2).<byte value="xd"/>
Close the other program and try again.</translation>
    </message>
    <message>
        <source>The records database &quot;%1&quot; cannot be opened: %2<byte value="xd"/>
Check that the file is a records database and may be written.</source>
        <translation>The records database &quot;%1&quot; cannot be opened: %2<byte value="xd"/>
Check that the file is a records database and may be written.</translation>
    </message>
    <message>
        <source>Cannot connect to the records %1: %2<byte value="xd"/>
Check that the server is running and that the address given with --database or QUORVEL_DATABASE is right.</source>
        <translation>Cannot connect to the records %1: %2<byte value="xd"/>
Check that the server is running and that the address given with --database or QUORVEL_DATABASE is right.</translation>
    </message>
    <message>
        <source>The records %1 does not accept the setting &quot;%2&quot;: %3<byte value="xd"/>
Use PostgreSQL 9.6 or later.</source>
        <translation>The records %1 does not accept the setting &quot;%2&quot;: %3<byte value="xd"/>
Use PostgreSQL 9.6 or later.</translation>
    </message>
    <message>
        <source>unknown database error</source>
        <translation>unknown database error</translation>
    </message>
    <message>
        <source>%1: another station is holding the records database. It has been saving for more than %2 seconds, or it stopped in the middle of a save.<byte value="xd"/>
%3. %4 in a moment; a station that stopped loses its hold after %5 seconds.</source>
        <translation>%1: another station is holding the records database. It has been saving for more than %2 seconds, or it stopped in the middle of a save.<byte value="xd"/>
%3. %4 in a moment; a station that stopped loses its hold after %5 seconds.</translation>
    </message>
    <message>
        <source>%1: the database server did not finish within %2 seconds.<byte value="xd"/>
%3. Check the server and the network, then %4.</source>
        <translation>%1: the database server did not finish within %2 seconds.<byte value="xd"/>
%3. Check the server and the network, then %4.</translation>
    </message>
    <message>
        <source>%1: the records database is damaged (%2).<byte value="xd"/>
%3. Close the program and restore the file from your latest backup copy.</source>
        <translation>%1: the records database is damaged (%2).<byte value="xd"/>
%3. Close the program and restore the file from your latest backup copy.</translation>
    </message>
    <message>
        <source>%1: the records database is in use by another program (%2).<byte value="xd"/>
%3. Close the other program, then %4.</source>
        <translation>%1: the records database is in use by another program (%2).<byte value="xd"/>
%3. Close the other program, then %4.</translation>
    </message>
    <message>
        <source>%1: %2<byte value="xd"/>
%3; check the records database, then %4.</source>
        <translation>%1: %2<byte value="xd"/>
%3; check the records database, then %4.</translation>
    </message>
    <message>
        <source>a whole number</source>
        <translation>a whole number</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>a number</translation>
    </message>
    <message>
        <source>a date-time</source>
        <translation>a date-time</translation>
    </message>
    <message>
        <source>text</source>
        <translation>text</translation>
    </message>
    <message>
        <source>of another kind</source>
        <translation>of another kind</translation>
    </message>
    <message>
        <source>The table &quot;%1&quot; cannot be read: %2</source>
        <translation>The table &quot;%1&quot; cannot be read: %2</translation>
    </message>
    <message>
        <source>The table &quot;%1&quot; is missing.</source>
        <translation>The table &quot;%1&quot; is missing.</translation>
    </message>
    <message>
        <source>Field &apos;%1&apos; not found: the table &quot;%2&quot; has no column &quot;%3&quot;.</source>
        <translation>Field &apos;%1&apos; not found: the table &quot;%2&quot; has no column &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>Type mismatch for field &apos;%1&apos;: the column &quot;%2&quot; of the table &quot;%3&quot; is %4, expecting %5.</source>
        <translation>Type mismatch for field &apos;%1&apos;: the column &quot;%2&quot; of the table &quot;%3&quot; is %4, expecting %5.</translation>
    </message>
    <message>
        <source>no highest group number</source>
        <translation>no highest group number</translation>
    </message>
    <message>
        <source>the highest group number, &quot;%1&quot;, is not a group number</source>
        <translation>the highest group number, &quot;%1&quot;, is not a group number</translation>
    </message>
    <message>
        <source>SQLite&apos;s check found %1</source>
        <translation>SQLite&apos;s check found %1</translation>
    </message>
    <message>
        <source>The CSV file &quot;%1&quot; could not be written: %2.<byte value="xd"/>
No file was written; an earlier file of that name is as it was. Choose a folder you may write to, with room to spare.</source>
        <translation>The CSV file &quot;%1&quot; could not be written: %2.<byte value="xd"/>
No file was written; an earlier file of that name is as it was. Choose a folder you may write to, with room to spare.</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>
The CSV file &quot;%2&quot; was not written.</source>
        <translation>%1<byte value="xd"/>
The CSV file &quot;%2&quot; was not written.</translation>
    </message>
    <message>
        <source>There is no group %1 in the records %2.</source>
        <translation>There is no group %1 in the records %2.</translation>
    </message>
    <message>
        <source>The group numbers are used up: the records %1 has no free number above %2 for the group %3.<byte value="xd"/>
Nothing was stored.</source>
        <translation>The group numbers are used up: the records %1 has no free number above %2 for the group %3.<byte value="xd"/>
Nothing was stored.</translation>
    </message>
    <message>
        <source>Importing the groups failed</source>
        <translation>Importing the groups failed</translation>
    </message>
    <message>
        <source>None of them was stored</source>
        <translation>None of them was stored</translation>
    </message>
    <message>
        <source>The inspection record of group %1 could not be stored</source>
        <translation>The inspection record of group %1 could not be stored</translation>
    </message>
    <message>
        <source>The stored record is as it was</source>
        <translation>The stored record is as it was</translation>
    </message>
    <message>
        <source>standard</source>
        <translation>standard</translation>
    </message>
    <message>
        <source>nominal thickness (NDFT)</source>
        <translation>nominal thickness (NDFT)</translation>
    </message>
    <message>
        <source>maximum thickness</source>
        <translation>maximum thickness</translation>
    </message>
    <message>
        <source>minimum thickness</source>
        <translation>minimum thickness</translation>
    </message>
    <message>
        <source>roughness correction</source>
        <translation>roughness correction</translation>
    </message>
    <message>
        <source>correction value</source>
        <translation>correction value</translation>
    </message>
    <message>
        <source>area</source>
        <translation>area</translation>
    </message>
    <message>
        <source>readings per spot</source>
        <translation>readings per spot</translation>
    </message>
    <message>
        <source>lowest spot percentage</source>
        <translation>lowest spot percentage</translation>
    </message>
    <message>
        <source>highest spot percentage</source>
        <translation>highest spot percentage</translation>
    </message>
    <message>
        <source>structure</source>
        <translation>structure</translation>
    </message>
    <message>
        <source>coat</source>
        <translation>coat</translation>
    </message>
    <message>
        <source>inspector</source>
        <translation>inspector</translation>
    </message>
    <message>
        <source>gauge serial number</source>
        <translation>gauge serial number</translation>
    </message>
    <message>
        <source>probe serial number</source>
        <translation>probe serial number</translation>
    </message>
    <message>
        <source>stated foil thickness</source>
        <translation>stated foil thickness</translation>
    </message>
    <message>
        <source>measured foil thickness</source>
        <translation>measured foil thickness</translation>
    </message>
    <message>
        <source>The %1 of an inspection record holds at most %2 characters; this one has %3. Shorten it and save again.</source>
        <translation>The %1 of an inspection record holds at most %2 characters; this one has %3. Shorten it and save again.</translation>
    </message>
    <message>
        <source>The inspection record of group %1 cannot be read: its %2 (column &quot;%3&quot;) holds a value this program does not know, so the group was not read.<byte value="xd"/>
Nothing was changed; correct the record with the program that wrote it.</source>
        <translation>The inspection record of group %1 cannot be read: its %2 (column &quot;%3&quot;) holds a value this program does not know, so the group was not read.<byte value="xd"/>
Nothing was changed; correct the record with the program that wrote it.</translation>
    </message>
    <message>
        <source>The %1 of the inspection record is not a number that can be stored.<byte value="xd"/>
Nothing was stored; correct it and save again.</source>
        <translation>The %1 of the inspection record is not a number that can be stored.<byte value="xd"/>
Nothing was stored; correct it and save again.</translation>
    </message>
</context>
<context>
    <name>RecordsSchema</name>
    <message>
        <source>序号</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>探头</source>
        <translation>Sensor</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Comments</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Group %1</source>
        <translation>Group %1</translation>
    </message>
    <message>
        <source>Data Report</source>
        <translation>Data Report</translation>
    </message>
    <message>
        <source>Sensor: </source>
        <translation>Sensor: </translation>
    </message>
    <message>
        <source>Comments: </source>
        <translation>Comments: </translation>
    </message>
    <message>
        <source>Time:     Print: </source>
        <translation>Time:     Print: </translation>
    </message>
    <message>
        <source>Time: </source>
        <translation>Time: </translation>
    </message>
    <message>
        <source>    Print: </source>
        <translation>    Print: </translation>
    </message>
    <message>
        <source>The pages could not be drawn into the PDF.</source>
        <translation>The pages could not be drawn into the PDF.</translation>
    </message>
    <message>
        <source>Page: [PAGE#]  / [TOTALPAGES] </source>
        <translation>Page: [PAGE#] / [TOTALPAGES] </translation>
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
        <translation>This user is not allowed to use %1: only members of the group &quot;%2&quot; may.<byte value="xd"/>
<byte value="xd"/>
Add the user to that group, for example with<byte value="xd"/>
    sudo usermod -aG %2 %3<byte value="xd"/>
then log out and log in again (a new group counts only from the next login).</translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
Check that the cable is plugged in and that no other program uses the port, then try again.</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
Check that the cable is plugged in and that no other program uses the port, then try again.</translation>
    </message>
    <message>
        <source> (no permission)</source>
        <translation> (no permission)</translation>
    </message>
    <message>
        <source>This user is not allowed to use %1, and no group that the user should join gives access to it: only the administrator can give access.<byte value="xd"/>
<byte value="xd"/>
The administrator can add a udev rule such as<byte value="xd"/>
    KERNEL==&quot;%2&quot;, GROUP=&quot;dialout&quot;, MODE=&quot;0660&quot;<byte value="xd"/>
and add the user to the group &quot;dialout&quot;; the user then logs out and logs in again.</source>
        <translation>This user is not allowed to use %1, and no group that the user should join gives access to it: only the administrator can give access.<byte value="xd"/>
<byte value="xd"/>
The administrator can add a udev rule such as<byte value="xd"/>
    KERNEL==&quot;%2&quot;, GROUP=&quot;dialout&quot;, MODE=&quot;0660&quot;<byte value="xd"/>
and add the user to the group &quot;dialout&quot;; the user then logs out and logs in again.</translation>
    </message>
</context>
<context>
    <name>SummaryLayout</name>
    <message>
        <source>not defined</source>
        <translation>not defined</translation>
    </message>
    <message>
        <source>Readings:</source>
        <translation>Readings:</translation>
    </message>
    <message>
        <source>Mean:</source>
        <translation>Mean:</translation>
    </message>
    <message>
        <source>Standard deviation:</source>
        <translation>Standard deviation:</translation>
    </message>
    <message>
        <source>Coefficient of variation:</source>
        <translation>Coefficient of variation:</translation>
    </message>
    <message>
        <source>Minimum:</source>
        <translation>Minimum:</translation>
    </message>
    <message>
        <source>Maximum:</source>
        <translation>Maximum:</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>Range:</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>not set</translation>
    </message>
    <message>
        <source>not counted</source>
        <translation>not counted</translation>
    </message>
    <message>
        <source>Upper limit:</source>
        <translation>Upper limit:</translation>
    </message>
    <message>
        <source>Lower limit:</source>
        <translation>Lower limit:</translation>
    </message>
    <message>
        <source>Outside the limits:</source>
        <translation>Outside the limits:</translation>
    </message>
    <message>
        <source>Share outside:</source>
        <translation>Share outside:</translation>
    </message>
    <message>
        <source>Cp:</source>
        <translation>Cp:</translation>
    </message>
    <message>
        <source>Cpk:</source>
        <translation>Cpk:</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>Figures</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>Histogram</translation>
    </message>
    <message>
        <source>No readings.</source>
        <translation>No readings.</translation>
    </message>
    <message numerus="yes">
        <source>%n class(es) of %1, counted from %2; the curve is the normal distribution of the mean and standard deviation.</source>
        <translation>
            <numerusform>%n class of %1, counted from %2; the curve is the normal distribution of the mean and standard deviation.</numerusform>
            <numerusform>%n classes of %1, counted from %2; the curve is the normal distribution of the mean and standard deviation.</numerusform>
        </translation>
    </message>
    <message>
        <source>Readings outside the limits</source>
        <translation>Readings outside the limits</translation>
    </message>
    <message>
        <source>none</source>
        <translation>none</translation>
    </message>
    <message>
        <source>none: no limits are set</source>
        <translation>none: no limits are set</translation>
    </message>
    <message>
        <source>Readings outside the limits (continued)</source>
        <translation>Readings outside the limits (continued)</translation>
    </message>
</context>
<context>
    <name>SummaryReport</name>
    <message>
        <source>Summary Report</source>
        <translation>Summary Report</translation>
    </message>
</context>
<context>
    <name>ThicknessUnit</name>
    <message>
        <source> mil</source>
        <translation> mil</translation>
    </message>
</context>
<context>
    <name>quorvel::ConnectingNotice</name>
    <message>
        <source>Connecting</source>
        <translation>Connecting</translation>
    </message>
    <message>
        <source>Trying to connect the instrument via serial interface...</source>
        <translation>Trying to connect to the instrument via the serial interface...</translation>
    </message>
</context>
<context>
    <name>quorvel::EditGroupDialog</name>
    <message>
        <source>Quit</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Modify Parameters</source>
        <translation>Modify Parameters</translation>
    </message>
    <message>
        <source>Comments:</source>
        <translation>Comments:</translation>
    </message>
</context>
<context>
    <name>quorvel::FilePicker</name>
    <message>
        <source>Display Data Files</source>
        <translation>Display Data Files</translation>
    </message>
    <message>
        <source>Select File：</source>
        <translation>Select File:</translation>
    </message>
    <message>
        <source>Select a file</source>
        <translation>Select a file</translation>
    </message>
    <message>
        <source>File%1 - %2</source>
        <translation>File%1 - %2</translation>
    </message>
</context>
<context>
    <name>quorvel::GroupBrowser</name>
    <message>
        <source>Load Data</source>
        <translation>Load Data</translation>
    </message>
    <message>
        <source>Modify Parameters</source>
        <translation>Modify Parameters</translation>
    </message>
    <message>
        <source>Delete Data</source>
        <translation>Delete Data</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Data Management</source>
        <translation>Data Management</translation>
    </message>
    <message>
        <source>序号为 %1 的一组测量记录将被删除，<byte value="xd"/>
您确认吗？</source>
        <translation>The group of readings with ID %1 will be deleted.<byte value="xd"/>
Are you sure?</translation>
    </message>
    <message>
        <source>删除确认</source>
        <translation>Confirm Deletion</translation>
    </message>
    <message>
        <source>Export to CSV…</source>
        <translation>Export to CSV…</translation>
    </message>
    <message>
        <source>The groups %1 were written to &quot;%2&quot;.</source>
        <translation>The groups %1 were written to &quot;%2&quot;.</translation>
    </message>
</context>
<context>
    <name>quorvel::GroupTableModel</name>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation>Sensor</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Comments</translation>
    </message>
</context>
<context>
    <name>quorvel::HistogramView</name>
    <message>
        <source>No readings</source>
        <translation>No readings</translation>
    </message>
    <message>
        <source>LSL</source>
        <translation>LSL</translation>
    </message>
    <message>
        <source>USL</source>
        <translation>USL</translation>
    </message>
    <message>
        <source>Thickness (%1)</source>
        <translation>Thickness (%1)</translation>
    </message>
    <message>
        <source>Readings</source>
        <translation>Readings</translation>
    </message>
</context>
<context>
    <name>quorvel::InspectionDetailsForm</name>
    <message>
        <source>Inspection record</source>
        <translation>Inspection record</translation>
    </message>
    <message>
        <source>Structure or par&amp;t:</source>
        <translation>Structure or par&amp;t:</translation>
    </message>
    <message>
        <source>primer</source>
        <translation>primer</translation>
    </message>
    <message>
        <source>intermediate</source>
        <translation>intermediate</translation>
    </message>
    <message>
        <source>top</source>
        <translation>top</translation>
    </message>
    <message>
        <source>total system</source>
        <translation>total system</translation>
    </message>
    <message>
        <source>C&amp;oat:</source>
        <translation>C&amp;oat:</translation>
    </message>
    <message>
        <source>Insp&amp;ector:</source>
        <translation>Insp&amp;ector:</translation>
    </message>
    <message>
        <source>&amp;Gauge serial number:</source>
        <translation>&amp;Gauge serial number:</translation>
    </message>
    <message>
        <source>&amp;Probe serial number:</source>
        <translation>&amp;Probe serial number:</translation>
    </message>
    <message>
        <source>Reference foil, stated thic&amp;kness:</source>
        <translation>Reference foil, stated thic&amp;kness:</translation>
    </message>
    <message>
        <source>Reference foil, &amp;measured thickness:</source>
        <translation>Reference foil, &amp;measured thickness:</translation>
    </message>
</context>
<context>
    <name>quorvel::InspectionInputsForm</name>
    <message>
        <source>Standard and inputs</source>
        <translation>Standard and inputs</translation>
    </message>
    <message>
        <source>&amp;Standard:</source>
        <translation>&amp;Standard:</translation>
    </message>
    <message>
        <source>&amp;NDFT:</source>
        <translation>&amp;NDFT:</translation>
    </message>
    <message>
        <source>required</source>
        <translation>required</translation>
    </message>
    <message>
        <source>Nominal dry film thickness</source>
        <translation>Nominal dry film thickness</translation>
    </message>
    <message>
        <source>Minim&amp;um:</source>
        <translation>Minim&amp;um:</translation>
    </message>
    <message>
        <source>Ma&amp;ximum:</source>
        <translation>Ma&amp;ximum:</translation>
    </message>
    <message>
        <source>&amp;Roughness correction:</source>
        <translation>&amp;Roughness correction:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
    <message>
        <source>A value of its own</source>
        <translation>A value of its own</translation>
    </message>
    <message>
        <source>Medium, %1 µm (profile not known)</source>
        <translation>Medium, %1 µm (profile not known)</translation>
    </message>
    <message>
        <source>%1, %2 µm</source>
        <translation>%1, %2 µm</translation>
    </message>
    <message>
        <source>&amp;Correction:</source>
        <translation>&amp;Correction:</translation>
    </message>
    <message>
        <source>0 (nothing taken off)</source>
        <translation>0 (nothing taken off)</translation>
    </message>
    <message>
        <source>&amp;Area (m²):</source>
        <translation>&amp;Area (m²):</translation>
    </message>
    <message>
        <source>Rea&amp;dings per spot:</source>
        <translation>Rea&amp;dings per spot:</translation>
    </message>
    <message>
        <source>Restriction &amp;level:</source>
        <translation>Restriction &amp;level:</translation>
    </message>
    <message>
        <source>Level %1 (%2 % / %3 %)</source>
        <translation>Level %1 (%2 % / %3 %)</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Other</translation>
    </message>
    <message>
        <source> % of the minimum</source>
        <translation> % of the minimum</translation>
    </message>
    <message>
        <source> % of the maximum</source>
        <translation> % of the maximum</translation>
    </message>
    <message>
        <source>Spot &amp;band:</source>
        <translation>Spot &amp;band:</translation>
    </message>
    <message>
        <source>not given</source>
        <translation>not given</translation>
    </message>
</context>
<context>
    <name>quorvel::InspectionKeeper</name>
    <message>
        <source>Draft: stored with the readings at SAVE, and kept for the next group.</source>
        <translation>Draft: stored with the readings at SAVE, and kept for the next group.</translation>
    </message>
    <message>
        <source>Not saved with group %1: the last change could not be written.</source>
        <translation>Not saved with group %1: the last change could not be written.</translation>
    </message>
    <message>
        <source>Saved with group %1.</source>
        <translation>Saved with group %1.</translation>
    </message>
    <message>
        <source>Saved with group %1 when the entry is finished.</source>
        <translation>Saved with group %1 when the entry is finished.</translation>
    </message>
</context>
<context>
    <name>quorvel::InspectionPanel</name>
    <message>
        <source>Verdict</source>
        <translation>Verdict</translation>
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
        <translation>max</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
</context>
<context>
    <name>quorvel::LimitDialog</name>
    <message>
        <source>Set OverBound Prompt</source>
        <translation>Limit Alarm Settings</translation>
    </message>
    <message>
        <source>Set Prompt</source>
        <translation>Alarm outside the limits</translation>
    </message>
    <message>
        <source>Upper Limit:</source>
        <translation>Upper Limit:</translation>
    </message>
    <message>
        <source>Lower Limit:</source>
        <translation>Lower Limit:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>高限值不能小于低限值，请重新输入</source>
        <translation>The upper limit cannot be lower than the lower limit. Please enter them again.</translation>
    </message>
</context>
<context>
    <name>quorvel::MainWindow</name>
    <message>
        <source>These readings are already stored as group %1.</source>
        <translation>These readings are already stored as group %1.</translation>
    </message>
    <message>
        <source>Group %1 of %2</source>
        <translation>Group %1 of %2</translation>
    </message>
    <message>
        <source>Statistics…</source>
        <translation>Statistics…</translation>
    </message>
    <message>
        <source>Unsaved readings are not kept safe: %1 (journal %2).</source>
        <translation>Unsaved readings are not kept safe: %1 (journal %2).</translation>
    </message>
</context>
<context>
    <name>quorvel::OptionalNumberEdit</name>
    <message>
        <source>not given</source>
        <translation>not given</translation>
    </message>
</context>
<context>
    <name>quorvel::PortDialog</name>
    <message>
        <source>Comm Port</source>
        <translation>Comm Port</translation>
    </message>
    <message>
        <source>Please Select the Port:</source>
        <translation>Please select the port:</translation>
    </message>
</context>
<context>
    <name>quorvel::ReportPreview</name>
    <message>
        <source>Preview - %1</source>
        <translation>Preview - %1</translation>
    </message>
    <message>
        <source>  No printer is installed: the report can be exported as PDF.</source>
        <translation>  No printer is installed: the report can be exported as PDF.</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>Page Setup…</source>
        <translation>Page Setup…</translation>
    </message>
    <message>
        <source>Export PDF…</source>
        <translation>Export PDF…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom Out</translation>
    </message>
    <message>
        <source>Page Width</source>
        <translation>Page Width</translation>
    </message>
    <message>
        <source>Whole Page</source>
        <translation>Whole Page</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom In</translation>
    </message>
    <message>
        <source>Page </source>
        <translation>Page </translation>
    </message>
    <message>
        <source> of %1 </source>
        <translation> of %1 </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Printing</translation>
    </message>
    <message numerus="yes">
        <source>  Sent %n page(s) to %1.</source>
        <translation>
            <numerusform>  Sent %n page to %1.</numerusform>
            <numerusform>  Sent %n pages to %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>The report could not be printed on %1.
Check the printer and try again.</source>
        <translation>The report could not be printed on %1.
Check the printer and try again.</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Export PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
    <message>
        <source>Writing</source>
        <translation>Writing</translation>
    </message>
    <message>
        <source>  Saved %1</source>
        <translation>  Saved %1</translation>
    </message>
    <message>
        <source>The report could not be saved as %1:
%2
Choose another folder or file name and try again.</source>
        <translation>The report could not be saved as %1:
%2
Choose another folder or file name and try again.</translation>
    </message>
    <message>
        <source>Data Report.pdf</source>
        <translation>Data Report.pdf</translation>
    </message>
    <message>
        <source>Data report</source>
        <translation>Data report</translation>
    </message>
    <message>
        <source>Summary report</source>
        <translation>Summary report</translation>
    </message>
    <message>
        <source>Summary Report.pdf</source>
        <translation>Summary Report.pdf</translation>
    </message>
    <message>
        <source>Inspection report</source>
        <translation>Inspection report</translation>
    </message>
    <message>
        <source>Inspection Report.pdf</source>
        <translation>Inspection Report.pdf</translation>
    </message>
</context>
<context>
    <name>quorvel::SaveGroupDialog</name>
    <message>
        <source>Quit</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Save Data</source>
        <translation>Save Data</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Comments</translation>
    </message>
</context>
<context>
    <name>quorvel::SingleInstance</name>
    <message>
        <source>Quorvel is already running but did not answer in time. Try again, or close it and start again.</source>
        <translation>Quorvel is already running but did not answer in time. Try again, or close it and start again.</translation>
    </message>
    <message>
        <source>Quorvel is already running but did not answer in time, so its port dialog may not offer %1. Try again, or close it and start again.</source>
        <translation>Quorvel is already running but did not answer in time, so its port dialog may not offer %1. Try again, or close it and start again.</translation>
    </message>
    <message>
        <source>Quorvel is already running; its port dialog now offers %1.</source>
        <translation>Quorvel is already running; its port dialog now offers %1.</translation>
    </message>
</context>
<context>
    <name>quorvel::StatisticsWindow</name>
    <message>
        <source>Group %1</source>
        <translation>Group %1</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Current group</source>
        <translation>Current group</translation>
    </message>
    <message>
        <source>Number:</source>
        <translation>Number:</translation>
    </message>
    <message>
        <source>Average:</source>
        <translation>Average:</translation>
    </message>
    <message>
        <source>StdDev:</source>
        <translation>StdDev:</translation>
    </message>
    <message>
        <source>Minimum:</source>
        <translation>Minimum:</translation>
    </message>
    <message>
        <source>Maximum:</source>
        <translation>Maximum:</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>Range:</translation>
    </message>
    <message>
        <source>Coefficient of variation:</source>
        <translation>Coefficient of variation:</translation>
    </message>
    <message>
        <source>Outside the limits:</source>
        <translation>Outside the limits:</translation>
    </message>
    <message>
        <source>Process capability Cp:</source>
        <translation>Process capability Cp:</translation>
    </message>
    <message>
        <source>Process capability Cpk:</source>
        <translation>Process capability Cpk:</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Units</translation>
    </message>
    <message>
        <source>Micrometres (%1)</source>
        <translation>Micrometres (%1)</translation>
    </message>
    <message>
        <source>Mils (%1)</source>
        <translation>Mils (%1)</translation>
    </message>
    <message>
        <source>Nominal thickness and tolerance</source>
        <translation>Nominal thickness and tolerance</translation>
    </message>
    <message>
        <source>Set limits</source>
        <translation>Set limits</translation>
    </message>
    <message>
        <source>Nominal:</source>
        <translation>Nominal:</translation>
    </message>
    <message>
        <source>Tolerance (±):</source>
        <translation>Tolerance (±):</translation>
    </message>
    <message>
        <source>Limits %1 to %2</source>
        <translation>Limits %1 to %2</translation>
    </message>
    <message>
        <source>%1, marking on</source>
        <translation>%1, marking on</translation>
    </message>
    <message>
        <source>%1, marking off</source>
        <translation>%1, marking off</translation>
    </message>
    <message>
        <source>&amp;Figures</source>
        <translation>&amp;Figures</translation>
    </message>
    <message>
        <source>&amp;Inspection</source>
        <translation>&amp;Inspection</translation>
    </message>
</context>
<context>
    <name>quorvel::VerdictView</name>
    <message>
        <source>No standard chosen</source>
        <translation>No standard chosen</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Each reading less %1 for the roughness of the surface.</source>
        <translation>Each reading less %1 for the roughness of the surface.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>✓ Met:</source>
        <translation>✓ Met:</translation>
    </message>
    <message>
        <source>✗ Not met:</source>
        <translation>✗ Not met:</translation>
    </message>
    <message>
        <source>Spot %1 (readings %2 to %3): %4; mean %5</source>
        <translation>Spot %1 (readings %2 to %3): %4; mean %5</translation>
    </message>
    <message>
        <source>Reading %1: %2</source>
        <translation>Reading %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>… and %n more</source>
        <translation>
            <numerusform>… and %n more</numerusform>
            <numerusform>… and %n more</numerusform>
        </translation>
    </message>
    <message>
        <source>Breaking a clause: none</source>
        <translation>Breaking a clause: none</translation>
    </message>
    <message numerus="yes">
        <source>Breaking a clause: %n spot(s)</source>
        <translation>
            <numerusform>Breaking a clause: %n spot</numerusform>
            <numerusform>Breaking a clause: %n spots</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Breaking a clause: %n reading(s)</source>
        <translation>
            <numerusform>Breaking a clause: %n reading</numerusform>
            <numerusform>Breaking a clause: %n readings</numerusform>
        </translation>
    </message>
</context>
</TS>

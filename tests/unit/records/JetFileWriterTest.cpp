// The Jet 4 files our test writer makes must read back, row for row, through
// tools that know the format on their own: the mdbtools command-line tools and
// the libmdb library the importer uses.

#include "JetFileWriter.h"
#include "OldRecordsFixtures.h"

#include <QDateTime>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#ifdef QUORVEL_HAVE_LIBMDB
#include <mdbtools.h>
#endif

#include <optional>
#include <ostream>
#include <vector>

using namespace quorvel::test;

namespace quorvel::test {
void PrintTo(const OldRecordsFixture& f, std::ostream* os) { *os << f.name; }
} // namespace quorvel::test

namespace {

const char kMissingTools[] =
    "the mdbtools command-line tools are missing; scripts/install-deps.sh --tests installs them";
const QString kDateFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");
const char kToolDateFormat[] = "%Y-%m-%d %H:%M:%S";

using Cell = std::optional<QString>;   // nullopt is NULL
using Rows = std::vector<std::vector<Cell>>;

// A table of text over 472 pages apart: too far apart for a map inside a row,
// so the writer must point to bitmap pages instead.
std::vector<JetTable> wideRows()
{
    JetTable t{QStringLiteral("wide"),
               {{QStringLiteral("Id"), JetType::Long},
                {QStringLiteral("Note"), JetType::Text, 255},
                {QStringLiteral("Weight"), JetType::Single}},
               {}};
    const QString note = QString(255, QChar(0x6d82));
    for (int i = 0; i < 3600; ++i)
        t.rows.push_back({i, note, i / 4.0});
    return {t};
}

std::vector<OldRecordsFixture> allFixtures()
{
    std::vector<OldRecordsFixture> all = oldRecordsFixtures();
    all.push_back({"WideRowsOnBitmapPages", wideRows});
    return all;
}

// Runs a tool; true only if it ran, succeeded and had nothing to warn about.
bool run(const QString& program, const QStringList& args, QString* out)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForStarted(10000)) {
        ADD_FAILURE() << program.toStdString() << ": " << kMissingTools;
        return false;
    }
    p.waitForFinished(120000);
    *out = QString::fromUtf8(p.readAllStandardOutput());
    const QByteArray warnings = p.readAllStandardError();
    EXPECT_TRUE(warnings.isEmpty()) << program.toStdString() << ": " << warnings.toStdString();
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0 && warnings.isEmpty();
}

QString schemaType(const JetColumn& c)
{
    switch (c.type) {
    case JetType::Byte: return QStringLiteral("Byte");
    case JetType::Long: return QStringLiteral("Long Integer");
    case JetType::Single: return QStringLiteral("Single");
    case JetType::Double: return QStringLiteral("Double");
    case JetType::DateTime: return QStringLiteral("DateTime");
    case JetType::Text: return QStringLiteral("Text (%1)").arg(c.textLength);
    }
    return {};
}

// One line of mdb-export's CSV: text in double quotes (doubled inside), NULL
// written as the bare word NULL.
std::vector<Cell> splitCsv(const QString& line)
{
    std::vector<Cell> cells;
    QString cell;
    bool quoted = false, wasQuoted = false;
    for (int i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (quoted) {
            if (c == u'"' && i + 1 < line.size() && line[i + 1] == u'"') {
                cell += c;
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else {
                cell += c;
            }
        } else if (c == u'"') {
            quoted = wasQuoted = true;
        } else if (c == u',') {
            cells.push_back(!wasQuoted && cell == QLatin1String("NULL") ? Cell() : Cell(cell));
            cell.clear();
            wasQuoted = false;
        } else {
            cell += c;
        }
    }
    cells.push_back(!wasQuoted && cell == QLatin1String("NULL") ? Cell() : Cell(cell));
    return cells;
}

void expectCell(const JetColumn& column, const QVariant& written, const Cell& read, const std::string& where)
{
    SCOPED_TRACE(where + " column " + column.name.toStdString());
    if (written.isNull()) {
        EXPECT_FALSE(read.has_value()) << "read " << read->toStdString() << " for NULL";
        return;
    }
    ASSERT_TRUE(read.has_value()) << "read NULL";
    switch (column.type) {
    case JetType::Byte:
    case JetType::Long:
        EXPECT_EQ(*read, QString::number(written.toInt()));
        break;
    case JetType::Single:
    case JetType::Double: {
        bool ok = false;
        const double value = read->toDouble(&ok);
        ASSERT_TRUE(ok) << read->toStdString();
        if (column.type == JetType::Single)
            EXPECT_FLOAT_EQ(float(value), float(written.toDouble()));
        else
            EXPECT_DOUBLE_EQ(value, written.toDouble());
        break;
    }
    case JetType::DateTime:
        EXPECT_EQ(*read, written.toDateTime().toString(kDateFormat));
        break;
    case JetType::Text:
        EXPECT_EQ(*read, written.toString());
        break;
    }
}

void expectRows(const JetTable& table, const Rows& read, const char* reader)
{
    ASSERT_EQ(read.size(), table.rows.size()) << reader << " table " << table.name.toStdString();
    for (size_t r = 0; r < read.size(); ++r) {
        ASSERT_EQ(read[r].size(), table.columns.size()) << reader << " row " << r;
        for (size_t c = 0; c < table.columns.size(); ++c) {
            expectCell(table.columns[c], table.rows[r][c], read[r][c],
                       std::string(reader) + " " + table.name.toStdString() + " row " + std::to_string(r));
        }
        if (::testing::Test::HasFailure())
            return;   // one broken row is enough to see what is wrong
    }
}

#ifdef QUORVEL_HAVE_LIBMDB
// Reads a table the way the importer does: catalog, definition, bound columns.
bool readWithLibmdb(const QString& path, const QString& name, Rows* rows, QString* why)
{
    MdbHandle* mdb = mdb_open(QFile::encodeName(path).constData(), MDB_NOFLAGS);
    if (!mdb) {
        *why = QStringLiteral("mdb_open failed");
        return false;
    }
    mdb_set_date_fmt(mdb, kToolDateFormat);
    bool found = false;
    if (mdb_read_catalog(mdb, MDB_TABLE)) {
        for (unsigned i = 0; i < mdb->num_catalog && !found; ++i) {
            auto* entry = static_cast<MdbCatalogEntry*>(g_ptr_array_index(mdb->catalog, i));
            if (QString::fromUtf8(entry->object_name) != name)
                continue;
            found = true;
            MdbTableDef* table = mdb_read_table(entry);
            if (!table) {
                *why = QStringLiteral("mdb_read_table failed");
                break;
            }
            mdb_read_columns(table);
            const int n = int(table->num_cols);
            std::vector<std::vector<char>> values(n, std::vector<char>(MDB_BIND_SIZE));
            std::vector<int> lengths(n);
            for (int c = 0; c < n; ++c)
                mdb_bind_column(table, c + 1, values[c].data(), &lengths[c]);
            mdb_rewind_table(table);
            while (mdb_fetch_row(table)) {
                std::vector<Cell> row;
                for (int c = 0; c < n; ++c) {
                    // libmdb reports NULL (and empty text) as a value of length 0.
                    row.push_back(lengths[c] == 0 ? Cell() : Cell(QString::fromUtf8(values[c].data(), lengths[c])));
                }
                rows->push_back(std::move(row));
            }
            mdb_free_tabledef(table);
        }
    }
    mdb_close(mdb);
    if (!found)
        *why = QStringLiteral("%1 is not in the catalog").arg(name);
    return found && why->isEmpty();
}
#endif

class JetFileWriterTest : public ::testing::TestWithParam<OldRecordsFixture> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        tables = GetParam().build();
        path = dir.filePath(QStringLiteral("records.mdb"));
        QString why;
        ASSERT_TRUE(writeJet4File(path, tables, &why)) << why.toStdString();
    }

    QTemporaryDir dir;
    std::vector<JetTable> tables;
    QString path;
};

TEST_P(JetFileWriterTest, ToolsListTheTablesAndTheirColumns)
{
    QString out;
    ASSERT_TRUE(run(QStringLiteral("mdb-ver"), {path}, &out));
    EXPECT_EQ(out.trimmed(), QStringLiteral("JET4"));

    ASSERT_TRUE(run(QStringLiteral("mdb-tables"), {QStringLiteral("-1"), path}, &out));
    QStringList expected;
    for (const JetTable& t : tables)
        expected << t.name;
    EXPECT_EQ(out.split(u'\n', Qt::SkipEmptyParts), expected);

    ASSERT_TRUE(run(QStringLiteral("mdb-schema"), {path}, &out));
    for (const JetTable& t : tables) {
        const int start = out.indexOf(QStringLiteral("CREATE TABLE [%1]").arg(t.name));
        ASSERT_GE(start, 0) << out.toStdString();
        const QString block = out.mid(start, out.indexOf(u';', start) - start);
        QStringList columns;
        static const QRegularExpression line(QStringLiteral("^\\s*\\[(\\w+)\\]\\t+(.+?),?\\s*$"),
                                             QRegularExpression::MultilineOption);
        for (auto it = line.globalMatch(block); it.hasNext();) {
            const auto m = it.next();
            columns << m.captured(1) + u' ' + m.captured(2);
        }
        QStringList wanted;
        for (const JetColumn& c : t.columns)
            wanted << c.name + u' ' + schemaType(c);
        EXPECT_EQ(columns, wanted) << block.toStdString();
    }
}

TEST_P(JetFileWriterTest, ExportGivesBackTheRowsAsWritten)
{
    for (const JetTable& t : tables) {
        QString out;
        ASSERT_TRUE(run(QStringLiteral("mdb-export"),
                        {QStringLiteral("-0"), QStringLiteral("NULL"), QStringLiteral("-T"),
                         QString::fromLatin1(kToolDateFormat), path, t.name},
                        &out))
           ;
        QStringList lines = out.split(u'\n', Qt::SkipEmptyParts);
        ASSERT_FALSE(lines.isEmpty());
        QStringList header;
        for (const JetColumn& c : t.columns)
            header << c.name;
        EXPECT_EQ(lines.takeFirst(), header.join(u','));
        Rows rows;
        for (const QString& l : lines)
            rows.push_back(splitCsv(l));
        expectRows(t, rows, "mdb-export");
    }
}

TEST_P(JetFileWriterTest, LibmdbReadsTheRowsAsWritten)
{
#ifdef QUORVEL_HAVE_LIBMDB
    for (const JetTable& t : tables) {
        Rows rows;
        QString why;
        ASSERT_TRUE(readWithLibmdb(path, t.name, &rows, &why)) << why.toStdString();
        expectRows(t, rows, "libmdb");
    }
#else
    FAIL() << "libmdb (mdbtools-dev) was not found when building; scripts/install-deps.sh --tests installs it";
#endif
}

INSTANTIATE_TEST_SUITE_P(Fixtures, JetFileWriterTest, ::testing::ValuesIn(allFixtures()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(JetFileWriter, BigTablesGetTheirUsageMapOnBitmapPages)
{
    // Only a table spread over more pages than a row map covers needs them.
    QTemporaryDir dir;
    const auto countBitmapPages = [&](const std::vector<JetTable>& tables) {
        const QString path = dir.filePath(QStringLiteral("t.mdb"));
        QString why;
        EXPECT_TRUE(writeJet4File(path, tables, &why)) << why.toStdString();
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        int count = 0;
        for (qsizetype at = 0; at < bytes.size(); at += 4096)
            count += bytes[at] == 0x05 ? 1 : 0;
        return count;
    };
    EXPECT_EQ(countBitmapPages(wideRows()), 1);
    EXPECT_EQ(countBitmapPages(manyReadingsOldRecords()), 0);
}

TEST(JetFileWriter, RefusesValuesThatDoNotFitTheirColumn)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("t.mdb"));
    const auto refuses = [&](JetColumn column, QVariant value) {
        QString why;
        const bool ok = writeJet4File(path, {JetTable{QStringLiteral("t"), {column}, {{value}}}}, &why);
        return !ok && !why.isEmpty();
    };
    EXPECT_TRUE(refuses({QStringLiteral("b"), JetType::Byte}, 256));
    EXPECT_TRUE(refuses({QStringLiteral("s"), JetType::Text, 3}, QStringLiteral("four")));
    EXPECT_TRUE(refuses({QStringLiteral("d"), JetType::DateTime}, QStringLiteral("soon")));
    EXPECT_FALSE(refuses({QStringLiteral("s"), JetType::Text, 4}, QStringLiteral("four")));

    JetTable tooWide{QStringLiteral("t"), {}, {{}}};   // nine texts of 510 bytes: over a page
    for (int i = 0; i < 9; ++i) {
        tooWide.columns.push_back({QStringLiteral("c%1").arg(i), JetType::Text, 255});
        tooWide.rows[0].push_back(QString(255, QChar(0x6d82)));
    }
    QString why;
    EXPECT_FALSE(writeJet4File(path, {tooWide}, &why));
    EXPECT_FALSE(why.isEmpty());
}

} // namespace

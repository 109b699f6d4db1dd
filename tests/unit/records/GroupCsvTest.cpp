// Groups written as CSV: quoting, the formula guard, the number format, the
// header, the inspection record on its group's rows, several stored groups in one file, and that a failed export
// leaves no file and an earlier file as it was.

#include "AsUnprivilegedUser.h"
#include "StoreFixture.h"

#include "records/GroupCsv.h"
#include "records/GroupCsvFile.h"
#include "records/RecordsStore.h"
#include "records/ui/StoreMessages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

#include <cerrno>
#include <csignal>
#include <sys/resource.h>

using namespace quorvel;
using quorvel::test::rawSql;
using Engine = DatabaseConfig::Engine;

namespace {

const QByteArray kBom("\xEF\xBB\xBF");
const QByteArray kHeader = kBom + QByteArray("Group,Time,Probe type,Comment,Index,Reading (\xC2\xB5m),"
                                             "Standard,NDFT (\xC2\xB5m),Maximum (\xC2\xB5m),Minimum (\xC2\xB5m),"
                                             "Correction,Correction (\xC2\xB5m),Area (m\xC2\xB2),Readings per spot,"
                                             "Spot low (%),Spot high (%),Structure,Coat,Inspector,Gauge serial,"
                                             "Probe serial,Foil stated (\xC2\xB5m),Foil measured (\xC2\xB5m)\r\n");
// The inspection columns of a group without a record.
const QByteArray kNoRecord(17, ',');

// Every field given, numbers that are not exact in binary among them.
InspectionRecord fullRecord()
{
    InspectionRecord r;
    r.inputs.standard = InspectionStandard::Iso19840;
    r.inputs.nominal = 125.0;
    r.inputs.maximum = 1.0 / 3.0;
    r.inputs.minimum = 0.1;
    r.inputs.correction = {RoughnessProfile::Value, 12.5};
    r.inputs.area = 2500.75;
    r.inputs.spotSize = 5;
    r.inputs.spotLowPercent = 75;
    r.inputs.spotHighPercent = 130;
    r.structure = QStringLiteral("Hold 3, port side");
    r.coat = QStringLiteral("=primer");
    r.inspector = QStringLiteral("\u5f20\u4e09");
    r.gaugeSerial = QStringLiteral("-G 42");
    r.probeSerial = QStringLiteral("P\"7\"");
    r.foilStated = 250.0;
    r.foilMeasured = 1e-7;
    return r;
}

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

struct TextCase {
    const char* name;
    QString text;
    QByteArray field;
};

TEST(GroupCsvTest, shouldQuoteAndGuardTextFields)
{
    const TextCase cases[] = {
        {"plain", QStringLiteral("left edge"), "left edge"},
        {"empty", QString(), ""},
        {"quote", QStringLiteral("6\" pipe"), "\"6\"\" pipe\""},
        {"comma", QStringLiteral("a,b"), "\"a,b\""},
        {"CR", QStringLiteral("a\rb"), "\"a\rb\""},
        {"LF", QStringLiteral("a\nb"), "\"a\nb\""},
        {"CRLF", QStringLiteral("a\r\nb"), "\"a\r\nb\""},
        {"equals", QStringLiteral("=1+2"), "\"'=1+2\""},
        {"plus", QStringLiteral("+49 line"), "\"'+49 line\""},
        {"minus", QStringLiteral("-2 edge"), "\"'-2 edge\""},
        {"at", QStringLiteral("@SUM(A1)"), "\"'@SUM(A1)\""},
        {"tab", QStringLiteral("\tx"), "\"'\tx\""},
        {"leading CR", QStringLiteral("\rx"), "\"'\rx\""},
        {"formula with quote", QStringLiteral("=\"a\""), "\"'=\"\"a\"\"\""},
        {"sign inside", QStringLiteral("a=b-c"), "a=b-c"},
        {"Chinese", QStringLiteral("\u5de6\u4fa7\u8fb9\u7f18"), QByteArray("\xE5\xB7\xA6\xE4\xBE\xA7\xE8\xBE\xB9\xE7\xBC\x98")},
        {"micro sign", QStringLiteral("5 \u00B5m"), QByteArray("5 \xC2\xB5m")},
    };
    for (const TextCase& c : cases)
        EXPECT_EQ(csv::textField(c.text), c.field) << c.name;
}

TEST(GroupCsvTest, shouldWriteReadingsWithTwoDecimalsAsStored)
{
    const struct {
        float value;
        QByteArray text;
    } cases[] = {
        {12.3f, "12.30"},
        {0.0f, "0.00"},
        {7.0f, "7.00"},
        {1234.567f, "1234.57"},
        {0.125f, "0.12"},     // exact in binary: to even, as "%.2f" stores it
        {-3.0f, "-3.00"},     // a number, never guarded as a formula
        {99999.99f, "99999.99"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(csv::readingField(c.value), c.text) << c.value;
    // Whatever the value, the text is the one the store writes.
    for (float v : {0.005f, 0.015f, 2.675f, 1.005f, 10.045f})
        EXPECT_EQ(csv::readingField(v).toDouble(), storedReading(v)) << v;
}

TEST(GroupCsvTest, shouldStartWithTheByteOrderMarkAndTheColumnNames)
{
    EXPECT_EQ(csv::header(), kHeader);
}

TEST(GroupCsvTest, shouldWriteOneRowPerReadingAndOneRowForAGroupWithoutReadings)
{
    CsvGroup g;
    g.gid = 7;
    g.time = QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7));
    g.probe = 3;
    g.comment = QStringLiteral("=cmd");
    g.readings = {12.3f, 4.0f};
    QByteArray out;
    csv::appendRows(g, &out);
    EXPECT_EQ(out, "7,2026-03-04T05:06:07,MB,\"'=cmd\",1,12.30" + kNoRecord + "\r\n"
                   "7,2026-03-04T05:06:07,MB,\"'=cmd\",2,4.00" + kNoRecord + "\r\n");

    CsvGroup unsaved;   // never saved: no number, no time, probe outside the list
    unsaved.probe = 11;
    out.clear();
    csv::appendRows(unsaved, &out);
    EXPECT_EQ(out, ",,,,," + kNoRecord + "\r\n");
}

// The record follows on every row of its group; a field not given stays
// empty, texts are guarded as the comment is, numbers are written as given.
TEST(GroupCsvTest, shouldRepeatTheInspectionRecordOnEveryRowOfItsGroup)
{
    InspectionRecord standardOnly;
    standardOnly.inputs.standard = InspectionStandard::SspcPa2;
    InspectionRecord gradeOnly;
    gradeOnly.inputs.correction = {RoughnessProfile::Medium, 0.0};
    gradeOnly.foilStated = 0.0;
    const struct {
        const char* name;
        std::optional<InspectionRecord> record;
        QByteArray fields;
    } cases[] = {
        {"no record", std::nullopt, kNoRecord},
        {"every field", fullRecord(),
         ",iso19840,125,0.3333333333333333,0.1,value,12.5,2500.75,5,75,130,\"Hold 3, port side\",\"'=primer\","
         "\xE5\xBC\xA0\xE4\xB8\x89,\"'-G 42\",\"P\"\"7\"\"\",250,1e-07"},
        {"standard only", standardOnly, ",sspc-pa2,,,,,,,3,80,120,,,,,,,"},
        {"a grade, no standard", gradeOnly, ",,,,,medium,,,3,80,120,,,,,,0,"},
    };
    for (const auto& c : cases) {
        CsvGroup g;
        g.gid = 4;
        g.readings = {1.0f, 2.0f};
        g.inspection = c.record;
        QByteArray out;
        csv::appendRows(g, &out);
        EXPECT_EQ(out, "4,,,,1,1.00" + c.fields + "\r\n4,,,,2,2.00" + c.fields + "\r\n") << c.name;
        g.readings.clear();
        out.clear();
        csv::appendRows(g, &out);
        EXPECT_EQ(out, "4,,,,," + c.fields + "\r\n") << c.name;
    }
}

struct SizeLimit {
    const char* name;
    rlim_t bytes;   // how large a file this process may make
};

// A disk that fills while the file is written: the message gives the system's
// reason, never "Unknown error", and no part of the file is left behind.
TEST(GroupCsvFileLimitTest, shouldGiveTheSystemsReasonWhenTheFileCannotGrow)
{
    const SizeLimit cases[] = {{"within the first part", 100}, {"after several parts", 50000}};
    CsvGroup g;
    g.gid = 1;
    g.readings.assign(20000, 12.5f);
    const QString reason = qt_error_string(EFBIG);
    for (const SizeLimit& c : cases) {
        QTemporaryDir out;
        const QString target = out.filePath(QStringLiteral("groups.csv"));
        {
            QFile earlier(target);
            ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
            earlier.write("earlier");
        }
        rlimit saved {};
        ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
        rlimit small = saved;
        small.rlim_cur = c.bytes;
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
        const CsvOutcome o = writeGroupCsv(g, target);
        ::setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, oldHandler);
        EXPECT_EQ(o.fault, CsvOutcome::Fault::CannotWrite) << c.name;
        EXPECT_TRUE(csvFileMessage(o).contains(reason)) << c.name << ": " << csvFileMessage(o).toStdString();
        EXPECT_FALSE(csvFileMessage(o).contains(QStringLiteral("Unknown error"))) << c.name;
        EXPECT_EQ(readAll(target), "earlier") << c.name;
        EXPECT_EQ(QDir(out.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("groups.csv")})
            << c.name;
    }
}

class GroupCsvFileTest : public test::StoreOnEachEngineTest {
protected:
    void SetUp() override
    {
        test::StoreOnEachEngineTest::SetUp();
        target = out.filePath(QStringLiteral("groups.csv"));
    }

    int save(const QDateTime& time, int probeType, const QString& comment, const std::vector<float>& readings)
    {
        return test::saveOrFail(*store, time, probeType, comment, readings);
    }

    void writeEarlierFile()
    {
        QFile f(target);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("earlier");
    }

    QTemporaryDir out;
    QString target;
};

TEST_P(GroupCsvFileTest, shouldWriteTheGroupsInTheOrderAsked)
{
    save(QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5)), 1, QStringLiteral("first, left"), {1.5f, 2.25f});
    save(QDateTime(QDate(2026, 2, 3), QTime(4, 5, 6)), 10, QStringLiteral("\u53f3"), {0.005f});

    const CsvOutcome o = writeStoredGroupsCsv(*store, {2, 1}, target);
    ASSERT_TRUE(o.ok()) << csvFileMessage(o).toStdString();
    EXPECT_EQ(readAll(target), kHeader
                                   + "2,2026-02-03T04:05:06,MC,\xE5\x8F\xB3,1,0.00" + kNoRecord   // 0.005 is stored as 0.00
                                   + "\r\n1,2026-01-02T03:04:05,KA7,\"first, left\",1,1.50" + kNoRecord
                                   + "\r\n1,2026-01-02T03:04:05,KA7,\"first, left\",2,2.25" + kNoRecord + "\r\n");
    EXPECT_EQ(QDir(out.path()).entryList(QDir::Files), QStringList{QStringLiteral("groups.csv")});
}

TEST_P(GroupCsvFileTest, shouldWriteEveryReadingOfAGroupLargerThanALoadHolds)
{
    const int gid = save(QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5)), 1, QString(), {1.0f});
    store->close();
    // Another program may have stored more readings than a group can hold.
    QString why;
    ASSERT_TRUE(rawSql(scratch.config(),
                       QStringLiteral("INSERT INTO \"data\" (\"GID\", \"DID\", \"Data\") "
                                      "WITH RECURSIVE n(i) AS (SELECT 2 UNION ALL SELECT i + 1 FROM n WHERE i < 65540) "
                                      "SELECT %1, i, 2.5 FROM n").arg(gid), &why))
        << why.toStdString();
    ASSERT_TRUE(openStore(*store, &why)) << why.toStdString();

    ASSERT_TRUE(writeStoredGroupsCsv(*store, {gid}, target).ok());
    const QList<QByteArray> lines = readAll(target).split('\n');
    ASSERT_EQ(lines.size(), 1 + 65540 + 1);   // header, readings, nothing after the last CRLF
    EXPECT_EQ(lines[65540], "1,2026-01-02T03:04:05,KA7,,65540,2.50" + kNoRecord + "\r");
}

// A stored group's record goes into the export from the database, on each
// row of its group only.
TEST_P(GroupCsvFileTest, shouldExportTheStoredRecordWithItsGroup)
{
    const std::vector<float> readings = {1.5f, 2.5f};
    GroupToSave withRecord{readings, QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5)), 1, QString()};
    withRecord.inspection = fullRecord();
    ASSERT_TRUE(store->saveGroup(withRecord).ok());
    save(QDateTime(QDate(2026, 1, 2), QTime(3, 4, 6)), 1, QString(), {3.0f});

    ASSERT_TRUE(writeStoredGroupsCsv(*store, {1, 2}, target).ok());
    const QList<QByteArray> lines = readAll(target).split('\n');
    ASSERT_EQ(lines.size(), 1 + 3 + 1);
    const QByteArray record = ",iso19840,125,0.3333333333333333,0.1,value,12.5,2500.75,5,75,130,\"Hold 3, port side\","
                              "\"'=primer\",\xE5\xBC\xA0\xE4\xB8\x89,\"'-G 42\",\"P\"\"7\"\"\",250,1e-07\r";
    EXPECT_EQ(lines[1], "1,2026-01-02T03:04:05,KA7,,1,1.50" + record);
    EXPECT_EQ(lines[2], "1,2026-01-02T03:04:05,KA7,,2,2.50" + record);
    EXPECT_EQ(lines[3], "2,2026-01-02T03:04:06,KA7,,1,3.00" + kNoRecord + "\r");
}

TEST_P(GroupCsvFileTest, shouldLeaveAnEarlierFileWhenAGroupIsMissing)
{
    save(QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5)), 1, QString(), {1.0f});
    writeEarlierFile();

    const CsvOutcome o = writeStoredGroupsCsv(*store, {1, 99}, target);
    EXPECT_EQ(o.fault, CsvOutcome::Fault::NoSuchGroup);
    EXPECT_EQ(o.missingGid, 99);
    EXPECT_EQ(o.storeError.kind, StoreErrorKind::NoSuchGroup);
    const QString message = csvMessage(o, target, scratch.config());
    EXPECT_TRUE(message.contains(QStringLiteral("There is no group 99"))) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("groups.csv\" was not written"))) << message.toStdString();
    EXPECT_EQ(readAll(target), "earlier");
    EXPECT_EQ(QDir(out.path()).entryList(QDir::Files), QStringList{QStringLiteral("groups.csv")});
}

TEST_P(GroupCsvFileTest, shouldSayWhyWhenTheDatabaseIsClosed)
{
    store->close();
    const CsvOutcome o = writeStoredGroupsCsv(*store, {1}, target);
    EXPECT_EQ(o.fault, CsvOutcome::Fault::Database);
    EXPECT_TRUE(csvMessage(o, target, scratch.config()).startsWith(QStringLiteral("The records database is not open.")));
    EXPECT_FALSE(QFileInfo::exists(target));
}

TEST_P(GroupCsvFileTest, shouldLeaveNoFileAndTheEarlierOneInAFolderThatCannotBeWritten)
{
    writeEarlierFile();
    ASSERT_TRUE(QFile::setPermissions(out.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                                      | QFileDevice::ReadOther | QFileDevice::ExeOther));
    CsvGroup g;
    g.readings = {1.0f};
    EXPECT_TRUE(test::holdsAsUnprivilegedUser([&] {
        const CsvOutcome o = writeGroupCsv(g, target);
        return o.fault == CsvOutcome::Fault::CannotWrite && csvFileMessage(o).contains(QStringLiteral("groups.csv"));
    }));
    EXPECT_EQ(readAll(target), "earlier");
    EXPECT_EQ(QDir(out.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("groups.csv")});
}

TEST_P(GroupCsvFileTest, shouldRefuseAPathWhoseFolderIsAFile)
{
    CsvGroup g;
    const CsvOutcome o = writeGroupCsv(g, target + QStringLiteral("/inside.csv"));
    EXPECT_EQ(o.fault, CsvOutcome::Fault::CannotWrite);
    EXPECT_FALSE(csvFileMessage(o).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Engines, GroupCsvFileTest, ::testing::Values(Engine::SQLite, Engine::PostgreSQL),
                         test::engineName);

} // namespace

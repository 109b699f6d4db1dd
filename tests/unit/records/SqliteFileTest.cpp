// What opening a records file on SQLite says about files that are missing,
// foreign, malformed, damaged, empty, no files at all or in use; that it
// changes none of them; and what --init-database makes.

#include "SaveChildProcess.h"
#include "StoreFixture.h"

#include "records/ui/SchemaMessages.h"
#include "records/RecordsStore.h"
#include "records/SqliteFileCheck.h"
#include "records/access/JetFileHeader.h"
#include "records/access/OldRecordsReader.h"
#include "records/ui/StoreMessages.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <vector>

using namespace quorvel;
using quorvel::test::rawSql;

namespace {

// Each test gets a fresh temporary folder in dir; every file a case names lives there and is
// removed with it when the fixture is destroyed.
class SqliteFileTest : public ::testing::Test {
protected:
    // Only file is set, to a path in the test's folder; nothing is created at that path.
    DatabaseConfig configFor(const QString& name)
    {
        DatabaseConfig c;
        c.file = dir.filePath(name);
        return c;
    }
    void writeFile(const QString& name, const QByteArray& bytes)
    {
        QFile f(dir.filePath(name));
        // ASSERT in a void helper only returns from the helper, so the calling test carries on
        // with whatever was or was not written.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // A records file holding one group of `readings` readings.
    DatabaseConfig fileWithOneGroup(const QString& name, int readings)
    {
        const DatabaseConfig c = configFor(name);
        QString why;
        // EXPECT rather than ASSERT, since the helper returns a value; a failed step is reported
        // but the config is still returned.
        EXPECT_EQ(initDatabase(c, &why), 0) << why.toStdString();
        RecordsStore store(c);
        EXPECT_TRUE(openStore(store, &why)) << why.toStdString();
        std::vector<float> values(readings);
        // Readings cycle from 0.0 to 499.9 in steps of 0.1, so they are not all alike: i = 12345
        // gives 2345 / 10 = 234.5.
        for (int i = 0; i < readings; ++i)
            values[i] = float(i % 5000) / 10.0f;
        test::saveOrFail(store, QDateTime::currentDateTime(), 1, QStringLiteral("x"), values);
        return c;
    }
    // Counts whole 4096-byte blocks by size alone; a file of 10000 bytes gives 2.
    static qint64 pageCount(const QString& path) { return QFileInfo(path).size() / 4096; }
    static QByteArray digest(const QString& path)
    {
        QFile f(path);
        // An unreadable path gives an empty digest, which callers take to mean there is nothing to
        // compare.
        return f.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256).toHex() : QByteArray();
    }
    QString openError(const DatabaseConfig& c)
    {
        // The open is expected to fail; the message openStore gave is returned for the test to
        // search.
        RecordsStore store(c);
        QString why;
        EXPECT_FALSE(openStore(store, &why));
        return why;
    }
    QTemporaryDir dir;
};

TEST_F(SqliteFileTest, shouldReportAMissingFileAndNeverCreateIt)
{
    const DatabaseConfig c = configFor(QStringLiteral("Qr.mdb"));
    const QString why = openError(c);
    EXPECT_TRUE(why.contains(QStringLiteral("does not exist"))) << why.toStdString();
    EXPECT_TRUE(why.contains(QStringLiteral("--init-database")));
    // Opening must not leave anything behind at the path, not even an empty file.
    EXPECT_FALSE(QFile::exists(c.file));
}

TEST_F(SqliteFileTest, shouldNameForeignFilesInPlainWords)
{
    QByteArray jet(2048, '\0');
    // The explicit length 19 keeps the leading zero bytes, at which a plain C string would end;
    // everything after the signature stays zero.
    jet.replace(0, 19, QByteArray("\x00\x01\x00\x00Standard Jet DB", 19));
    writeFile(QStringLiteral("jet.mdb"), jet);
    // Semicolon-separated text, which the store must call "not a database" rather than damaged.
    writeFile(QStringLiteral("text.mdb"), QByteArray("GID;Time;Sen;Rem\n1;2024-01-01;1;x\n"));

    EXPECT_TRUE(openError(configFor(QStringLiteral("jet.mdb"))).contains(QStringLiteral("an Access (Jet) database")));
    EXPECT_TRUE(openError(configFor(QStringLiteral("text.mdb"))).contains(QStringLiteral("is not a database")));
}

// The store says what stands at the path as data a caller can act on (the
// import offer acts on an Access file, the command line on a file in use).
TEST_F(SqliteFileTest, shouldTellWhatStandsAtThePathByItsKind)
{
    using Kind = FileProblem::Kind;
    QByteArray jet(2048, '\0');
    jet.replace(0, 19, QByteArray("\x00\x01\x00\x00Standard Jet DB", 19));
    QByteArray fakeHeader(4096, '\x5a');
    // The SQLite header string with its terminating zero, followed by filler, so the start looks
    // right but the rest of the header is not valid.
    fakeHeader.replace(0, 16, QByteArray("SQLite format 3\0", 16));
    const struct {
        const char* name;
        QByteArray bytes;   // null: nothing is written there
        Kind kind;
    } cases[] = {
        {"missing.mdb", QByteArray(), Kind::Missing},
        {"empty.mdb", QByteArray(""), Kind::Empty},
        {"jet.mdb", jet, Kind::AccessFile},
        {"text.mdb", QByteArray("GID;Time\n1;2024-01-01\n"), Kind::NotADatabase},
        {"header.mdb", QByteArray("SQLite format 3\0 short", 23), Kind::HeaderTooShort},
        {"fake.mdb", fakeHeader, Kind::HeaderInvalid},
    };
    // All cases share the fixture folder, so each needs its own name; missing.mdb is never written
    // at all.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.bytes.isNull())
            writeFile(QString::fromLatin1(c.name), c.bytes);
        RecordsStore store(configFor(QString::fromLatin1(c.name)));
        // open() gives the error as data instead of the message openStore builds, so the kind and
        // the file problem can be compared directly.
        const StoreError e = store.open();
        EXPECT_EQ(e.kind, StoreErrorKind::FileRefused) << debugText(e).toStdString();
        EXPECT_EQ(e.file.kind, c.kind) << debugText(e).toStdString();
        EXPECT_FALSE(store.isOpen());
    }
    // The in-use case needs a real records file held open by a first store; a second store in this
    // process then gets InUse, not FileRefused.
    const DatabaseConfig held = fileWithOneGroup(QStringLiteral("held.mdb"), 10);
    RecordsStore holder(held);
    ASSERT_FALSE(holder.open().failed());
    RecordsStore second(held);
    EXPECT_EQ(second.open().kind, StoreErrorKind::InUse);
}

TEST_F(SqliteFileTest, shouldNameTheFieldOfAColumnOfTheWrongKindByItsLabel)
{
    const DatabaseConfig c = configFor(QStringLiteral("odd.mdb"));
    // Sen is made TEXT, so the check finds a column of the wrong kind; the message must name that
    // field by its label, given here as escaped characters.
    ASSERT_TRUE(rawSql(c, QStringLiteral("CREATE TABLE \"group\" (\"GID\" INTEGER PRIMARY KEY, \"Time\" DATETIME, "
                                         "\"Sen\" TEXT, \"Rem\" VARCHAR(50))")));
    ASSERT_TRUE(rawSql(c, QStringLiteral("CREATE TABLE \"data\" (\"GID\" INTEGER, \"DID\" INTEGER, \"Data\" DOUBLE)")));
    const QString why = openError(c);
    EXPECT_TRUE(why.contains(QStringLiteral("\u63a2\u5934"))) << why.toStdString();

    const DatabaseConfig bare = configFor(QStringLiteral("bare.mdb"));
    // A file with a table but no "group" table: the message names the first table that is missing.
    ASSERT_TRUE(rawSql(bare, QStringLiteral("CREATE TABLE t (x)")));
    EXPECT_TRUE(openError(bare).contains(QStringLiteral("\"group\" is missing")));
}

// Opening tells what is wrong with tables another program made, as data:
// the first table or column that is missing or of the wrong kind.
TEST_F(SqliteFileTest, shouldTellWhatIsWrongWithTheTablesByItsKind)
{
    using Kind = TablesProblem::Kind;
    using Column = TablesProblem::ColumnKind;
    // The data table laid out as the store expects it, reused where only the group table is meant
    // to differ.
    const char* const ourData = "CREATE TABLE \"data\" (\"GID\" INTEGER, \"DID\" INTEGER, \"Data\" DOUBLE)";
    // Each case expects only the first thing wrong: with both tables missing, only "group" is
    // reported; a BLOB readings column counts as Other where Real is wanted.
    const struct {
        const char* name;
        QStringList schema;
        Kind kind;
        const char* table;
        const char* column;
        Column actual;
        Column expected;
    } cases[] = {
        {"no tables", {QStringLiteral("CREATE TABLE t (x)")}, Kind::MissingTable, "group", "", Column::Other, Column::Other},
        {"no readings table",
         {QStringLiteral("CREATE TABLE \"group\" (\"GID\" INTEGER, \"Time\" DATETIME, \"Sen\" INTEGER, \"Rem\" TEXT)")},
         Kind::MissingTable, "data", "", Column::Other, Column::Other},
        {"no comment",
         {QStringLiteral("CREATE TABLE \"group\" (\"GID\" INTEGER, \"Time\" DATETIME, \"Sen\" INTEGER)"),
          QString::fromLatin1(ourData)},
         Kind::MissingColumn, "group", "Rem", Column::Other, Column::Other},
        {"probe type as text",
         {QStringLiteral("CREATE TABLE \"group\" (\"GID\" INTEGER, \"Time\" DATETIME, \"Sen\" TEXT, \"Rem\" TEXT)"),
          QString::fromLatin1(ourData)},
         Kind::WrongKind, "group", "Sen", Column::Text, Column::Integer},
        {"readings of no kind",
         {QStringLiteral("CREATE TABLE \"group\" (\"GID\" INTEGER, \"Time\" DATETIME, \"Sen\" INTEGER, \"Rem\" TEXT)"),
          QStringLiteral("CREATE TABLE \"data\" (\"GID\" INTEGER, \"DID\" INTEGER, \"Data\" BLOB)")},
         Kind::WrongKind, "data", "Data", Column::Other, Column::Real},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Spaces become dashes so each case gets a file of its own, for example "no comment"
        // becomes "no-comment".
        const DatabaseConfig config = configFor(QString::fromLatin1(c.name).replace(QLatin1Char(' '), QLatin1Char('-')));
        // ASSERT inside the loop ends the whole test at the first failing statement, not just this
        // case.
        for (const QString& statement : c.schema)
            ASSERT_TRUE(rawSql(config, statement));
        RecordsStore store(config);
        const StoreError e = store.open();
        ASSERT_EQ(e.kind, StoreErrorKind::WrongTables) << debugText(e).toStdString();
        EXPECT_EQ(e.tables.kind, c.kind);
        EXPECT_EQ(e.tables.table, QString::fromLatin1(c.table));
        EXPECT_EQ(e.tables.column, QString::fromLatin1(c.column));
        EXPECT_EQ(e.tables.actual, c.actual);
        EXPECT_EQ(e.tables.expected, c.expected);
    }
}

// A highest group number that is no whole number (only another program can
// store one) stops the next number with a kind of its own and the value.
TEST_F(SqliteFileTest, shouldRefuseAHighestGroupNumberThatIsNoWholeNumber)
{
    const struct {
        const char* name;
        const char* value;
        const char* says;
    } cases[] = {
        {"text", "'seven'", "seven"},
        {"huge fraction", "1e99", "1e+99"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const DatabaseConfig config = configFor(QString::fromLatin1(c.name).replace(QLatin1Char(' '), QLatin1Char('-')));
        ASSERT_TRUE(rawSql(config, QStringLiteral("CREATE TABLE \"group\" (\"GID\" INTEGER, \"Time\" DATETIME, "
                                                  "\"Sen\" INTEGER, \"Rem\" TEXT)")));
        ASSERT_TRUE(rawSql(config, QStringLiteral("CREATE TABLE \"data\" (\"GID\" INTEGER, \"DID\" INTEGER, \"Data\" DOUBLE)")));
        // SQLite keeps a value it cannot turn into an integer as it is: 'seven' stays text and
        // 1e99, too large for an integer, stays a real.
        ASSERT_TRUE(rawSql(config, QStringLiteral("INSERT INTO \"group\" VALUES (%1, NULL, 1, '')").arg(QString::fromLatin1(c.value))));
        RecordsStore store(config);
        // Opening succeeds; the odd value is only met when the next number is asked for.
        ASSERT_FALSE(store.open().failed());
        const StoreResult<int> next = store.nextGroupNumber();
        ASSERT_FALSE(next.ok());
        EXPECT_EQ(next.error().kind, StoreErrorKind::BadHighestNumber) << debugText(next.error()).toStdString();
        // The detail holds the value as it reads back, so 1e99 comes back written as 1e+99.
        EXPECT_EQ(next.error().detail, QString::fromLatin1(c.says));
        // The user's message must quote the same text the detail carries.
        EXPECT_TRUE(storeMessage(StoreTask::NextNumber, next.error(), config)
                        .contains(QStringLiteral("the highest group number, \"%1\", is not a group number").arg(QString::fromLatin1(c.says))));
    }
}

// The Access file check, run before the import reads a file, tells what it
// found as data; the records file in our place is no Access file.
TEST_F(SqliteFileTest, shouldTellWhatIsWrongWithAnAccessFileByItsKind)
{
    using Kind = JetFileProblem::Kind;
    const auto jet = [](char version, int bytes) {
        // Builds a file of the given size that starts with the Access signature and has the
        // version argument at offset 0x14; all else is zero.
        QByteArray b(bytes, '\0');
        b.replace(0, 19, QByteArray("\x00\x01\x00\x00Standard Jet DB", 19));
        b[0x14] = version;
        return b;
    };
    // newer.mdb carries a version the check does not accept; cut.mdb is three pages plus 100
    // bytes, so not whole 4096-byte pages; blank.mdb is whole pages but zero past the signature.
    const struct {
        const char* name;
        QByteArray bytes;   // null: nothing is written there
        Kind kind;
    } cases[] = {
        {"missing.mdb", QByteArray(), Kind::Missing},
        {"text.mdb", QByteArray("GID;Time\n"), Kind::NotJet},
        {"newer.mdb", jet(9, 3 * 4096), Kind::UnknownVersion},
        {"cut.mdb", jet(1, 3 * 4096 + 100), Kind::NotWholePages},
        {"blank.mdb", jet(1, 3 * 4096), Kind::DefinitionMisplaced},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.bytes.isNull())
            writeFile(QString::fromLatin1(c.name), c.bytes);
        const JetFileProblem p = checkJetFile(dir.filePath(QString::fromLatin1(c.name)));
        EXPECT_EQ(p.kind, c.kind);
        // The problem also reports the path it looked at, exactly as it was passed.
        EXPECT_EQ(p.path, dir.filePath(QString::fromLatin1(c.name)));
    }
    // The folder exists but is not a file, which has a kind of its own.
    EXPECT_EQ(checkJetFile(dir.path()).kind, Kind::NotAFile);
    const DatabaseConfig records = fileWithOneGroup(QStringLiteral("Qr.mdb"), 1);
    // A records file made by this program does not carry the signature, so it is NotJet rather
    // than any other problem.
    EXPECT_EQ(checkJetFile(records.file).kind, Kind::NotJet);
}

TEST_F(SqliteFileTest, shouldKeepOtherWritersOutWhileOpen)
{
    const DatabaseConfig c = configFor(QStringLiteral("Qr.mdb"));
    QString why;
    ASSERT_EQ(initDatabase(c, &why), 0) << why.toStdString();
    const QString insert = QStringLiteral("INSERT INTO \"group\" (\"GID\", \"Sen\") VALUES (%1, 1)");
    {
        RecordsStore store(c);
        ASSERT_TRUE(openStore(store, &why)) << why.toStdString();
        // rawSql gives no value when the statement fails; while the store is open, a raw insert
        // through another connection must be refused.
        EXPECT_FALSE(rawSql(c, insert.arg(1)).has_value());
        RecordsStore second(c);
        EXPECT_FALSE(openStore(second, &why));
        EXPECT_TRUE(why.contains(QStringLiteral("in use"))) << why.toStdString();
    }
    // Once the store's scope has ended, the same kind of insert succeeds, so the lock lasted only
    // as long as the store was open.
    EXPECT_TRUE(rawSql(c, insert.arg(2)).has_value());
}

// Another program is kept out on every open, the one that checks the whole
// file and a later one that finds it checked already.
TEST_F(SqliteFileTest, shouldKeepAnotherProgramOutOnAFirstAndALaterOpen)
{
    const DatabaseConfig c = fileWithOneGroup(QStringLiteral("Qr.mdb"), 100);
    QThread::msleep(120);   // old enough for its check to be remembered
    const char* const opens[] = {"first open", "later open"};
    // The first pass checks the whole file; the second, after the first store closed, finds the
    // check remembered. In both the child process must be kept out.
    for (const char* open : opens) {
        SCOPED_TRACE(open);
        RecordsStore store(c);
        QString why;
        ASSERT_TRUE(openStore(store, &why)) << why.toStdString();
        test::SaveChildProcess other;
        // start fails once no more output comes from the child, and why then carries the child's
        // stderr, which must say the file is in use.
        EXPECT_FALSE(other.start(c, 1, 1, 1.0f, &why));
        EXPECT_TRUE(why.contains(QStringLiteral("in use"))) << why.toStdString();
    }
    // Confirms the second pass really was the open that found the file checked already.
    EXPECT_TRUE(checkedEarlier(c.file));
}

// Closing any handle of this process on the file drops every lock SQLite
// holds on it for the whole process. Whatever else in this program looks at
// the file while a store has it open must leave another program shut out.
TEST_F(SqliteFileTest, shouldKeepAnotherProgramOutWhileASecondLookInThisProcessFails)
{
    const DatabaseConfig c = fileWithOneGroup(QStringLiteral("Qr.mdb"), 100);
    const struct {
        const char* name;
        // Each look runs in this process while a holder keeps the file open; it must fail or find
        // nothing, and must not release the holder's lock.
        std::function<void()> look;
    } cases[] = {
        {"a second store", [&] { EXPECT_EQ(RecordsStore(c).open().kind, StoreErrorKind::InUse); }},
        {"a second store through the message",
         [&] {
             RecordsStore second(c);
             QString why;
             EXPECT_FALSE(openStore(second, &why));
             EXPECT_TRUE(why.contains(QStringLiteral("in use"))) << why.toStdString();
         }},
        {"the check of what stands at the path", [&] { EXPECT_FALSE(sqliteFileProblem(c.file).found()); }},
        {"the Access signature probe", [&] { EXPECT_FALSE(hasJetSignature(c.file)); }},
        {"the Access file check", [&] { EXPECT_EQ(checkJetFile(c.file).kind, JetFileProblem::Kind::NotJet); }},
        {"the Access table check", [&] { EXPECT_TRUE(checkJetTable(c.file, 2).found()); }},
        {"the Access reader",
         [&] {
             OldRecords old;
             EXPECT_TRUE(readOldRecords(c.file, &old).failed());
         }},
        {"making a database over it",
         [&] {
             QString why;
             EXPECT_EQ(initDatabase(c, &why), 1);
         }},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        // A new holder for each case, so a lock dropped by one look cannot carry over unnoticed
        // into the next.
        RecordsStore holder(c);
        QString why;
        ASSERT_TRUE(openStore(holder, &why)) << why.toStdString();
        k.look();
        test::SaveChildProcess other;
        const bool gotIn = other.start(c, 1, 1, 1.0f, &why);
        EXPECT_FALSE(gotIn);
        // A child that did get in sits waiting for its go line, so it is killed rather than left
        // running.
        if (gotIn)
            other.kill();
        else
            EXPECT_TRUE(why.contains(QStringLiteral("in use"))) << why.toStdString();
        // The look must not have closed the holder either.
        EXPECT_TRUE(holder.isOpen());
    }
    // Once the holder is gone, the file is free for others again.
    test::SaveChildProcess other;
    QString why;
    // The child is never told to go, so it is killed after it has opened the file.
    EXPECT_TRUE(other.start(c, 1, 1, 1.0f, &why)) << why.toStdString();
    other.kill();
}

TEST_F(SqliteFileTest, shouldCreateAnEmptyDatabaseButNeverOverwriteOne)
{
    const DatabaseConfig c = configFor(QStringLiteral("new.mdb"));
    QString why;
    ASSERT_EQ(initDatabase(c, &why), 0) << why.toStdString();
    RecordsStore store(c);
    ASSERT_TRUE(openStore(store, &why)) << why.toStdString();
    // A newly made database starts group numbering at 1.
    EXPECT_EQ(store.nextGroupNumber().value(), 1);
    store.close();

    writeFile(QStringLiteral("old.mdb"), QByteArray("keep me"));
    // Return code 1 means refused; the existing bytes must be left exactly as they were.
    EXPECT_EQ(initDatabase(configFor(QStringLiteral("old.mdb")), &why), 1);
    EXPECT_TRUE(why.contains(QStringLiteral("already exists")));
    QFile f(dir.filePath(QStringLiteral("old.mdb")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("keep me"));

    // The parent folder does not exist, and making the database must not create it.
    const DatabaseConfig nowhere = configFor(QStringLiteral("no-such-folder/Qr.mdb"));
    EXPECT_EQ(initDatabase(nowhere, &why), 1);
    EXPECT_TRUE(why.contains(QStringLiteral("cannot be created"))) << why.toStdString();
}

TEST_F(SqliteFileTest, shouldRefuseADamagedFileWithAdviceAndWriteNothingIntoIt)
{
    // 20000 readings spread the file over many pages, so damage in the middle lands in stored data
    // rather than only near the start.
    const DatabaseConfig c = fileWithOneGroup(QStringLiteral("Qr.mdb"), 20000);
    QString why;
    const qint64 pages = pageCount(c.file);
    ASSERT_TRUE(test::damagePages(c.file, int(pages / 2), 3, &why)) << why.toStdString();
    // The digest is taken after the damage, so the test checks that the failed open and the
    // refused save add nothing to the file.
    const QByteArray before = digest(c.file);

    RecordsStore store(c);
    EXPECT_FALSE(openStore(store, &why));
    EXPECT_TRUE(why.contains(QStringLiteral("is damaged"))) << why.toStdString();
    EXPECT_TRUE(why.contains(QStringLiteral("backup"))) << why.toStdString();
    const std::vector<float> one{1.0f};
    // A store whose open failed refuses a save with NotOpen instead of writing.
    EXPECT_EQ(store.saveGroup({one, QDateTime::currentDateTime(), 1, QString()}).error().kind, StoreErrorKind::NotOpen);
    EXPECT_EQ(digest(c.file), before);
}

TEST_F(SqliteFileTest, shouldChangeNothingWhenTheReadingsOfAGroupCannotAllBeRead)
{
    const DatabaseConfig c = fileWithOneGroup(QStringLiteral("Qr.mdb"), 20000);
    RecordsStore store(c);
    QString why;
    // The store opens first, so the whole-file check passes; the damage comes only afterwards.
    ASSERT_TRUE(openStore(store, &why)) << why.toStdString();
    // The disk goes bad under the open file.
    ASSERT_TRUE(test::damagePages(c.file, int(pageCount(c.file) / 2), 3, &why)) << why.toStdString();

    // Loading group 1 must read its readings from the damaged pages; inReadings must be set for
    // this failure.
    const StoreResult<LoadedGroup> g = store.loadGroup(1);
    ASSERT_FALSE(g.ok());
    EXPECT_EQ(g.error().kind, StoreErrorKind::Damaged) << debugText(g.error()).toStdString();
    EXPECT_TRUE(g.error().inReadings);
    why = storeMessage(StoreTask::Load, g.error(), c);
    EXPECT_TRUE(why.contains(QStringLiteral("is damaged"))) << why.toStdString();
    // A file a read found damaged is checked whole again on the next open.
    store.close();
    // Reopening the same store checks the whole file again and refuses it.
    EXPECT_FALSE(openStore(store, &why));
    EXPECT_TRUE(why.contains(QStringLiteral("is damaged"))) << why.toStdString();
}

// Files named like the records database that are something else: each is
// called what it is, never "in use" or "missing", and none is changed.
TEST_F(SqliteFileTest, shouldSayWhatAFileThatCannotBeUsedIs)
{
    const auto writeBytes = [](const QString& path, const QByteArray& bytes) {
        QFile f(path);
        return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
    };
    // Cuts the file to the given share of its size, rounded down to a multiple of 4096: 1,000,000
    // bytes at 0.5 become 499,712.
    const auto truncateTo = [](const QString& path, double part) {
        QFile f(path);
        return f.resize(qint64(f.size() * part) / 4096 * 4096);
    };
    QByteArray fakeHeader(4096, '\x5a');
    fakeHeader.replace(0, 16, QByteArray("SQLite format 3\0", 16));
    const struct {
        const char* name;
        std::function<bool(const QString&)> make;
        const char* says;
    } cases[] = {
        {"folder", [](const QString& p) { return QDir().mkpath(p); }, "is a folder"},
        {"fifo", [](const QString& p) { return mkfifo(QFile::encodeName(p).constData(), 0600) == 0; },
         "is a named pipe"},
        {"device", [](const QString& p) { return QFile::link(QStringLiteral("/dev/null"), p); }, "is a device"},
        {"empty", [&](const QString& p) { return writeBytes(p, QByteArray()); }, "is empty"},
        {"fake header", [&](const QString& p) { return writeBytes(p, fakeHeader); }, "is damaged"},
        {"truncated",
         [&](const QString& p) {
             // A full records file is made under this case's own name first, then cut short.
             fileWithOneGroup(QFileInfo(p).fileName(), 20000);
             return truncateTo(p, 0.5);
         },
         "is cut short"},
        {"damaged",
         [this](const QString& p) {
             QString why;
             fileWithOneGroup(QFileInfo(p).fileName(), 20000);
             return test::damagePages(p, 3, 2, &why);
         },
         "is damaged"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = QString::fromLatin1(c.name).replace(QLatin1Char(' '), QLatin1Char('-')) + QStringLiteral(".mdb");
        const DatabaseConfig config = configFor(name);
        ASSERT_TRUE(c.make(config.file));
        // Only regular files get a digest; the folder, the pipe and the link to the device are
        // judged by their message alone.
        const QByteArray before = QFileInfo(config.file).isFile() ? digest(config.file) : QByteArray();
        const QString why = openError(config);
        EXPECT_TRUE(why.contains(QString::fromLatin1(c.says))) << why.toStdString();
        // None may be reported as in use or missing, whatever else the message says.
        EXPECT_FALSE(why.contains(QStringLiteral("in use"))) << why.toStdString();
        EXPECT_FALSE(why.contains(QStringLiteral("does not exist"))) << why.toStdString();
        if (!before.isEmpty()) {
            EXPECT_EQ(digest(config.file), before);
        }
    }
    // Beyond its digest, the empty file must still be zero bytes long after the open.
    EXPECT_EQ(QFileInfo(dir.filePath(QStringLiteral("empty.mdb"))).size(), 0);
}

// A file is checked whole once per run; changed by anything but this program
// since, it is checked again, even when its size and modification time were
// put back as they were.
TEST_F(SqliteFileTest, shouldCheckAFileAgainOnceSomethingElseChangedIt)
{
    const struct {
        const char* name;
        std::function<bool(const QString&)> change;
    } cases[] = {
        {"pages overwritten", [](const QString& p) { QString why; return test::damagePages(p, 3, 2, &why); }},
        {"pages overwritten, time put back",
         [](const QString& p) {
             // The modification time is read before the damage and set back after it, so only the
             // content differs.
             const QDateTime modified = QFileInfo(p).lastModified();
             QString why;
             if (!test::damagePages(p, 3, 2, &why))
                 return false;
             QFile f(p);
             return f.open(QIODevice::ReadWrite) && f.setFileTime(modified, QFileDevice::FileModificationTime);
         }},
        {"replaced by a damaged copy",
         [](const QString& p) {
             QString why;
             const QString copy = p + QStringLiteral(".copy");
             // A copy is damaged and moved into the original's place, so the path stays the same
             // but the file is another one.
             return QFile::copy(p, copy) && test::damagePages(copy, 3, 2, &why) && QFile::remove(p) && QFile::rename(copy, p);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const DatabaseConfig config = fileWithOneGroup(QString::fromLatin1(c.name).replace(QLatin1Char(' '), QLatin1Char('-'))
                                                           + QStringLiteral(".mdb"), 20000);
        // A stamp taken within a tick of the clock of the file's last change
        // proves nothing, so the file is left to age a little first.
        QThread::msleep(120);
        QString why;
        {
            RecordsStore store(config);
            // The scope closes the store before the check is looked at and the file changed.
            ASSERT_TRUE(openStore(store, &why)) << why.toStdString();   // checked whole
        }
        ASSERT_TRUE(checkedEarlier(config.file));
        ASSERT_TRUE(c.change(config.file));
        // checkedEarlier must see the change at once, before any open.
        EXPECT_FALSE(checkedEarlier(config.file));
        RecordsStore store(config);
        EXPECT_FALSE(openStore(store, &why));
        EXPECT_TRUE(why.contains(QStringLiteral("is damaged"))) << why.toStdString();
    }
}

// What this program writes itself keeps a file checked: a later open need not
// read it all again, but a damage found while reading is never forgotten.
TEST_F(SqliteFileTest, shouldKeepAFileItWroteItselfCheckedUnlessAReadFoundItDamaged)
{
    // A first open checks the file whole; the second open then writes to it from within this
    // program.
    const DatabaseConfig c = fileWithOneGroup(QStringLiteral("Qr.mdb"), 2000);
    QThread::msleep(120);
    QString why;
    {
        RecordsStore store(c);
        ASSERT_TRUE(openStore(store, &why)) << why.toStdString();
    }
    ASSERT_TRUE(checkedEarlier(c.file));
    {
        RecordsStore store(c);
        ASSERT_TRUE(openStore(store, &why)) << why.toStdString();
        // The update changes the file through the store; the file must still count as checked
        // afterwards.
        EXPECT_FALSE(store.updateGroup(1, {QDateTime::currentDateTime(), 2, QStringLiteral("y")}).failed());
        // Sleeping before the store closes lets its last write age past a tick of the clock.
        QThread::msleep(120);
    }
    EXPECT_TRUE(checkedEarlier(c.file));
}

} // namespace

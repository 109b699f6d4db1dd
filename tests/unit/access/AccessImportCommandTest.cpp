// quorvel --import-access: the new default file made only after the import
// committed, an Access "Qr.mdb" kept beside the new one, nothing moved on a
// failure; and the program itself: exit codes, stdout and stderr.

#include "FileContents.h"
#include "StoreTestSupport.h"

#include "JetFileWriter.h"
#include "OldRecordsFixtures.h"

#include "records/RecordsStore.h"
#include "records/ui/StoreMessages.h"
#include "records/access/AccessImportCommand.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace quorvel;
using namespace quorvel::test;

namespace {

// Each test gets a fresh temporary working folder, so the file-list checks see only what the test
// and the import left there. A second temporary folder serves as XDG_RUNTIME_DIR for the spawned
// program.
class AccessImportCommandTest : public ::testing::Test {
protected:
    QString path(const QString& name) const { return dir.path() + QLatin1Char('/') + name; }

    // Writes the tables as a Jet 4 file in the working folder and returns its path. A failed write
    // is recorded with its reason, but the path is still returned and the test goes on.
    QString writeOld(const QString& name, const std::vector<JetTable>& tables)
    {
        QString why;
        EXPECT_TRUE(writeJet4File(path(name), tables, &why)) << why.toStdString();
        return path(name);
    }

    // Points the database at Qr.mdb in the working folder, where the program itself puts it when
    // run there without --database. Direct calls and runs of the program therefore meet the same
    // file.
    DatabaseConfig defaultDatabase() const
    {
        DatabaseConfig c;
        c.file = path(QStringLiteral("Qr.mdb"));
        return c;
    }

    // Counts the groups by opening a separate RecordsStore on the file. It returns -1 when the
    // listing fails, so a count check fails instead of passing on a wrong number.
    int groupsIn(const QString& file)
    {
        DatabaseConfig c;
        c.file = file;
        RecordsStore store(c);
        QString why;
        EXPECT_TRUE(openStore(store, &why)) << why.toStdString();
        const StoreResult<QList<GroupRow>> rows = store.listGroups();
        EXPECT_TRUE(rows.ok()) << debugText(rows.error()).toStdString();
        return rows.ok() ? int(rows->size()) : -1;
    }

    // Sorted by name and including hidden files, so a hidden temporary file left by the import
    // makes the list comparisons fail.
    QStringList files() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name); }

    // Runs the program in the folder; its exit code, stdout and stderr.
    int runProgram(const QStringList& args, QString* out, QString* err, const QProcessEnvironment& env = {})
    {
        QProcess p;
        p.setWorkingDirectory(dir.path());
        // A default-constructed environment is empty, so callers that pass none get the test's own
        // environment.
        QProcessEnvironment e = env.isEmpty() ? QProcessEnvironment::systemEnvironment() : env;
        // The spawned run must not take its database from the caller's environment.
        e.remove(QStringLiteral("QUORVEL_DATABASE"));
        e.remove(QStringLiteral("QT_QPA_PLATFORM"));   // the import must not need a display
        e.remove(QStringLiteral("DISPLAY"));
        e.remove(QStringLiteral("WAYLAND_DISPLAY"));
        // As in a desktop session: without it Qt itself warns on stderr.
        e.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir.path());
        p.setProcessEnvironment(e);
        p.start(QStringLiteral(QUORVEL_BINARY), args);
        // At most two minutes; a hung program fails here rather than stalling the suite.
        EXPECT_TRUE(p.waitForFinished(120000));
        *out = QString::fromUtf8(p.readAllStandardOutput());
        *err = QString::fromUtf8(p.readAllStandardError());
        // A crash ends in CrashExit and fails here; the exit code returned after a crash carries
        // no meaning.
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << err->toStdString();
        return p.exitCode();
    }

    QTemporaryDir dir;
    QTemporaryDir runtimeDir;
};

// The refused import runs first, while no Qr.mdb exists: it must exit 1 with a one-line error and
// make no file. Only the later, good import may create Qr.mdb with the three groups, and its
// summary must name that final file, not a temporary one with ".import-" in its name.
TEST_F(AccessImportCommandTest, aMissingDefaultFileShouldBeMadeOnlyForACommittedImport)
{
    const QString refused = writeOld(QStringLiteral("text-sensor.mdb"), textSensorOldRecords());
    // The true flag marks the database as the default one, which the import may create; the next
    // test passes false.
    AccessImportRun run = runAccessImport(refused, defaultDatabase(), true);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_FALSE(run.error.contains(QLatin1Char('\n')));
    EXPECT_EQ(files(), QStringList{QStringLiteral("text-sensor.mdb")});

    const QString old = writeOld(QStringLiteral("old.mdb"), smallOldRecords());
    run = runAccessImport(old, defaultDatabase(), true);
    ASSERT_EQ(run.exitCode, 0) << run.error.toStdString();
    EXPECT_EQ(groupsIn(path(QStringLiteral("Qr.mdb"))), 3);
    EXPECT_TRUE(run.summary.contains(path(QStringLiteral("Qr.mdb")))) << run.summary.toStdString();
    EXPECT_FALSE(run.summary.contains(QStringLiteral(".import-"))) << run.summary.toStdString();
    EXPECT_EQ(files(), (QStringList{QStringLiteral("Qr.mdb"), QStringLiteral("old.mdb"), QStringLiteral("text-sensor.mdb")}));
}

// With false, as for a file the user named, a missing database is an error and nothing is created.
TEST_F(AccessImportCommandTest, aMissingFileNamedByTheUserShouldNotBeMade)
{
    const QString old = writeOld(QStringLiteral("old.mdb"), smallOldRecords());
    const AccessImportRun run = runAccessImport(old, defaultDatabase(), false);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.error.contains(QStringLiteral("does not exist"))) << run.error.toStdString();
    EXPECT_EQ(files(), QStringList{QStringLiteral("old.mdb")});
}

// Here Qr.mdb is itself the Access file: its bytes move to Qr.mdb.access and a new database under
// Qr.mdb takes its three groups. A second Access Qr.mdb then finds Qr.mdb.access taken, so its
// copy goes to Qr.mdb.access.1 and the first copy keeps its bytes.
TEST_F(AccessImportCommandTest, anAccessDefaultFileShouldBeKeptBesideTheNewOneUnderAFreeName)
{
    const QString qr = writeOld(QStringLiteral("Qr.mdb"), smallOldRecords());
    const QByteArray access = fileContents(qr);
    AccessImportRun run = runAccessImport(qr, defaultDatabase(), true);
    ASSERT_EQ(run.exitCode, 0) << run.error.toStdString();
    EXPECT_EQ(fileContents(path(QStringLiteral("Qr.mdb.access"))), access);
    EXPECT_EQ(groupsIn(qr), 3);
    EXPECT_TRUE(run.summary.contains(QStringLiteral("Qr.mdb.access"))) << run.summary.toStdString();

    // Again with another Access file there: the first kept copy stays.
    ASSERT_TRUE(QFile::remove(qr));
    // The database from the first import was removed, so the default name again holds an Access
    // file.
    writeOld(QStringLiteral("Qr.mdb"), chineseCommentOldRecords());
    const QByteArray second = fileContents(qr);
    run = runAccessImport(qr, defaultDatabase(), true);
    ASSERT_EQ(run.exitCode, 0) << run.error.toStdString();
    EXPECT_EQ(fileContents(path(QStringLiteral("Qr.mdb.access"))), access);
    EXPECT_EQ(fileContents(path(QStringLiteral("Qr.mdb.access.1"))), second);
    EXPECT_EQ(files(), (QStringList{QStringLiteral("Qr.mdb"), QStringLiteral("Qr.mdb.access"), QStringLiteral("Qr.mdb.access.1")}));
}

// A refused import of the default file leaves its bytes and the folder as they were, with no
// .access copy beside it.
TEST_F(AccessImportCommandTest, aRefusedAccessDefaultFileShouldStayWhereAndAsItWas)
{
    const QString qr = writeOld(QStringLiteral("Qr.mdb"), textSensorOldRecords());
    const QByteArray before = fileContents(qr);
    const AccessImportRun run = runAccessImport(qr, defaultDatabase(), true);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(fileContents(qr), before);
    EXPECT_EQ(files(), QStringList{QStringLiteral("Qr.mdb")});

    // An Access database file that is not the file being imported is not replaced.
    const QString other = writeOld(QStringLiteral("other.mdb"), smallOldRecords());
    // Importing a different file while Qr.mdb is an Access file also exits 1, and Qr.mdb keeps its
    // bytes.
    EXPECT_EQ(runAccessImport(other, defaultDatabase(), true).exitCode, 1);
    EXPECT_EQ(fileContents(qr), before);
}

// Runs the built program in the working folder. A good import prints its summary on stdout and
// exits 0. A refused one prints nothing on stdout and exactly one line on stderr, starting with
// "quorvel: " and holding the field name the in-process test also expects, and exits 1.
TEST_F(AccessImportCommandTest, theProgramShouldPrintTheSummaryOrOneLineAndExitAccordingly)
{
    writeOld(QStringLiteral("Qr.mdb"), smallOldRecords());
    writeOld(QStringLiteral("refused.mdb"), textSensorOldRecords());
    QString out;
    QString err;
    EXPECT_EQ(runProgram({QStringLiteral("--import-access"), QStringLiteral("Qr.mdb")}, &out, &err), 0) << err.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral(": 3 (readings: 9)."))) << out.toStdString();
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("Qr.mdb.access"))));
    EXPECT_EQ(groupsIn(path(QStringLiteral("Qr.mdb"))), 3);

    EXPECT_EQ(runProgram({QStringLiteral("--import-access"), QStringLiteral("refused.mdb")}, &out, &err), 1);
    EXPECT_TRUE(out.isEmpty()) << out.toStdString();
    EXPECT_TRUE(err.startsWith(QStringLiteral("quorvel: "))) << err.toStdString();
    EXPECT_EQ(err.count(QLatin1Char('\n')), 1) << err.toStdString();
    EXPECT_TRUE(err.contains(QStringLiteral("\u63a2\u5934"))) << err.toStdString();

    // Into a named database: the groups arrive renumbered after the first three.
    EXPECT_EQ(runProgram({QStringLiteral("--import-access"), QStringLiteral("Qr.mdb.access"), QStringLiteral("--database"),
                          path(QStringLiteral("Qr.mdb"))}, &out, &err), 0) << err.toStdString();
    // The kept copy Qr.mdb.access holds the same three groups. Imported into Qr.mdb, whose numbers
    // 1 to 3 are taken, they become 4 to 6, so the summary shows "1 → 4" and the count reaches 6.
    EXPECT_TRUE(out.contains(QStringLiteral("1 \u2192 4"))) << out.toStdString();
    EXPECT_EQ(groupsIn(path(QStringLiteral("Qr.mdb"))), 6);

    // A missing input file exits 1. Combining --import-access with --init-database exits 2, a code
    // kept apart from a refused import.
    EXPECT_EQ(runProgram({QStringLiteral("--import-access"), QStringLiteral("missing.mdb")}, &out, &err), 1);
    EXPECT_EQ(runProgram({QStringLiteral("--import-access"), QStringLiteral("x.mdb"), QStringLiteral("--init-database")}, &out, &err), 2);
}

// With --data-folder and XDG_DATA_HOME set, the database is made as quorvel/Qr.mdb under that
// folder, and no Qr.mdb appears in the working folder.
TEST_F(AccessImportCommandTest, withTheDataFolderTheGroupsShouldGoWhereTheMenuProgramKeepsThem)
{
    writeOld(QStringLiteral("old.mdb"), smallOldRecords());
    QTemporaryDir dataHome;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_DATA_HOME"), dataHome.path());
    QString out;
    QString err;
    ASSERT_EQ(runProgram({QStringLiteral("--import-access"), QStringLiteral("old.mdb"), QStringLiteral("--data-folder")},
                         &out, &err, env), 0) << err.toStdString();
    EXPECT_EQ(groupsIn(dataHome.path() + QStringLiteral("/quorvel/Qr.mdb")), 3);
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("Qr.mdb"))));
}

// A copy that lost its last pages or had one zeroed passes the check of
// its first pages; the tables it holds cannot be read whole, so nothing is
// imported and the Access file stays where it was, not kept aside under a
// new name beside a database holding part of it.
TEST_F(AccessImportCommandTest, aDamagedAccessDefaultFileShouldBeRefusedAndKeptAsItWas)
{
    // The fixture is written only to take its bytes; each case then writes its damaged version as
    // Qr.mdb.
    writeOld(QStringLiteral("small.mdb"), smallOldRecords());
    const QByteArray whole = fileContents(path(QStringLiteral("small.mdb")));
    ASSERT_TRUE(QFile::remove(path(QStringLiteral("small.mdb"))));
    // Pages: 5 holds the table of tables' rows, 6 the groups, 7 the readings.
    const auto zeroed = [&whole](int page) {
        return QByteArray(whole).replace(page * 4096, 4096, QByteArray(4096, '\0'));
    };
    // Each case pairs damaged bytes with the reason the error must give. left(7 * 4096) keeps
    // pages 0 to 6 and drops the readings' page 7. A zeroed page keeps the length, so the reader
    // finds 0 rows where the table should hold some.
    const struct {
        const char* name;
        QByteArray bytes;
        const char* why;
    } cases[] = {
        {"cut before the readings' page", whole.left(7 * 4096), "page 7 of the table \"data\" cannot be read"},
        {"cut before the groups' page", whole.left(6 * 4096), "page 6 of the table \"group\" cannot be read"},
        {"readings' page zeroed", zeroed(7), "the table \"data\" should hold 9 rows, but 0 could be read"},
        {"groups' page zeroed", zeroed(6), "the table \"group\" should hold 3 rows, but 0 could be read"},
        {"table of tables' rows zeroed", zeroed(5), "the table \"MSysObjects\" should hold 3 rows, but 0 could be read"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString qr = path(QStringLiteral("Qr.mdb"));
        QFile f(qr);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.bytes);
        f.close();
        // Every case must exit 1, keep the damaged bytes as written and leave no copy or new
        // database beside them.
        const AccessImportRun run = runAccessImport(qr, defaultDatabase(), true);
        EXPECT_EQ(run.exitCode, 1) << run.summary.toStdString();
        EXPECT_TRUE(run.error.contains(QStringLiteral("is damaged: ")) && run.error.contains(QLatin1String(c.why))
                    && run.error.endsWith(QStringLiteral("Nothing was imported.")))
            << run.error.toStdString();
        EXPECT_TRUE(fileContents(qr) == c.bytes) << "the Access file was changed";
        EXPECT_EQ(files(), QStringList{QStringLiteral("Qr.mdb")});
        // Clears the folder so the next case starts with no Qr.mdb and its file-list check sees
        // only its own files.
        for (const QString& name : files())
            QFile::remove(path(name));
    }
}

// Damage past the first pages: the file passes the check of its first
// pages, and the reader underneath must not bring the program down. Any
// outcome but a crash will do; a refusal leaves the file as it was.
TEST_F(AccessImportCommandTest, damagedPagesShouldEndInAnExitCodeNotACrash)
{
    writeOld(QStringLiteral("old.mdb"), manyReadingsOldRecords());
    // These bytes are the template for all twelve variants; the written file itself is removed.
    const QByteArray whole = fileContents(path(QStringLiteral("old.mdb")));
    ASSERT_TRUE(QFile::remove(path(QStringLiteral("old.mdb"))));
    const qsizetype pages = whole.size() / 4096;
    // A fixed seed makes every run damage the same bytes. next() advances a linear congruential
    // state and returns its upper 24 bits.
    quint32 seed = 11;
    auto next = [&seed] { return seed = seed * 1103515245u + 12345u, seed >> 8; };
    // variant % 3 picks one of three kinds of damage, four variants of each.
    for (int variant = 0; variant < 12; ++variant) {
        SCOPED_TRACE(variant);
        QByteArray bytes = whole;
        // Garbage starts at page 1 + variant / 3, so variants 0, 3, 6 and 9 start at pages 1, 2, 3
        // and 4. In every page from there on, bytes 0 to 16 are kept and the rest replaced.
        if (variant % 3 == 0) {          // whole pages of garbage, their kind kept
            for (qsizetype i = (1 + variant / 3) * 4096; i < bytes.size(); ++i)
                if (i % 4096 > 16)
                    bytes[i] = char(next());
        } else if (variant % 3 == 1) {   // bytes changed here and there
            // Forty bytes at random offsets from 4096 onward, so the first page is never touched.
            for (int n = 0; n < 40; ++n)
                bytes[4096 + qsizetype(next() % quint32(bytes.size() - 4096))] = char(next());
        } else {                         // a page of zeros
            // A page from 1 to pages - 1 keeps its first two bytes and has the other 4094 zeroed.
            const qsizetype page = 1 + qsizetype(next() % quint32(pages - 1));
            bytes.replace(page * 4096 + 2, 4094, QByteArray(4094, '\0'));
        }
        const QString qr = path(QStringLiteral("Qr.mdb"));
        QFile::remove(qr);
        QFile f(qr);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        QString out;
        QString err;
        const int code = runProgram({QStringLiteral("--import-access"), QStringLiteral("Qr.mdb")}, &out, &err);
        // Only 0 or 1 passes: a crash already fails inside runProgram, and any other code fails
        // here.
        EXPECT_TRUE(code == 0 || code == 1) << code << err.toStdString();
        // A refusal must leave the file's bytes and the folder untouched; a success is not checked
        // further.
        if (code == 1) {
            EXPECT_EQ(fileContents(qr), bytes);
            EXPECT_EQ(files(), QStringList{QStringLiteral("Qr.mdb")});
        }
        for (const QString& name : files())
            QFile::remove(path(name));
    }
}

} // namespace

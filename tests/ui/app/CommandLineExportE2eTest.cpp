// The built program run as a script would run it: --export ... --to FILE
// with no display, its exit status, and exactly one line on stderr when it
// fails.

#include "PdfText.h"
#include "StoreTestSupport.h"
#include "records/ui/SchemaMessages.h"
#include "records/RecordsStore.h"
#include "records/ui/StoreMessages.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace quorvel;

namespace {

struct Ran {
    int exitCode = -1;
    QByteArray err;
    QList<QByteArray> errLines() const
    {
        QList<QByteArray> lines = err.split('\n');
        if (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        return lines;
    }
};

struct FailCase {
    const char* name;
    QStringList args;
    int exitCode;
    const char* named;
};

class CommandLineExportE2eTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The default file "Qr.mdb" in the folder the program starts in.
        DatabaseConfig config;
        config.file = work.filePath(QStringLiteral("Qr.mdb"));
        QString why;
        ASSERT_EQ(initDatabase(config, &why), 0) << why.toStdString();
        RecordsStore store(config);
        ASSERT_TRUE(openStore(store, &why));
        const std::vector<float> readings{4.5f, 6.75f};
        ASSERT_TRUE(store.saveGroup({readings, QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7)), 2, QStringLiteral("edge")}).ok());
        db = config;
    }

    Ran run(const QStringList& args, const QString& folder = {}, const QStringList& extraEnv = {})
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // As from a script on a machine with no display.
        for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "QUORVEL_DATABASE"})
            env.remove(QString::fromLatin1(name));
        for (const QString& pair : extraEnv)
            env.insert(pair.section(QLatin1Char('='), 0, 0), pair.section(QLatin1Char('='), 1));
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(folder.isEmpty() ? work.path() : folder);
        p.start(QStringLiteral(QUORVEL_EXE), args);
        Ran r;
        if (!p.waitForFinished(60000))
            return r;
        r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        r.err = p.readAllStandardError();
        return r;
    }

    // The run ends with the case's status and one line "quorvel: ..." on
    // stderr that names what went wrong.
    void expectOneLineFailure(const FailCase& c)
    {
        const Ran r = run(c.args);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.name << ": " << r.err.toStdString();
        ASSERT_EQ(r.errLines().size(), 1) << c.name << ": " << r.err.toStdString();
        EXPECT_TRUE(r.err.startsWith("quorvel: ")) << c.name << ": " << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(c.named)) << c.name << ": " << r.err.toStdString();
    }

    QTemporaryDir work;
    DatabaseConfig db;
};

TEST_F(CommandLineExportE2eTest, shouldExportFromTheDefaultFileSilently)
{
    const Ran r = run({"--export", "1", "--to", "out.csv"});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.err, QByteArray());
    QFile f(work.filePath(QStringLiteral("out.csv")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().endsWith("1,2026-03-04T05:06:07,KB,edge,2,6.75" + QByteArray(17, ',') + "\r\n"));   // no record

    const Ran pdf = run({"--export", "1", "--to", "out.pdf"});
    EXPECT_EQ(pdf.exitCode, 0);
    EXPECT_EQ(pdf.err, QByteArray());
    EXPECT_TRUE(QFile::exists(work.filePath(QStringLiteral("out.pdf"))));

    const Ran summary = run({"--export", "1", "--to", "summary.pdf", "--report", "summary"});
    EXPECT_EQ(summary.exitCode, 0) << summary.err.toStdString();
    EXPECT_EQ(summary.err, QByteArray());
    EXPECT_TRUE(QFile::exists(work.filePath(QStringLiteral("summary.pdf"))));
}

TEST_F(CommandLineExportE2eTest, shouldUseTheDatabaseOfTheEnvironmentAndOfTheDataFolder)
{
    QTemporaryDir elsewhere;
    const Ran fromEnv = run({"--export", "1", "--to", "env.csv"}, elsewhere.path(),
                            {QStringLiteral("QUORVEL_DATABASE=") + db.file});
    EXPECT_EQ(fromEnv.exitCode, 0) << fromEnv.err.toStdString();
    EXPECT_TRUE(QFile::exists(elsewhere.filePath(QStringLiteral("env.csv"))));

    // --data-folder reads there; the file named on the command line stays where the program started.
    QTemporaryDir dataHome;
    ASSERT_TRUE(QDir(dataHome.path()).mkpath(QStringLiteral("quorvel")));
    ASSERT_TRUE(QFile::copy(db.file, dataHome.filePath(QStringLiteral("quorvel/Qr.mdb"))));
    const Ran fromFolder = run({"--data-folder", "--export", "1", "--to", "data.csv"}, elsewhere.path(),
                               {QStringLiteral("XDG_DATA_HOME=") + dataHome.path()});
    EXPECT_EQ(fromFolder.exitCode, 0) << fromFolder.err.toStdString();
    EXPECT_TRUE(QFile::exists(elsewhere.filePath(QStringLiteral("data.csv"))));

    // Without HOME there is no data folder to read: it says so, and reads no other database.
    ASSERT_TRUE(QFile::copy(db.file, elsewhere.filePath(QStringLiteral("Qr.mdb"))));
    const Ran noHome = run({"--data-folder", "--export", "1", "--to", "nohome.csv"}, elsewhere.path(),
                           {QStringLiteral("HOME="), QStringLiteral("XDG_DATA_HOME=")});
    EXPECT_EQ(noHome.exitCode, 3) << noHome.err.toStdString();
    EXPECT_EQ(noHome.errLines().size(), 1) << noHome.err.toStdString();
    EXPECT_TRUE(noHome.err.contains("HOME")) << noHome.err.toStdString();
    EXPECT_FALSE(QFile::exists(elsewhere.filePath(QStringLiteral("nohome.csv"))));
}


TEST_F(CommandLineExportE2eTest, shouldFailWithItsStatusAndOneLine)
{
    QTemporaryDir empty;
    const FailCase cases[] = {
        {"no such group", {"--export", "1", "9", "--to", "out.csv"}, 4, "9"},
        {"bad ending", {"--export", "1", "--to", "out.xlsx"}, 2, "out.xlsx"},
        {"several into a PDF", {"--export", "1", "2", "--to", "out.pdf"}, 2, "PDF"},
        {"no --to", {"--export", "1"}, 2, "--to"},
        {"not a number", {"--export", "one", "--to", "out.csv"}, 2, "one"},
        {"missing database", {"--export", "1", "--to", "out.csv", "--database", empty.filePath("Qr.mdb")}, 3, "Qr.mdb"},
        {"file not writable", {"--export", "1", "--to", "no-folder/out.csv"}, 5, "out.csv"},
        {"unknown report", {"--export", "1", "--to", "out.pdf", "--report", "total"}, 2, "total"},
        {"summary as CSV", {"--export", "1", "--to", "out.csv", "--report", "summary"}, 2, "--report summary"},
        {"report without export", {"--report", "summary"}, 2, "--report"},
    };
    for (const FailCase& c : cases)
        expectOneLineFailure(c);
    EXPECT_FALSE(QFile::exists(work.filePath(QStringLiteral("out.csv"))));
}

// Read once, before anything needs a display: on a machine without one,
// every wrong use still gets its one line and status 2.
TEST_F(CommandLineExportE2eTest, shouldRefuseAWrongCommandLineWithStatusTwoWithoutADisplay)
{
    const FailCase cases[] = {
        {"unknown option", {"--bogus"}, 2, "bogus"},
        {"unknown option beside an export", {"--export", "1", "--to", "out.csv", "--bogus"}, 2, "bogus"},
        {"missing value", {"--port"}, 2, "--port"},
        {"stray argument", {"stray"}, 2, "stray"},
        {"unknown database scheme", {"--database", "mysql://x/y"}, 2, "mysql://x/y"},
        {"unknown database scheme for an export", {"--export", "1", "--to", "out.csv", "--database", "mysql://x/y"},
         2, "mysql://x/y"},
        {"export and import", {"--export", "1", "--to", "out.csv", "--import-access", "old.mdb"}, 2, "--import-access"},
        {"import and init", {"--import-access", "old.mdb", "--init-database"}, 2, "--init-database"},
    };
    for (const FailCase& c : cases)
        expectOneLineFailure(c);
    EXPECT_EQ(QDir(work.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"Qr.mdb"});
}

// A window start where there is no display says so in one line, where Qt
// alone would abort with a core dump; nothing is opened or made.
TEST_F(CommandLineExportE2eTest, shouldSayThereIsNoDisplayForTheWindow)
{
    const FailCase cases[] = {
        {"plain start", {}, 1, "DISPLAY"},
        {"start with a port", {"--port", "/dev/null"}, 1, "DISPLAY"},
    };
    for (const FailCase& c : cases)
        expectOneLineFailure(c);
    EXPECT_EQ(QDir(work.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"Qr.mdb"});
}

// The other runs without a window keep Qt's own notes off stderr too: a
// script reads just the one line of the failure.
TEST_F(CommandLineExportE2eTest, shouldKeepOtherWindowlessFailuresToOneLine)
{
    {
        QFile junk(work.filePath(QStringLiteral("junk.mdb")));
        ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
        junk.write("not an Access file");
    }
    const FailCase cases[] = {
        {"import of a missing file", {"--import-access", "missing.mdb"}, 1, "missing.mdb"},
        {"import of a file that is no Access file", {"--import-access", "junk.mdb"}, 1, "junk.mdb"},
        {"a database over a file that is there", {"--init-database", "junk.mdb"}, 1, "junk.mdb"},
        {"a database in a folder that is not there", {"--init-database", "no/such/x.mdb"}, 1, "x.mdb"},
    };
    for (const FailCase& c : cases)
        expectOneLineFailure(c);
}

TEST_F(CommandLineExportE2eTest, shouldWriteTheGroupsInTheOrderGiven)
{
    RecordsStore store(db);
    QString why;
    ASSERT_TRUE(openStore(store, &why)) << why.toStdString();
    for (const float reading : {20.0f, 30.0f}) {
        const std::vector<float> one{reading};
        ASSERT_TRUE(store.saveGroup({one, QDateTime(QDate(2026, 3, 5), QTime(8, 0)), 1, QString()}).ok());
    }
    store.close();
    const Ran r = run({"--export", "3", "1", "--export", "2", "--to", "order.csv"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    QFile f(work.filePath(QStringLiteral("order.csv")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QList<QByteArray> firstColumn;
    for (const QByteArray& line : f.readAll().split('\n').mid(1))
        if (!line.isEmpty() && (firstColumn.isEmpty() || firstColumn.last() != line.left(line.indexOf(','))))
            firstColumn << line.left(line.indexOf(','));
    EXPECT_EQ(firstColumn, (QList<QByteArray>{"3", "1", "2"}));
}

struct SpecialTarget {
    const char* name;
    const char* file;
    QByteArray starts;   // what the reader gets first
};

// A pipe is a fair target for a script: it is written into and stays a pipe.
TEST_F(CommandLineExportE2eTest, shouldWriteIntoAPipeAndLeaveItAPipe)
{
    const SpecialTarget cases[] = {
        {"CSV", "pipe.csv", QByteArray("\xEF\xBB\xBFGroup,")},
        {"PDF", "pipe.pdf", QByteArray("%PDF")},
    };
    for (const SpecialTarget& c : cases) {
        const QString pipe = work.filePath(QString::fromLatin1(c.file));
        ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0) << c.name;
        QByteArray received;
        std::atomic<bool> done{false};
        std::thread reader([&] {
            QFile f(pipe);
            if (f.open(QIODevice::ReadOnly))
                received = f.readAll();
            done = true;
        });
        const Ran r = run({"--export", "1", "--to", QString::fromLatin1(c.file)});
        // Should the program never have opened the pipe, let the reader go.
        for (int i = 0; i < 500 && !done; ++i) {
            const int unblock = ::open(QFile::encodeName(pipe).constData(), O_WRONLY | O_NONBLOCK);
            if (unblock >= 0)
                ::close(unblock);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        reader.join();
        EXPECT_EQ(r.exitCode, 0) << c.name << ": " << r.err.toStdString();
        EXPECT_EQ(r.err, QByteArray()) << c.name;
        EXPECT_TRUE(received.startsWith(c.starts)) << c.name << ": " << received.left(16).toStdString();
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(pipe).constData(), &st), 0) << c.name;
        EXPECT_TRUE(S_ISFIFO(st.st_mode)) << c.name << ": the pipe was replaced";
    }
}

// /dev/full is a full disk that is always at hand: the one line gives the
// system's reason, and the device is still a device afterwards.
TEST_F(CommandLineExportE2eTest, shouldSayTheDiskIsFull)
{
    struct stat before {};
    if (::stat("/dev/full", &before) != 0 || !S_ISCHR(before.st_mode))
        GTEST_SKIP() << "no /dev/full here";
    for (const char* file : {"full.csv", "full.pdf"}) {
        ASSERT_TRUE(QFile::link(QStringLiteral("/dev/full"), work.filePath(QString::fromLatin1(file)))) << file;
        const Ran r = run({"--export", "1", "--to", QString::fromLatin1(file)});
        EXPECT_EQ(r.exitCode, 5) << file << ": " << r.err.toStdString();
        ASSERT_EQ(r.errLines().size(), 1) << file << ": " << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(qt_error_string(ENOSPC).toUtf8())) << file << ": " << r.err.toStdString();
        struct stat after {};
        ASSERT_EQ(::stat("/dev/full", &after), 0);
        EXPECT_TRUE(S_ISCHR(after.st_mode)) << file;
    }
}

TEST_F(CommandLineExportE2eTest, shouldSayTheFileIsInUseWhileTheProgramHoldsIt)
{
    RecordsStore holder(db);   // the running program with its management dialog open
    QString why;
    ASSERT_TRUE(openStore(holder, &why)) << why.toStdString();
    const Ran r = run({"--export", "1", "--to", "out.csv"});
    EXPECT_EQ(r.exitCode, 3);
    ASSERT_EQ(r.errLines().size(), 1) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains("is in use")) << r.err.toStdString();
}

TEST_F(CommandLineExportE2eTest, helpDescribesTheExport)
{
    QProcess p;
    p.start(QStringLiteral(QUORVEL_EXE), {QStringLiteral("--help")});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QByteArray help = p.readAllStandardOutput();
    EXPECT_TRUE(help.contains("--export")) << help.toStdString();
    EXPECT_TRUE(help.contains("quorvel --export 3 5 7 --to out.csv")) << help.toStdString();
    EXPECT_TRUE(help.contains("--report <KIND>")) << help.toStdString();
}

// The inspection report of a group saved with its record, and of a group
// without one, judged against the standard given on the command line.
TEST_F(CommandLineExportE2eTest, shouldWriteAGroupsInspectionReport)
{
    InspectionRecord record;
    record.inputs.standard = InspectionStandard::Iso19840;
    record.inputs.nominal = 100;
    record.inputs.maximum = 300;
    record.inspector = QStringLiteral("A. Inspector");
    record.gaugeSerial = QStringLiteral("G-1234");
    {
        RecordsStore store(db);
        QString why;
        ASSERT_TRUE(openStore(store, &why)) << why.toStdString();
        const std::vector<float> readings{120, 130, 75, 140, 150, 310, 125, 70, 135, 145};
        GroupToSave group{readings, QDateTime(QDate(2026, 3, 5), QTime(8, 0)), 1, QStringLiteral("hull")};
        group.inspection = record;
        ASSERT_TRUE(store.saveGroup(group).ok());   // group 2
    }
    const QStringList c{QStringLiteral("LANG=C.UTF-8"), QStringLiteral("LC_ALL=C.UTF-8")};
    const Ran fromRecord = run({"--export", "2", "--to", "inspection.pdf", "--report", "inspection"}, {}, c);
    EXPECT_EQ(fromRecord.exitCode, 0) << fromRecord.err.toStdString();
    EXPECT_EQ(fromRecord.err, QByteArray());
    const Ran fromCommandLine = run({"--export", "1", "--to", "pspc.pdf", "--report", "inspection", "--standard",
                                     "pspc", "--nominal", "4"}, {}, c);
    EXPECT_EQ(fromCommandLine.exitCode, 0) << fromCommandLine.err.toStdString();
    EXPECT_EQ(fromCommandLine.err, QByteArray());
    expectOneLineFailure({"no record", {"--export", "1", "--to", "none.pdf", "--report", "inspection"}, 2,
                          "Group 1 has no inspection record; give --standard and its inputs."});
    expectOneLineFailure({"inspection as CSV", {"--export", "2", "--to", "out.csv", "--report", "inspection"}, 2,
                          "--report inspection"});
    EXPECT_FALSE(QFile::exists(work.filePath(QStringLiteral("none.pdf"))));
    EXPECT_FALSE(QFile::exists(work.filePath(QStringLiteral("out.csv"))));

    if (!test::havePdfText())
        GTEST_SKIP() << test::kNoPdfText;
    const QString judged = test::pdfText(work.filePath(QStringLiteral("inspection.pdf")));
    for (const char* text : {"Inspection Report", "Group 2", "ISO 19840: NDFT 100 µm, maximum 300 µm",
                             "Inspector: A. Inspector", "Gauge serial number: G-1234", "Does not conform",
                             "2 of 10 values below 80 µm; lowest 70 µm; allowed: none", "[6] 310.0"})
        EXPECT_TRUE(judged.contains(QString::fromUtf8(text))) << text << "\n" << judged.toStdString();
    const QString pspc = test::pdfText(work.filePath(QStringLiteral("pspc.pdf")));
    for (const char* text : {"Inspection Report", "IMO PSPC 90/10: NDFT 4 µm", "Conforms", "Inspector: not given"})
        EXPECT_TRUE(pspc.contains(QString::fromUtf8(text))) << text << "\n" << pspc.toStdString();
}

} // namespace


// The built program run as a script would run it: --export ... --to FILE
// with no display, its exit status, and exactly one line on stderr when it
// fails.

#include "StoreTestSupport.h"
#include "records/DatabaseInit.h"
#include "records/RecordsStore.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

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
        ASSERT_TRUE(store.open(&why));
        const float readings[] = {4.5f, 6.75f};
        int gid = 0;
        ASSERT_TRUE(store.saveGroup({QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7)), 2, QStringLiteral("edge")}, readings, 2,
                                    &gid, &why));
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
    EXPECT_TRUE(f.readAll().endsWith("1,2026-03-04T05:06:07,KB,edge,2,6.75\r\n"));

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
}

struct FailCase {
    const char* name;
    QStringList args;
    int exitCode;
    const char* named;
};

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
    for (const FailCase& c : cases) {
        const Ran r = run(c.args);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.name << ": " << r.err.toStdString();
        ASSERT_EQ(r.errLines().size(), 1) << c.name << ": " << r.err.toStdString();
        EXPECT_TRUE(r.err.startsWith("quorvel: ")) << c.name;
        EXPECT_TRUE(r.err.contains(c.named)) << c.name << ": " << r.err.toStdString();
    }
    EXPECT_FALSE(QFile::exists(work.filePath(QStringLiteral("out.csv"))));
}

TEST_F(CommandLineExportE2eTest, shouldSayTheFileIsInUseWhileTheProgramHoldsIt)
{
    RecordsStore holder(db);   // the running program with its management dialog open
    QString why;
    ASSERT_TRUE(holder.open(&why)) << why.toStdString();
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

} // namespace

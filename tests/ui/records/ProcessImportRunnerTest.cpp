// The import's child process as the window sees it: only a child that ran
// to its normal end with exit code 0 is a success; any other end is a
// failure with a message, and the half-made file the child may have left
// goes. Stand-ins for the program are shell scripts given its arguments.

#include "records/ui/ProcessImportRunner.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

using namespace quorvel;

namespace {

struct ChildCase {
    const char* name;
    const char* script;   // $2 is the Access file, $$ the child's process id
    bool succeeds;
    const char* says;
};

// Each child takes a moment, so that a quit asked for meanwhile finds it at work.
const ChildCase kChildren[] = {
    {"finishes", "sleep 0.4\necho 'Groups imported from \"Qr.mdb\": 1 (readings: 2).'\n", true, "(readings: 2)"},
    {"refuses", "sleep 0.4\necho 'quorvel: Nothing was imported from \"Qr.mdb\": it is damaged.' >&2\nexit 1\n", false,
     "Nothing was imported from"},
    {"is killed after making its file",
     ": > \"$2.import-$$\"\n: > \"$2.import-$$-journal\"\n: > \"$2.import-$$.1\"\nsleep 0.4\nkill -KILL $$\n", false,
     "stopped unexpectedly"},
    {"exits without a word", "sleep 0.4\nexit 3\n", false, "failed"},
};

class ProcessImportRunnerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QFile qr(accessFile());
        ASSERT_TRUE(qr.open(QIODevice::WriteOnly));
        qr.write("stands for the Access file");
    }

    QString accessFile() const { return dir.path() + QStringLiteral("/Qr.mdb"); }

    QString writeChild(const char* body)
    {
        const QString path = scripts.path() + QStringLiteral("/child.sh");
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QByteArray("#!/bin/sh\n") + body);
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    }

    QStringList files() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name); }

    QTemporaryDir dir;
    QTemporaryDir scripts;
};

TEST_F(ProcessImportRunnerTest, onlyANormalEndWithExitCodeZeroShouldBeASuccess)
{
    for (const ChildCase& c : kChildren) {
        SCOPED_TRACE(c.name);
        ProcessImportRunner runner(writeChild(c.script));
        QString summary;
        QString error;
        EXPECT_EQ(runner.run(accessFile(), nullptr, &summary, &error), c.succeeds) << error.toStdString();
        EXPECT_TRUE((c.succeeds ? summary : error).contains(QLatin1String(c.says)))
            << summary.toStdString() << " / " << error.toStdString();
        EXPECT_EQ(files().join(QLatin1Char(' ')).toStdString(), "Qr.mdb");
    }
}

// Quitting the program ends the wait dialog's loop while the child is still
// at work: the child's own end must still decide, and nothing of it remain.
TEST_F(ProcessImportRunnerTest, aQuitDuringTheImportShouldStillReportHowTheChildEnded)
{
    for (const ChildCase& c : kChildren) {
        SCOPED_TRACE(c.name);
        ProcessImportRunner runner(writeChild(c.script));
        QString summary;
        QString error;
        QTimer::singleShot(100, qApp, [] { QCoreApplication::exit(0); });
        EXPECT_EQ(runner.run(accessFile(), nullptr, &summary, &error), c.succeeds) << error.toStdString();
        EXPECT_TRUE((c.succeeds ? summary : error).contains(QLatin1String(c.says)))
            << summary.toStdString() << " / " << error.toStdString();
        EXPECT_EQ(files().join(QLatin1Char(' ')).toStdString(), "Qr.mdb");

        // exit() leaves the thread's event loops refusing to run until the
        // application's own loop has run once.
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
        QEventLoop loop;
        QTimer::singleShot(0, &loop, [&loop] { loop.exit(7); });
        ASSERT_EQ(loop.exec(), 7);
    }
}

TEST_F(ProcessImportRunnerTest, aProgramThatCannotStartShouldBeAFailureWithAMessage)
{
    ProcessImportRunner runner(scripts.path() + QStringLiteral("/no-such-program"));
    QString summary;
    QString error;
    EXPECT_FALSE(runner.run(accessFile(), nullptr, &summary, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("could not be started"))) << error.toStdString();
    EXPECT_TRUE(summary.isEmpty());
}

} // namespace

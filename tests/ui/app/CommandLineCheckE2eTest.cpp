// The built program's --check run as a script would run it, with no display:
// the blocks on stdout, the problems on stderr, and the exit status.

#include "StoreTestSupport.h"
#include "records/RecordsStore.h"
#include "records/ui/SchemaMessages.h"
#include "records/ui/StoreMessages.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace quorvel;

namespace {

struct Ran {
    int exitCode = -1;
    QString out;
    QString err;
    QStringList outLines() const { return out.split(QLatin1Char('\n'), Qt::SkipEmptyParts); }
    QStringList errLines() const { return err.split(QLatin1Char('\n'), Qt::SkipEmptyParts); }
};

class CommandLineCheckE2eTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The default file "Qr.mdb" in the folder the program starts in.
        DatabaseConfig config;
        config.file = work.filePath(QStringLiteral("Qr.mdb"));
        QString why;
        ASSERT_EQ(initDatabase(config, &why), 0) << why.toStdString();
        RecordsStore store(config);
        ASSERT_TRUE(openStore(store, &why)) << why.toStdString();
        const QDateTime time(QDate(2026, 3, 4), QTime(5, 6, 7));
        const std::vector<float> good{260, 270, 250, 255, 300, 280, 265, 290, 275, 240};
        std::vector<float> bad = good;
        bad[3] = 220;
        InspectionRecord record;
        record.inputs.standard = InspectionStandard::ImoPspc;
        record.inputs.nominal = 250;
        GroupToSave withRecord{good, time, 1, QStringLiteral("tank 3")};
        withRecord.inspection = record;
        for (const GroupToSave& group : {GroupToSave{good, time, 1, QStringLiteral("tank 1")},
                                         GroupToSave{bad, time, 1, QStringLiteral("tank 2")}, withRecord}) {
            const StoreResult<int> gid = store.saveGroup(group);
            ASSERT_TRUE(gid.ok()) << debugText(gid.error()).toStdString();
        }
    }

    Ran run(const QStringList& args, const QString& folder = {}, const QStringList& extraEnv = {})
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "QUORVEL_DATABASE"})
            env.remove(QString::fromLatin1(name));
        env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        for (const QString& pair : extraEnv)
            env.insert(pair.section(QLatin1Char('='), 0, 0), pair.section(QLatin1Char('='), 1));
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(folder.isEmpty() ? work.path() : folder);
        p.start(QStringLiteral(QUORVEL_EXE), args);
        Ran r;
        if (!p.waitForFinished(60000))
            return r;
        r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        r.out = QString::fromUtf8(p.readAllStandardOutput());
        r.err = QString::fromUtf8(p.readAllStandardError());
        return r;
    }

    QTemporaryDir work;
};

TEST_F(CommandLineCheckE2eTest, shouldPrintEachGroupsVerdictAndEndWithItsStatus)
{
    const Ran r = run({"--check", "1", "2", "--standard", "pspc", "--nominal", "250"});
    EXPECT_EQ(r.exitCode, 1) << r.err.toStdString();
    EXPECT_EQ(r.err, QString());
    const QStringList blocks = r.outLines().filter(QRegularExpression(QStringLiteral("^Group ")));
    EXPECT_EQ(blocks, (QStringList{"Group 1: Conforms", "Group 2: Does not conform"})) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("  IMO PSPC 90/10: NDFT 250 µm\n"))) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("Readings: 4"))) << r.out.toStdString();

    const Ran conforming = run({"--check", "1", "--standard", "pspc", "--nominal", "250"});
    EXPECT_EQ(conforming.exitCode, 0) << conforming.err.toStdString();
    EXPECT_EQ(conforming.outLines().first(), QStringLiteral("Group 1: Conforms"));
}

TEST_F(CommandLineCheckE2eTest, shouldTakeTheInputsFromTheRecordOrSayItHasNone)
{
    const Ran fromRecord = run({"--check", "3"});
    EXPECT_EQ(fromRecord.exitCode, 0) << fromRecord.err.toStdString();
    EXPECT_EQ(fromRecord.outLines().value(0), QStringLiteral("Group 3: Conforms")) << fromRecord.out.toStdString();

    const Ran noRecord = run({"--check", "3", "1"});
    EXPECT_EQ(noRecord.exitCode, 2);
    EXPECT_EQ(noRecord.errLines(), QStringList{"quorvel: Group 1 has no inspection record; give --standard and its "
                                               "inputs."});
    EXPECT_EQ(noRecord.outLines().value(0), QStringLiteral("Group 3: Conforms"));
}

// --data-folder reads the database there, as --export does; without a data
// folder it says so and reads no other database.
TEST_F(CommandLineCheckE2eTest, shouldReadTheDatabaseOfTheDataFolder)
{
    QTemporaryDir dataHome;
    QTemporaryDir elsewhere;
    ASSERT_TRUE(QDir(dataHome.path()).mkpath(QStringLiteral("quorvel")));
    ASSERT_TRUE(QFile::copy(work.filePath(QStringLiteral("Qr.mdb")), dataHome.filePath(QStringLiteral("quorvel/Qr.mdb"))));
    const Ran fromFolder = run({"--data-folder", "--check", "3"}, elsewhere.path(),
                               {QStringLiteral("XDG_DATA_HOME=") + dataHome.path()});
    EXPECT_EQ(fromFolder.exitCode, 0) << fromFolder.err.toStdString();
    EXPECT_EQ(fromFolder.outLines().value(0), QStringLiteral("Group 3: Conforms"));

    ASSERT_TRUE(QFile::copy(work.filePath(QStringLiteral("Qr.mdb")), elsewhere.filePath(QStringLiteral("Qr.mdb"))));
    const Ran noHome = run({"--data-folder", "--check", "3"}, elsewhere.path(),
                           {QStringLiteral("HOME="), QStringLiteral("XDG_DATA_HOME=")});
    EXPECT_EQ(noHome.exitCode, 3) << noHome.err.toStdString();
    EXPECT_EQ(noHome.errLines().size(), 1) << noHome.err.toStdString();
    EXPECT_TRUE(noHome.err.contains(QStringLiteral("HOME"))) << noHome.err.toStdString();
    EXPECT_EQ(noHome.out, QString());
}

TEST_F(CommandLineCheckE2eTest, shouldFailWithItsStatusAndOneLine)
{
    QTemporaryDir empty;
    const struct {
        const char* name;
        QStringList args;
        int exitCode;
        const char* named;
    } cases[] = {
        {"no such group", {"--check", "9", "--standard", "pspc", "--nominal", "250"}, 4, "9"},
        {"not a number", {"--check", "one", "--standard", "pspc", "--nominal", "250"}, 2, "\"one\""},
        {"missing figure", {"--check", "1", "--standard", "pspc"}, 2, "--nominal"},
        {"figure of another standard", {"--check", "1", "--standard", "pspc", "--nominal", "250", "--spot-size", "3"},
         2, "--spot-size"},
        {"missing database",
         {"--check", "1", "--standard", "pspc", "--nominal", "250", "--database", empty.filePath("Qr.mdb")}, 3,
         "Qr.mdb"},
    };
    for (const auto& c : cases) {
        const Ran r = run(c.args);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.name << ": " << r.err.toStdString();
        ASSERT_EQ(r.errLines().size(), 1) << c.name << ": " << r.err.toStdString();
        EXPECT_TRUE(r.err.startsWith(QStringLiteral("quorvel: "))) << c.name;
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.named))) << c.name << ": " << r.err.toStdString();
        EXPECT_EQ(r.out, QString()) << c.name;
    }
}

TEST_F(CommandLineCheckE2eTest, helpDescribesTheCheckAndTheStandard)
{
    const Ran r = run({"--help"});
    const QString help = r.out.simplified();   // as wrapped to the terminal's width
    for (const char* expected : {"--check <GROUP>", "--standard <NAME>", "--spot-size <N>",
                                 "quorvel --check 3 5 --standard iso19840 --nominal 120 --maximum 300", "inspection"})
        EXPECT_TRUE(help.contains(QString::fromUtf8(expected))) << expected << "\n" << r.out.toStdString();
}

} // namespace

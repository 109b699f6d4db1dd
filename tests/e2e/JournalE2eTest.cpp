// Unsaved readings outlive the program: the window's run measures from the
// simulator on a 2400 baud line at the fastest pace it carries, is killed
// (SIGKILL) or stopped (SIGTERM), and the next start, answered with Return,
// has the same readings as the simulator sent, less those the program had
// not taken yet (the one still on the wire); every reading it took is back.
// A journal cut at any byte of its last record gives every whole record
// before it; a damaged one a clean start and a word about it.
// QUORVEL_KILL_RUNS sets how many kills (20 by default).

#include "GaugeSimProcess.h"
#include "Wait.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTest>
#include <QTemporaryDir>
#include <csignal>
#include <memory>
#include <gtest/gtest.h>

using namespace quorvel;
using quorvel::test::GaugeSimProcess;
using quorvel::test::waitUntil;

namespace {

// A live reading's frame is 14 bytes, 58 ms at 2400 baud: a reading every
// 60 ms is as fast as the line carries them.
const QStringList kFastestPace{QStringLiteral("--pace"), QStringLiteral("--interval"), QStringLiteral("60")};

int killRuns()
{
    bool ok = false;
    const int n = qEnvironmentVariableIntValue("QUORVEL_KILL_RUNS", &ok);
    return ok && n > 0 ? n : 20;
}

// One run of the program's window, played by journal_child.
class ProgramRun {
public:
    ProgramRun(const QString& workDir, const QString& stateHome, const QString& instance)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_STATE_HOME"), stateHome);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        m_process.setProcessEnvironment(env);
        m_process.setWorkingDirectory(workDir);
        m_process.setProcessChannelMode(QProcess::SeparateChannels);
        m_instance = instance;
        QObject::connect(&m_process, &QProcess::readyReadStandardOutput, [this] { collectLines(); });
    }
    ~ProgramRun()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(3000);
        }
    }

    void start(const QStringList& driver)
    {
        m_process.start(QStringLiteral(JOURNAL_CHILD_PATH),
                        driver + QStringList{QStringLiteral("--instance-name"), m_instance});
    }
    // The readings it said it took, all of them once it has ended.
    int readingsTaken()
    {
        collectLines();
        return int(m_lines.filter(QStringLiteral("reading ")).size());
    }
    bool hasLine(const QString& line) const { return m_lines.contains(line); }
    // The "value" lines of --answer-return.
    std::vector<float> group() const
    {
        std::vector<float> values;
        for (const QString& line : m_lines)
            if (line.startsWith(QStringLiteral("value ")))
                values.push_back(line.mid(6).toFloat());
        return values;
    }
    QString boxText() const
    {
        for (const QString& line : m_lines)
            if (line.startsWith(QStringLiteral("box ")))
                return line.mid(4);
        return {};
    }
    QProcess& process() { return m_process; }
    QString output() { return m_lines.join(QLatin1Char('\n')) + QString::fromLocal8Bit(m_process.readAllStandardError()); }

private:
    void collectLines()
    {
        while (m_process.canReadLine())
            m_lines.append(QString::fromLatin1(m_process.readLine()).trimmed());
    }

    QProcess m_process;
    QString m_instance;
    QStringList m_lines;
};

class JournalE2eTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(work.isValid() && stateHome.isValid());
        startSim();
    }
    // A fresh simulator, so its log is one run's alone.
    void startSim()
    {
        simProcess = std::make_unique<GaugeSimProcess>();
        ASSERT_TRUE(sim().start(kFastestPace)) << sim().error().toStdString();
    }
    GaugeSimProcess& sim() { return *simProcess; }

    // Starts a run that measures; true once it has taken n readings.
    bool measureUntil(ProgramRun& run, int n)
    {
        run.start({QStringLiteral("--measure"), sim().device()});
        return waitUntil([&] { return run.readingsTaken() >= n; }, 15000);
    }
    // What a run had when it was killed: the readings the simulator sent, and
    // how many of them the program had taken (each one in its journal before
    // it said so).
    struct Killed {
        std::vector<float> sent;
        int taken = 0;
    };
    // Measures until the program has taken n readings and waitMs more, then
    // pauses the simulator and kills the program (SIGKILL).
    Killed killWhileMeasuring(int n, int waitMs = 0)
    {
        Killed killed;
        {
            ProgramRun run(work.path(), stateHome.path(), instance);
            EXPECT_TRUE(measureUntil(run, n)) << run.output().toStdString();
            QTest::qWait(waitMs);
            sim().pause();
            run.process().kill();
            EXPECT_TRUE(run.process().waitForFinished(5000));
            killed.taken = run.readingsTaken();
        }
        sim().drainLog(150);
        killed.sent = sim().sentReadings();
        sim().resume();
        return killed;
    }
    // The next start, answered with Return: the group it shows. box: the
    // text of the box that was answered, empty when none came.
    std::vector<float> restart(QString* box = nullptr)
    {
        ProgramRun next(work.path(), stateHome.path(), instance);
        next.start({QStringLiteral("--answer-return")});
        EXPECT_TRUE(waitUntil([&] { return next.hasLine(QStringLiteral("end")); }, 15000)) << next.output().toStdString();
        if (box)
            *box = next.boxText();
        next.process().waitForFinished(5000);
        return next.group();
    }
    QString journalPath() const
    {
        return stateHome.filePath(QStringLiteral("quorvel/unsaved-readings-%1.journal").arg(instance));
    }
    QByteArray journalBytes() const
    {
        QFile f(journalPath());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void writeJournal(const QByteArray& bytes) const
    {
        QFile f(journalPath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }
    // The restored readings are the sent ones, in order, less those the
    // program had not taken yet: the one still on the wire, and on a machine
    // too busy to read its line at once, one waiting for the program in the
    // system's buffer. Every reading the program had taken is restored.
    static void expectSentLessThoseNotTaken(const std::vector<float>& restored, const Killed& killed)
    {
        const std::vector<float>& sent = killed.sent;
        ASSERT_FALSE(restored.empty());
        ASSERT_LE(restored.size(), sent.size());
        EXPECT_GE(int(restored.size()), killed.taken) << "a reading the program had taken is lost";
        // Each reading is in the journal before the program says it took it:
        // at most one more, killed between the two.
        EXPECT_LE(int(restored.size()), killed.taken + 1) << "a reading the program never took";
        for (size_t i = 0; i < restored.size(); ++i)
            ASSERT_EQ(restored[i], sent[i]) << "reading " << i + 1;
    }

    QTemporaryDir work;
    QTemporaryDir stateHome;
    QString instance = QStringLiteral("journal-e2e-%1").arg(QCoreApplication::applicationPid());
    std::unique_ptr<GaugeSimProcess> simProcess;
};

} // namespace

TEST_F(JournalE2eTest, shouldOfferTheReadingsBackAfterTheProgramWasKilledWhileMeasuring)
{
    const Killed killed = killWhileMeasuring(12);
    QString box;
    expectSentLessThoseNotTaken(restart(&box), killed);
    EXPECT_TRUE(box.contains(QStringLiteral("Restore them as the current group"))) << box.toStdString();
}

TEST_F(JournalE2eTest, shouldRestoreEveryWholeRecordOfAJournalCutAtAnyByteOfItsLast)
{
    killWhileMeasuring(6);
    const QByteArray whole = journalBytes();
    const std::vector<float> all = restart();
    ASSERT_GE(all.size(), 5u);
    const std::vector<float> allButLast(all.begin(), all.end() - 1);
    constexpr int kReadingRecord = 4 + 1 + 8 + 4 + 4;   // length, type, time, value, checksum
    for (int cut = 1; cut < kReadingRecord; ++cut) {
        SCOPED_TRACE("cut " + std::to_string(cut) + " bytes short");
        writeJournal(whole.left(whole.size() - cut));
        EXPECT_EQ(restart(), allButLast);
    }
}

TEST_F(JournalE2eTest, shouldStartCleanAndSaySoWhenTheJournalIsDamaged)
{
    QDir().mkpath(QFileInfo(journalPath()).path());
    writeJournal(QByteArray("QVJOURN1") + QByteArray(40, '\x5a'));
    QString box;
    EXPECT_TRUE(restart(&box).empty());
    EXPECT_TRUE(box.contains(QStringLiteral(".damaged"))) << box.toStdString();
    EXPECT_TRUE(QFile::exists(journalPath() + QStringLiteral(".damaged")));
    EXPECT_FALSE(QFile::exists(journalPath()));
}

TEST_F(JournalE2eTest, shouldEndWithTheLinksGoodbyeAndKeepTheReadingsOnSigterm)
{
    Killed stopped;
    {
        ProgramRun run(work.path(), stateHome.path(), instance);
        ASSERT_TRUE(measureUntil(run, 8)) << run.output().toStdString();
        run.process().terminate();
        ASSERT_TRUE(run.process().waitForFinished(5000)) << "no question may hold it up";
        EXPECT_EQ(run.process().exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(run.process().exitCode(), 0);
        stopped.taken = run.readingsTaken();
    }
    ASSERT_TRUE(sim().waitForCount(test::received('B'), 1, 3000)) << "the link ends with B";
    sim().drainLog(200);
    stopped.sent = sim().sentReadings();
    expectSentLessThoseNotTaken(restart(), stopped);
}

TEST_F(JournalE2eTest, shouldRestoreWhatWasSentWhereverAKillFalls)
{
    const int runs = killRuns();
    int lostNone = 0, lostOnTheWire = 0, lostUnread = 0;
    for (int i = 0; i < runs; ++i) {
        SCOPED_TRACE("kill " + std::to_string(i + 1));
        if (i > 0)
            startSim();   // a fresh log for each run
        // Kills fall after 1 to 20 readings, at different points of a frame.
        const Killed killed = killWhileMeasuring(1 + i % 20, (i * 7) % 60);
        const std::vector<float> restored = restart();
        expectSentLessThoseNotTaken(restored, killed);
        const int lost = int(killed.sent.size()) - int(restored.size());
        (lost == 0 ? lostNone : lost == 1 ? lostOnTheWire : lostUnread) += 1;
    }
    std::printf("kills: %d; every reading sent restored in %d, all but the one on the wire in %d, "
                "more not yet read by the program in %d\n",
                runs, lostNone, lostOnTheWire, lostUnread);
}

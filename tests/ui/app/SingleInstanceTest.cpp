/*
 * Tests how a second start of the program under an instance name hands its ports to the copy
 * already listening there and then ends. It also tests what happens when no copy confirms. Some
 * tests run the built program as child processes under a fresh name; others drive SingleInstance
 * in this process, with a bare QLocalServer that hangs up, stays silent or answers with something
 * else. The last tests check the default name: it follows the user id and sits in a folder private
 * to that user, and a socket file left by a crash does not block the next start.
 */
#include "app/SingleInstance.h"

#include <QDir>
#include <QElapsedTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>
#include <QUuid>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using quorvel::SingleInstance;

namespace {

QString uniqueName()
{
    // Twelve hex digits of a fresh UUID give each test its own name, so parallel runs and
    // leftovers of earlier runs do not meet.
    return QStringLiteral("quorvel-test-") + QUuid::createUuid().toString(QUuid::Id128).left(12);
}

QStringList programArgs(const QString& name)
{
    return {QStringLiteral("--instance-name"), name};
}

void startProgram(QProcess& p, const QString& name, const QStringList& more = {})
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The offscreen platform lets the program start with no display.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(env);
    // QUORVEL_EXE gives the path of the built program; the instance name always comes first and
    // any extra arguments follow it.
    p.start(QStringLiteral(QUORVEL_EXE), programArgs(name) + more);
}

// Waits with the event loop running, so that a server in this process answers.
bool finishes(QProcess& p, int ms = 10000)
{
    return QTest::qWaitFor([&] { return p.state() == QProcess::NotRunning; }, ms);
}

bool listening(const QString& name)
{
    // The probe closes when it goes out of scope, so each call only reports whether something
    // accepted within 100 ms.
    QLocalSocket probe;
    probe.connectToServer(name);
    return probe.waitForConnected(100);
}

// A first copy of the program, running and listening under its name, ended
// when the test ends.
struct RunningCopy {
    QString name = uniqueName();
    QProcess process;

    ::testing::AssertionResult start()
    {
        startProgram(process, name);
        if (!process.waitForStarted(5000))
            return ::testing::AssertionFailure() << "the first copy did not start";
        // waitForStarted only means the process exists; its server may come up later, so the name
        // is polled until a connection succeeds.
        if (!QTest::qWaitFor([&] { return listening(name); }, 10000))
            return ::testing::AssertionFailure() << "the first copy never listened";
        return ::testing::AssertionSuccess();
    }
    ~RunningCopy()
    {
        // kill rather than terminate, so a copy that hangs still ends; waiting reaps it before the
        // next test.
        process.kill();
        process.waitForFinished(5000);
    }
};

// A second start under the first copy's name, which ends at once with 0.
void startSecondCopy(QProcess& second, const RunningCopy& first, const QStringList& more = {})
{
    startProgram(second, first.name, more);
    // A fatal assertion here only returns from this helper, which is why callers wrap it in
    // ASSERT_NO_FATAL_FAILURE.
    ASSERT_TRUE(second.waitForFinished(10000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
}

TEST(SingleInstanceTest, secondStartActivatesTheRunningCopyAndEndsAtOnce)
{
    RunningCopy first;
    ASSERT_TRUE(first.start());

    QProcess second;
    ASSERT_NO_FATAL_FAILURE(startSecondCopy(second, first));

    QByteArray firstErr;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            // Standard error arrives in pieces, so it is gathered across polls before the text is
            // searched.
            firstErr += first.process.readAllStandardError();
            return firstErr.contains("activated by a second start");
        },
        10000));
    // Being activated must not end the first copy.
    EXPECT_EQ(first.process.state(), QProcess::Running);
}

TEST(SingleInstanceTest, secondStartHandsItsPortToTheRunningCopyAndSaysSo)
{
    RunningCopy first;
    ASSERT_TRUE(first.start());

    QProcess second;
    ASSERT_NO_FATAL_FAILURE(startSecondCopy(second, first, {QStringLiteral("--port"), QStringLiteral("/dev/pts/3")}));
    // The second copy reports on its own standard error which port it handed over.
    EXPECT_TRUE(second.readAllStandardError().contains("port dialog now offers /dev/pts/3"));
    EXPECT_EQ(first.process.state(), QProcess::Running);
}

// A copy that takes the connection and hangs up, as one that is shutting down.
TEST(SingleInstanceTest, secondStartThatIsNotHeardSaysSoAndFails)
{
    const QString name = uniqueName();
    QLocalServer running;
    ASSERT_TRUE(running.listen(name));
    QObject::connect(&running, &QLocalServer::newConnection, [&] {
        // Every pending connection is dropped at once, so the second start gets no reply.
        while (QLocalSocket* s = running.nextPendingConnection())
            s->abort();
    });

    QProcess second;
    startProgram(second, name, {QStringLiteral("--port"), QStringLiteral("/dev/pts/3")});
    ASSERT_TRUE(finishes(second));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    // Any nonzero code counts as the failure.
    EXPECT_NE(second.exitCode(), 0);
    const QByteArray err = second.readAllStandardError();
    EXPECT_TRUE(err.contains("did not answer")) << err.toStdString();
    EXPECT_TRUE(err.contains("/dev/pts/3")) << err.toStdString();
}

struct HandOverCase {
    const char* what;
    QStringList ports;
};

TEST(SingleInstanceTest, secondStartHandsItsPortsToTheRunningCopy)
{
    // Ports with blanks, a line break and non-ASCII text must reach the running copy unchanged, as
    // the comparison of the signal's list checks.
    const HandOverCase cases[] = {
        {"no port", {}},
        {"one pseudo-terminal", {QStringLiteral("/dev/pts/3")}},
        {"two devices", {QStringLiteral("/dev/ttyUSB1"), QStringLiteral("COM3")}},
        {"blanks, a line break and non-ASCII",
         {QStringLiteral("/tmp/my gauge"), QStringLiteral("/tmp/a\nb"), QStringLiteral("/tmp/\u00b5m %20")}},
    };
    const QString name = uniqueName();
    SingleInstance running(name);
    ASSERT_TRUE(running.start());
    // The spy records each activationRequested; its first argument is the list of ports.
    QSignalSpy activations(&running, &SingleInstance::activationRequested);
    for (const HandOverCase& c : cases) {
        SCOPED_TRACE(c.what);
        activations.clear();
        SingleInstance later(name);
        // start returns false once another holder of the name has taken the request.
        EXPECT_FALSE(later.start(c.ports));
        EXPECT_TRUE(later.handedOver());
        // The running copy has taken the ports by the time the later start ends.
        ASSERT_EQ(activations.count(), 1);
        EXPECT_EQ(activations.at(0).at(0).toStringList(), c.ports);
        // With no ports the later start has nothing to say; otherwise its message lists the ports
        // joined by a comma and a blank.
        if (c.ports.isEmpty())
            EXPECT_TRUE(later.message().isEmpty()) << later.message().toStdString();
        else
            EXPECT_TRUE(later.message().contains(c.ports.join(QStringLiteral(", ")))) << later.message().toStdString();
    }
}

enum class Silence { NeverAnswers, HangsUp, AnswersOtherwise };

struct SilenceCase {
    const char* what;
    Silence silence;
};

TEST(SingleInstanceTest, aRunningCopyThatDoesNotConfirmIsAFailureThatNamesThePorts)
{
    const SilenceCase cases[] = {
        {"never answers", Silence::NeverAnswers},
        {"hangs up", Silence::HangsUp},
        {"answers otherwise", Silence::AnswersOtherwise},
    };
    for (const SilenceCase& c : cases) {
        SCOPED_TRACE(c.what);
        const QString name = uniqueName();
        QLocalServer running;
        ASSERT_TRUE(running.listen(name));
        QObject::connect(&running, &QLocalServer::newConnection, [&] {
            while (QLocalSocket* s = running.nextPendingConnection()) {
                // NeverAnswers keeps the socket open and silent; the other cases hang up or reply
                // busy to anything sent.
                if (c.silence == Silence::HangsUp)
                    s->abort();
                else if (c.silence == Silence::AnswersOtherwise)
                    QObject::connect(s, &QLocalSocket::readyRead, s, [s] { s->write("busy\n"); });
            }
        });
        SingleInstance later(name);
        // 300 ms keeps the silent case short; without it the default wait would apply to each
        // case.
        later.setAnswerTimeout(300);
        EXPECT_FALSE(later.start({QStringLiteral("/dev/pts/3")}));
        EXPECT_FALSE(later.handedOver());
        EXPECT_TRUE(later.message().contains(QStringLiteral("did not answer"))) << later.message().toStdString();
        EXPECT_TRUE(later.message().contains(QStringLiteral("/dev/pts/3"))) << later.message().toStdString();
    }
}

// A socket file with nobody behind it, as a crashed copy leaves it.
bool leaveStaleSocket(const QString& name)
{
    // The same path that QLocalServer uses on Unix for a plain name, a file of that name in the
    // temp folder.
    const QByteArray path = QFile::encodeName(QDir::tempPath() + QLatin1Char('/') + name);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    // sun_path must also hold the closing zero, so a path of exactly its size is refused; the
    // zeroed addr supplies that zero.
    if (fd < 0 || size_t(path.size()) >= sizeof(addr.sun_path))
        return false;
    std::memcpy(addr.sun_path, path.constData(), size_t(path.size()));
    // bind creates the socket file, and closing the descriptor without unlinking leaves that file
    // with no listener behind it.
    const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) == 0;
    ::close(fd);
    return bound && QFile::exists(QFile::decodeName(path));
}

TEST(SingleInstanceTest, nameLeftByACrashedCopyDoesNotBlockTheNextStart)
{
    const QString name = uniqueName();
    ASSERT_TRUE(leaveStaleSocket(name));
    SingleInstance guard(name);
    // start must succeed even though a file already holds the name.
    EXPECT_TRUE(guard.start());

    QSignalSpy activations(&guard, &SingleInstance::activationRequested);
    SingleInstance later(name);
    EXPECT_FALSE(later.start());
    // The later start reaching guard shows that guard really listens under the reclaimed name.
    EXPECT_TRUE(QTest::qWaitFor([&] { return activations.count() == 1; }, 5000));
}

TEST(SingleInstanceTest, namesArePerUser)
{
    // defaultName is a full path; only its last part is the name itself.
    const QFileInfo name(SingleInstance::defaultName());
    EXPECT_TRUE(name.fileName().startsWith(QStringLiteral("quorvel-")));
    EXPECT_GT(name.fileName().size(), QStringLiteral("quorvel-").size());
}

// Another account must not be able to take the name first: the socket is in a
// folder that belongs to the user and that no one else may enter.
TEST(SingleInstanceTest, theNameIsInAFolderOnlyTheUserMayEnter)
{
    const QFileInfo folder(QFileInfo(SingleInstance::defaultName()).absolutePath());
    ASSERT_TRUE(folder.isDir()) << folder.filePath().toStdString();
    EXPECT_EQ(folder.ownerId(), ::getuid());
    // Any permission bit for the group or for others fails the test.
    const auto others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
        | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    EXPECT_FALSE(folder.permissions() & others) << folder.filePath().toStdString();
}

// USER is whatever the session says (unset under some service managers,
// another account's after su): the name follows the user's id alone.
TEST(SingleInstanceTest, nameIsTheUsersIdWhateverUserSays)
{
    const QByteArray saved = qgetenv("USER");
    const bool wasSet = qEnvironmentVariableIsSet("USER");
    const QString expected = QStringLiteral("quorvel-") + QString::number(::getuid());
    // nullptr stands for an unset USER; the loop also tries an empty value, another account and
    // root.
    for (const char* user : {static_cast<const char*>(nullptr), "", "someone-else", "root"}) {
        SCOPED_TRACE(user ? user : "(unset)");
        if (user)
            qputenv("USER", user);
        else
            qunsetenv("USER");
        EXPECT_EQ(QFileInfo(SingleInstance::defaultName()).fileName(), expected);
    }
    // The variable is put back as it was, set or unset, so later tests see the original
    // environment.
    if (wasSet)
        qputenv("USER", saved);
    else
        qunsetenv("USER");
}

} // namespace

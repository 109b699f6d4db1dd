#include "app/StopRequests.h"

#include "platform/LogCategories.h"

#include <QCoreApplication>
#include <QDebug>
#include <QGuiApplication>
#include <QSocketNotifier>
#include <cerrno>
#include <cstdlib>
#include <iterator>
#include <utility>

#ifdef Q_OS_UNIX
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

#if QT_CONFIG(sessionmanager)
#include <QSessionManager>
#endif

namespace quorvel {

namespace {

std::function<void()>& lastWords()
{
    static std::function<void()> words;
    return words;
}

void sayLastWords()
{
    if (auto words = std::exchange(lastWords(), {}))
        words();
}

#ifdef Q_OS_UNIX
int g_signalPipe[2] = {-1, -1};
constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT};
struct sigaction g_before[std::size(kSignals)];   // as they were, to put back
bool g_caught[std::size(kSignals)] = {};

volatile sig_atomic_t g_stopsAsked = 0;

// Only what is safe in a signal handler: one byte down a pipe. A second
// request (the program is stuck, or the user will not wait) ends the
// program at once, as the signal does by default: what the journal holds
// stays for the next start.
extern "C" void onStopSignal(int number)
{
    const sig_atomic_t asked = g_stopsAsked;
    g_stopsAsked = asked + 1;
    if (asked > 0) {
        ::signal(number, SIG_DFL);
        ::raise(number);
        return;
    }
    const int saved = errno;
    const char byte = char(number);
    [[maybe_unused]] const auto n = ::write(g_signalPipe[1], &byte, 1);
    errno = saved;
}

const char* signalName(int number)
{
    switch (number) {
    case SIGTERM: return "SIGTERM";
    case SIGHUP: return "SIGHUP";
    case SIGINT: return "SIGINT";
    }
    return "a signal";
}
#endif

} // namespace

StopRequests::StopRequests(QObject* parent) : QObject(parent)
{
#ifdef Q_OS_UNIX
    g_stopsAsked = 0;
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_signalPipe) == 0) {
        ::fcntl(g_signalPipe[1], F_SETFL, O_NONBLOCK);
        m_notifier = new QSocketNotifier(g_signalPipe[0], QSocketNotifier::Read, this);
        connect(m_notifier, &QSocketNotifier::activated, this, &StopRequests::readSignal);
        struct sigaction action = {};
        action.sa_handler = onStopSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        for (size_t i = 0; i < std::size(kSignals); ++i) {
            // A signal ignored from the start stays ignored: nohup ignores
            // SIGHUP, a shell ignores SIGINT for a job it starts in the background.
            g_caught[i] = ::sigaction(kSignals[i], nullptr, &g_before[i]) == 0 && g_before[i].sa_handler != SIG_IGN;
            if (g_caught[i])
                ::sigaction(kSignals[i], &action, nullptr);
        }
    } else {
        qCWarning(lcApp) << "stop signals not caught: no socket pair";
    }
#endif
#if QT_CONFIG(sessionmanager)
    if (auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        // Asked at logout. Qt's rule: make the data safe here, but do not quit.
        connect(gui, &QGuiApplication::commitDataRequest, this, [this](QSessionManager&) {
            qCDebug(lcApp) << "the session is ending";
            emit sessionEnding();
        });
    }
#endif
    static const bool registered = std::atexit(sayLastWords) == 0;
    Q_UNUSED(registered);
}

StopRequests::~StopRequests()
{
#ifdef Q_OS_UNIX
    for (size_t i = 0; i < std::size(kSignals); ++i) {
        if (g_caught[i])
            ::sigaction(kSignals[i], &g_before[i], nullptr);
        g_caught[i] = false;
    }
    delete m_notifier;
    m_notifier = nullptr;
    for (int& fd : g_signalPipe) {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }
#endif
}

void StopRequests::readSignal()
{
#ifdef Q_OS_UNIX
    char byte = 0;
    if (::read(g_signalPipe[0], &byte, 1) != 1)
        return;
    qCDebug(lcApp) << "stop requested by" << signalName(byte);
    emit stopRequested(QString::fromLatin1(signalName(byte)));
#endif
}

void StopRequests::setLastWords(std::function<void()> words)
{
    lastWords() = std::move(words);
}

void StopRequests::clearLastWords()
{
    lastWords() = {};
}

} // namespace quorvel

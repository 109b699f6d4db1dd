#pragma once
// Requests to end the program that come from outside the window: SIGTERM
// (a shutdown, a service manager), SIGHUP (the terminal went away) and
// SIGINT (Ctrl+C in the terminal it was started from); and the session
// manager's word that the session is ending. Nobody is there to answer a
// question then, so the program ends the way the close button would,
// without asking: the unsaved readings stay in the journal for the next
// start. A second signal ends it at once, as
// the signal would by default (the program is stuck, or the user will not
// wait).

#include <QObject>
#include <functional>

class QSocketNotifier;

namespace quorvel {

class StopRequests : public QObject {
    Q_OBJECT
public:
    // Catches the signals from now on (one object per program); the session
    // manager's word too, when the application has one.
    explicit StopRequests(QObject* parent = nullptr);
    ~StopRequests() override;

    // Something to run when the program is about to end abruptly without
    // returning to the event loop (Qt ends it with exit() when the X server
    // goes away): runs once, from exit's handlers.
    static void setLastWords(std::function<void()> lastWords);
    // No last words needed any more (the program ends normally).
    static void clearLastWords();

signals:
    // From the event loop, never from inside a signal handler. why names the
    // request for the log: "SIGTERM", "SIGHUP", "SIGINT".
    void stopRequested(const QString& why);
    // The session manager asks for the data to be safe because the session
    // ends. The program does not end here (the session manager ends it, and
    // the user may still cancel the logout); no question may be asked from
    // now on.
    void sessionEnding();

private:
    void readSignal();

    QSocketNotifier* m_notifier = nullptr;
};

} // namespace quorvel

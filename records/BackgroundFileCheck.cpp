#include "records/BackgroundFileCheck.h"

#include "platform/LogCategories.h"
#include "records/HeldSqliteFiles.h"
#include "records/StoreConnection.h"

#include <QAtomicInt>
#include <QDeadlineTimer>
#include <QList>
#include <QMutex>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QThread>
#include <QVariant>
#include <QWaitCondition>

#ifdef QUORVEL_SQLITE_INTERRUPT
#include <sqlite3.h>
#endif

namespace quorvel {

// Every field is guarded by the one mutex of Checks.
struct BackgroundFileCheck::State {
    QString path;
    bool stopAsked = false;
    bool finished = false;
    bool sound = false;
    void* connection = nullptr;   // SQLite's handle while the quick check may run
};

namespace {

using State = BackgroundFileCheck::State;

// Interrupted, a quick check ends within milliseconds; this only bounds a
// thread stuck in the file system.
constexpr int kStopWaitMs = 5000;
constexpr int kInterruptEveryMs = 10;

struct Checks {
    QMutex mutex;
    QWaitCondition ended;
    QList<std::shared_ptr<State>> running;
    int waiters = 0;
    std::function<void(const std::function<bool()>&)> hook;
};

Checks& checks()
{
    static Checks c;
    return c;
}

QAtomicInt connectionCounter;

void* sqliteHandle(const QSqlDatabase& d)
{
#ifdef QUORVEL_SQLITE_INTERRUPT
    const QVariant v = d.driver() ? d.driver()->handle() : QVariant();
    if (v.isValid() && qstrcmp(v.typeName(), "sqlite3*") == 0)
        return *static_cast<sqlite3* const*>(v.constData());
#else
    Q_UNUSED(d);
#endif
    return nullptr;
}

// Called with the mutex held, so the connection cannot close meanwhile.
void interrupt(State& s)
{
#ifdef QUORVEL_SQLITE_INTERRUPT
    if (s.connection)
        sqlite3_interrupt(static_cast<sqlite3*>(s.connection));
#else
    Q_UNUSED(s);
#endif
}

bool stopAsked(State& s)
{
    QMutexLocker lock(&checks().mutex);
    return s.stopAsked;
}

// The connection is made, used and removed on this thread alone.
void runCheck(const std::shared_ptr<State>& s)
{
    Checks& c = checks();
    std::function<void(const std::function<bool()>&)> hook;
    {
        QMutexLocker lock(&c.mutex);
        hook = c.hook;
    }
    const QString name = QStringLiteral("quorvel-background-check-%1").arg(connectionCounter.fetchAndAddRelaxed(1));
    std::unique_ptr<HeldSqliteFile> held;
    StoreError e;
    {
        QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        const auto mayCheck = [&] {
            {
                QMutexLocker lock(&c.mutex);
                s->connection = sqliteHandle(d);
            }
            if (hook)
                hook([&] { return stopAsked(*s); });
            // Asked after the handle is known: a stop asked later interrupts the check.
            return !stopAsked(*s);
        };
        e = openSqliteConnection(d, s->path, &held, mayCheck);
        {
            QMutexLocker lock(&c.mutex);
            s->connection = nullptr;
        }
        d.close();
    }
    QSqlDatabase::removeDatabase(name);
    held.reset();   // only now has SQLite let go of the file
    qCDebug(lcRecords) << "background check of" << s->path << "ended:" << qPrintable(e.failed() ? debugText(e) : QStringLiteral("sound"));
    QMutexLocker lock(&c.mutex);
    s->finished = true;
    s->sound = !e.failed();
    c.running.removeOne(s);
    c.ended.wakeAll();
}

} // namespace

BackgroundFileCheck::BackgroundFileCheck(const QString& path) : m_state(std::make_shared<State>())
{
    m_state->path = path;
    {
        Checks& c = checks();
        QMutexLocker lock(&c.mutex);
        c.running.append(m_state);
    }
    m_thread.reset(QThread::create([s = m_state] { runCheck(s); }));
    m_thread->setObjectName(QStringLiteral("records file check"));
    m_thread->start(QThread::LowPriority);
    qCDebug(lcRecords) << "background check of" << path << "started";
}

BackgroundFileCheck::~BackgroundFileCheck()
{
    Checks& c = checks();
    {
        QMutexLocker lock(&c.mutex);
        m_state->stopAsked = true;
    }
    // An interrupt reaches only a statement already running, so it is sent
    // again until the thread ends.
    const QDeadlineTimer deadline(kStopWaitMs);
    for (;;) {
        {
            QMutexLocker lock(&c.mutex);
            interrupt(*m_state);
        }
        if (m_thread->wait(kInterruptEveryMs))
            return;
        if (deadline.hasExpired()) {
            qCWarning(lcRecords) << "the background check of" << m_state->path << "did not stop; left to end on its own";
            QObject::connect(m_thread.get(), &QThread::finished, m_thread.get(), &QObject::deleteLater);
            m_thread.release();
            return;
        }
    }
}

bool BackgroundFileCheck::isFinished() const
{
    QMutexLocker lock(&checks().mutex);
    return m_state->finished;
}

bool BackgroundFileCheck::foundSound() const
{
    QMutexLocker lock(&checks().mutex);
    return m_state->finished && m_state->sound;
}

bool waitForBackgroundChecks()
{
    Checks& c = checks();
    QMutexLocker lock(&c.mutex);
    if (c.running.isEmpty())
        return false;
    qCDebug(lcRecords) << "waiting for the background check to end";
    ++c.waiters;
    while (!c.running.isEmpty())
        c.ended.wait(&c.mutex);
    --c.waiters;
    return true;
}

void setBackgroundCheckHookForTest(std::function<void(const std::function<bool()>& stopAsked)> hook)
{
    QMutexLocker lock(&checks().mutex);
    checks().hook = std::move(hook);
}

int backgroundCheckWaitersForTest()
{
    QMutexLocker lock(&checks().mutex);
    return checks().waiters;
}

} // namespace quorvel

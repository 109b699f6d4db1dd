#include "records/StoreConnection.h"

#include "platform/LogCategories.h"
#include "records/SqliteFileCheck.h"
#include "records/StoreFaults.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <atomic>

namespace quorvel {

namespace {

std::atomic<int> quickChecksStarted{0};

// What an error of the engine while opening means.
StoreError cannotOpen(const QSqlError& e)
{
    StoreError error = storeErrorOf(e);
    if (error.kind != StoreErrorKind::InUse && error.kind != StoreErrorKind::Damaged)
        error.kind = StoreErrorKind::CannotOpen;
    return error;
}

// SQLite's quick check; the first problems it lists, or the error that stopped it.
StoreError quickCheck(QSqlDatabase& d)
{
    ++quickChecksStarted;
    QSqlQuery q(d);
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("PRAGMA quick_check(5)")))
        return cannotOpen(q.lastError());
    QStringList found;
    while (q.next())
        found << q.value(0).toString();
    if (q.lastError().isValid())
        return cannotOpen(q.lastError());
    if (found == QStringList{QStringLiteral("ok")})
        return {};
    StoreError damaged = storeError(StoreErrorKind::Damaged);
    damaged.detail = found.join(QStringLiteral("; "));
    return damaged;
}

} // namespace

int sqliteQuickChecksStarted()
{
    return quickChecksStarted.load();
}

StoreError openSqliteConnection(QSqlDatabase& d, const QString& path, std::unique_ptr<HeldSqliteFile>* held,
                                const std::function<bool()>& mayCheck)
{
    if (FileProblem problem = sqliteFileProblem(path); problem.found()) {
        StoreError refused = storeError(StoreErrorKind::FileRefused);
        refused.file = std::move(problem);
        return refused;
    }
    *held = std::make_unique<HeldSqliteFile>(path);
    // mode=rw: the engine must never create the file, even if it vanished just now.
    d.setDatabaseName(QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded) + QStringLiteral("?mode=rw"));
    d.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=1000"));
    if (!d.open())
        return cannotOpen(d.lastError());
    QSqlQuery q(d);
    // Take the exclusive lock now, not at the first write, so that another
    // program cannot write underneath while we are open.
    for (const char* statement : {"PRAGMA locking_mode=EXCLUSIVE", "PRAGMA foreign_keys=ON", "BEGIN EXCLUSIVE", "COMMIT"}) {
        if (!q.exec(QString::fromLatin1(statement)))
            return cannotOpen(q.lastError());
    }
    // Checked only now, with the file locked for us: it cannot change between
    // the comparison and our reads.
    if (checkedEarlier(path)) {
        qCDebug(lcRecords) << "opened" << path << "(checked earlier in this run)";
        return {};
    }
    if (mayCheck && !mayCheck()) {
        qCDebug(lcRecords) << "quick check of" << path << "not started: stopped";
        StoreError stopped = storeError(StoreErrorKind::CannotOpen);
        stopped.engineText = QStringLiteral("stopped before the quick check");
        return stopped;
    }
    if (StoreError e = quickCheck(d); e.failed()) {
        forgetChecked(path);
        qCDebug(lcRecords) << "quick check refused" << path << debugText(e);
        return e;
    }
    if (const auto checked = fileStamp(path))
        rememberChecked(path, *checked);
    qCDebug(lcRecords) << "opened" << path << "after the quick check";
    // The check read every page; the store reads what it needs afresh.
    q.exec(QStringLiteral("PRAGMA shrink_memory"));
    return {};
}

StoreError openPostgresConnection(QSqlDatabase& d, const DatabaseConfig& config)
{
    d.setHostName(config.host);
    d.setPort(config.port);
    d.setUserName(config.user);
    d.setPassword(config.password);
    d.setDatabaseName(config.name);
    // The client notices a server that is gone within about half a minute.
    d.setConnectOptions(QStringLiteral("connect_timeout=10;keepalives=1;keepalives_idle=10;"
                                       "keepalives_interval=5;keepalives_count=3"));
    if (!d.open()) {
        StoreError e = storeErrorOf(d.lastError());
        e.kind = StoreErrorKind::CannotConnect;
        return e;
    }
    // A station that stops inside a save (its lock held) holds the others back
    // for kLockWaitSeconds at most, and loses its lock after
    // kStalledStationSeconds; the server also notices a station that is gone.
    const QStringList settings = {
        QStringLiteral("lock_timeout = '%1s'").arg(kLockWaitSeconds),
        QStringLiteral("statement_timeout = '%1s'").arg(kStatementSeconds),
        QStringLiteral("idle_in_transaction_session_timeout = '%1s'").arg(kStalledStationSeconds),
        QStringLiteral("tcp_keepalives_idle = 10"),
        QStringLiteral("tcp_keepalives_interval = 5"),
        QStringLiteral("tcp_keepalives_count = 3"),
    };
    QSqlQuery q(d);
    for (const QString& setting : settings) {
        if (!q.exec(QStringLiteral("SET ") + setting)) {
            StoreError e = storeErrorOf(q.lastError());
            e.kind = StoreErrorKind::SettingRefused;
            e.detail = setting;
            return e;
        }
    }
    return {};
}

} // namespace quorvel

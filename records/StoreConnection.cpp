#include "records/StoreConnection.h"

#include <QCoreApplication>

#include "platform/LogCategories.h"
#include "records/SqliteFileCheck.h"
#include "records/StoreFaults.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>

namespace quorvel {

namespace {

QString cannotOpen(const QString& path, const QSqlError& e, bool* inUse = nullptr)
{
    if (inUse)
        *inUse = faultOf(e) == StoreFault::InUse;
    switch (faultOf(e)) {
    case StoreFault::InUse:
        return QCoreApplication::translate("Records", "The records database \"%1\" is in use by another program (%2).\r\n"
                              "Close the other program and try again.").arg(path, engineText(e));
    case StoreFault::Damaged:
        return damagedFileMessage(path, engineText(e));
    default:
        return QCoreApplication::translate("Records", "The records database \"%1\" cannot be opened: %2\r\n"
                              "Check that the file is a records database and may be written.").arg(path, engineText(e));
    }
}

// SQLite's quick check; the first problems it lists, or the error that stopped it.
bool quickCheck(QSqlDatabase& d, const QString& path, QString* error, bool* inUse)
{
    QSqlQuery q(d);
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("PRAGMA quick_check(5)"))) {
        *error = cannotOpen(path, q.lastError(), inUse);
        return false;
    }
    QStringList found;
    while (q.next())
        found << q.value(0).toString();
    if (q.lastError().isValid()) {
        *error = cannotOpen(path, q.lastError(), inUse);
        return false;
    }
    if (found == QStringList{QStringLiteral("ok")})
        return true;
    *error = damagedFileMessage(path, QCoreApplication::translate("Records", "SQLite's check found %1").arg(found.join(QStringLiteral("; "))));
    return false;
}

} // namespace

bool openSqliteConnection(QSqlDatabase& d, const QString& path, QString* error, bool* inUse)
{
    if (const QString problem = sqliteFileProblem(path); !problem.isEmpty()) {
        *error = problem;
        return false;
    }
    // mode=rw: the engine must never create the file, even if it vanished just now.
    d.setDatabaseName(QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded) + QStringLiteral("?mode=rw"));
    d.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=1000"));
    if (!d.open()) {
        *error = cannotOpen(path, d.lastError(), inUse);
        return false;
    }
    QSqlQuery q(d);
    // Take the exclusive lock now, not at the first write, so that another
    // program cannot write underneath while we are open.
    for (const char* statement : {"PRAGMA locking_mode=EXCLUSIVE", "PRAGMA foreign_keys=ON", "BEGIN EXCLUSIVE", "COMMIT"}) {
        if (!q.exec(QString::fromLatin1(statement))) {
            *error = cannotOpen(path, q.lastError(), inUse);
            return false;
        }
    }
    // Checked only now, with the file locked for us: it cannot change between
    // the comparison and our reads.
    if (checkedEarlier(path)) {
        qCDebug(lcRecords) << "opened" << path << "(checked earlier in this run)";
        return true;
    }
    if (!quickCheck(d, path, error, inUse)) {
        forgetChecked(path);
        qCDebug(lcRecords) << "quick check refused" << path;
        return false;
    }
    if (const auto checked = fileStamp(path))
        rememberChecked(path, *checked);
    qCDebug(lcRecords) << "opened" << path << "after the quick check";
    // The check read every page; the store reads what it needs afresh.
    q.exec(QStringLiteral("PRAGMA shrink_memory"));
    return true;
}

bool openPostgresConnection(QSqlDatabase& d, const DatabaseConfig& config, QString* error)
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
        *error = QCoreApplication::translate("Records", "Cannot connect to the records %1: %2\r\n"
                                "Check that the server is running and that the address given with --database "
                                "or QUORVEL_DATABASE is right.").arg(config.describe(), engineText(d.lastError()));
        return false;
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
            *error = QCoreApplication::translate("Records", "The records %1 does not accept the setting \"%2\": %3\r\n"
                                    "Use PostgreSQL 9.6 or later.")
                         .arg(config.describe(), setting, engineText(q.lastError()));
            return false;
        }
    }
    return true;
}

} // namespace quorvel

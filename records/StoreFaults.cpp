#include "records/StoreFaults.h"

#include <QCoreApplication>

#include <QSqlError>

namespace quorvel {

StoreFault faultOf(const QSqlError& error)
{
    const QString code = error.nativeErrorCode();
    // PostgreSQL reports SQLSTATE codes.
    if (code == QLatin1String("55P03"))   // lock_not_available: lock_timeout ran out
        return StoreFault::HeldByStation;
    if (code == QLatin1String("57014"))   // query_canceled: statement_timeout ran out
        return StoreFault::ServerTimedOut;
    // SQLite reports its result codes as numbers; the low byte is the primary code.
    bool isNumber = false;
    const int sqlite = code.toInt(&isNumber) & 0xff;
    if (!isNumber)
        return StoreFault::Other;
    switch (sqlite) {
    case 5:    // SQLITE_BUSY
    case 6:    // SQLITE_LOCKED
        return StoreFault::InUse;
    case 11:   // SQLITE_CORRUPT
    case 26:   // SQLITE_NOTADB
        return StoreFault::Damaged;
    default:
        return StoreFault::Other;
    }
}

QString engineText(const QSqlError& error)
{
    const QString text = error.text().trimmed();
    return text.isEmpty() ? QCoreApplication::translate("Records", "unknown database error") : text;
}

QString faultMessage(const QSqlError& error, const QString& failed, const QString& nothingDone, const QString& retry)
{
    switch (faultOf(error)) {
    case StoreFault::HeldByStation:
        return QCoreApplication::translate("Records", "%1: another station is holding the records database. It has been saving for more "
                              "than %2 seconds, or it stopped in the middle of a save.\r\n%3. %4 in a moment; "
                              "a station that stopped loses its hold after %5 seconds.")
            .arg(failed).arg(kLockWaitSeconds).arg(nothingDone, retry).arg(kStalledStationSeconds);
    case StoreFault::ServerTimedOut:
        return QCoreApplication::translate("Records", "%1: the database server did not finish within %2 seconds.\r\n%3. Check the server "
                              "and the network, then %4.")
            .arg(failed).arg(kStatementSeconds).arg(nothingDone, retry.toLower());
    case StoreFault::Damaged:
        return QCoreApplication::translate("Records", "%1: the records database is damaged (%2).\r\n%3. Close the program and restore the "
                              "file from your latest backup copy.")
            .arg(failed, engineText(error), nothingDone);
    case StoreFault::InUse:
        return QCoreApplication::translate("Records", "%1: the records database is in use by another program (%2).\r\n%3. Close the other "
                              "program, then %4.")
            .arg(failed, engineText(error), nothingDone, retry.toLower());
    case StoreFault::Other:
        break;
    }
    return QCoreApplication::translate("Records", "%1: %2\r\n%3; check the records database, then %4.")
        .arg(failed, engineText(error), nothingDone, retry.toLower());
}

} // namespace quorvel

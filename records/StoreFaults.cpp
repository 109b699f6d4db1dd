#include "records/StoreFaults.h"

#include "records/StoreError.h"

#include <QSqlError>
#include <iterator>

namespace quorvel {

namespace {

StoreErrorKind kindOf(const QSqlError& error)
{
    const QString code = error.nativeErrorCode();
    // PostgreSQL reports SQLSTATE codes.
    if (code == QLatin1String("55P03"))   // lock_not_available: lock_timeout ran out
        return StoreErrorKind::HeldByStation;
    if (code == QLatin1String("57014"))   // query_canceled: statement_timeout ran out
        return StoreErrorKind::ServerTimedOut;
    // SQLite reports its result codes as numbers; the low byte is the primary code.
    bool isNumber = false;
    const int sqlite = code.toInt(&isNumber) & 0xff;
    if (!isNumber)
        return StoreErrorKind::Engine;
    switch (sqlite) {
    case 5:    // SQLITE_BUSY
    case 6:    // SQLITE_LOCKED
        return StoreErrorKind::InUse;
    case 11:   // SQLITE_CORRUPT
    case 26:   // SQLITE_NOTADB
        return StoreErrorKind::Damaged;
    default:
        return StoreErrorKind::Engine;
    }
}

} // namespace

StoreError storeErrorOf(const QSqlError& error)
{
    StoreError e;
    e.kind = kindOf(error);
    e.engineText = error.text().trimmed();
    return e;
}

StoreError storeError(StoreErrorKind kind, int gid, qint64 count)
{
    StoreError e;
    e.kind = kind;
    e.gid = gid;
    e.count = count;
    return e;
}

QString debugText(const StoreError& error)
{
    static const char* const names[] = {"none", "not open", "in use", "damaged", "held by a station",
                                        "server timed out", "no such group", "incomplete group",
                                        "comment too long", "numbers used up", "engine error", "file refused",
                                        "cannot open", "cannot connect", "setting refused", "wrong tables",
                                        "no highest number", "bad highest number",
                                        "inspection text too long", "bad inspection"};
    static_assert(std::size(names) == size_t(StoreErrorKind::BadInspection) + 1);
    QString text = QString::fromLatin1(names[int(error.kind)]);
    if (error.gid != 0)
        text += QStringLiteral(" (group %1)").arg(error.gid);
    if (!error.engineText.isEmpty())
        text += QStringLiteral(": ") + error.engineText;
    if (!error.detail.isEmpty())
        text += QStringLiteral(" [") + error.detail + QLatin1Char(']');
    if (error.file.found())
        text += QStringLiteral(" (file problem %1)").arg(int(error.file.kind));
    if (error.tables.found())
        text += QStringLiteral(" (tables problem %1: %2 %3)").arg(int(error.tables.kind)).arg(error.tables.table, error.tables.column);
    return text;
}

} // namespace quorvel

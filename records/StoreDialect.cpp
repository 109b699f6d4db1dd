#include "records/StoreDialect.h"

namespace quorvel {

QString StoreDialect::driver() const
{
    return postgres ? QStringLiteral("QPSQL") : QStringLiteral("QSQLITE");
}

QString StoreDialect::timeParameter() const
{
    return postgres ? QStringLiteral("CAST(? AS timestamp)") : QStringLiteral("?");
}

QString StoreDialect::timeColumn() const
{
    return postgres ? QStringLiteral("to_char(\"Time\", 'YYYY-MM-DD HH24:MI:SS.MS')") : QStringLiteral("\"Time\"");
}

QString StoreDialect::lockGroupNumbers() const
{
    return postgres ? QStringLiteral("LOCK TABLE \"group\" IN EXCLUSIVE MODE") : QString();
}

QString StoreDialect::lockingRead() const
{
    return postgres ? QStringLiteral(" FOR NO KEY UPDATE") : QString();
}

QString StoreDialect::doubleType() const
{
    return postgres ? QStringLiteral("DOUBLE PRECISION") : QStringLiteral("DOUBLE");
}

QString StoreDialect::findTable() const
{
    return postgres ? QStringLiteral("SELECT 1 FROM information_schema.tables "
                                     "WHERE table_schema = current_schema() AND table_name = ?")
                    : QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND lower(name) = ?");
}

QString StoreDialect::quietNotices() const
{
    return postgres ? QStringLiteral("SET LOCAL client_min_messages = warning") : QString();
}

} // namespace quorvel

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

} // namespace quorvel

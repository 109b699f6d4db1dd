#include "app/CommandLineGroups.h"

#include "records/ui/StoreMessages.h"

#include <QCoreApplication>
#include <QDir>

namespace quorvel {

QString oneLine(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text.simplified();
}

std::optional<QList<int>> readGroupNumbers(const QStringList& groups, QString* problem)
{
    QList<int> gids;
    for (const QString& g : groups) {
        bool isNumber = false;
        const int gid = g.toInt(&isNumber);
        if (!isNumber || gid <= 0) {
            *problem = QCoreApplication::translate("CommandLineExport",
                                                   "\"%1\" is not a group number; group numbers are 1 or more.")
                           .arg(g);
            return std::nullopt;
        }
        if (!gids.contains(gid))
            gids.append(gid);
    }
    return gids;
}

QString openProblem(const StoreError& opened, const DatabaseConfig& db)
{
    if (opened.kind == StoreErrorKind::InUse)
        return QCoreApplication::translate("CommandLineExport", "The records database \"%1\" is in use: a running Quorvel "
                                                                "(its save or data management dialog) or another program "
                                                                "holds it. Close that and try again.")
            .arg(QDir::toNativeSeparators(db.resolvedFile()));
    return storeMessage(StoreTask::Open, opened, db);
}

} // namespace quorvel

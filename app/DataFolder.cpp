#include "app/DataFolder.h"

#include "records/DatabaseInit.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace quorvel {

QString userDataFolder()
{
    // A relative XDG_DATA_HOME counts as unset, as the XDG base directory rules say.
    QString base = qEnvironmentVariable("XDG_DATA_HOME");
    if (base.isEmpty() || QDir::isRelativePath(base))
        base = QDir::homePath() + QStringLiteral("/.local/share");
    return QDir::cleanPath(base + QStringLiteral("/quorvel"));
}

bool enterUserDataFolder(const DatabaseConfig& db, QString* message)
{
    const QString folder = userDataFolder();
    if (!QDir().mkpath(folder) || !QDir::setCurrent(folder)) {
        *message = QCoreApplication::translate("DataFolder", "The data folder %1 could not be made or entered.")
                       .arg(folder);
        return false;
    }
    const bool defaultFile = !db.isPostgres() && db.file == QLatin1String(DatabaseConfig::kDefaultFile);
    if (!defaultFile || QFileInfo::exists(db.file))
        return true;
    return initDatabase(db, message) == 0;
}

} // namespace quorvel

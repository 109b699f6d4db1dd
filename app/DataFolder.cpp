#include "app/DataFolder.h"

#include "records/ui/SchemaMessages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <filesystem>
#include <system_error>

namespace quorvel {

namespace {

std::filesystem::path nativePath(const QString& folder)
{
#ifdef Q_OS_WIN
    return std::filesystem::path(folder.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(folder).toStdString());
#endif
}

QString cannotUse(const QString& folder, const QString& why)
{
    return QCoreApplication::translate("DataFolder", "The data folder %1 cannot be used: %2. Nothing is saved or read "
                                                     "elsewhere instead.")
        .arg(QDir::toNativeSeparators(folder), why);
}

} // namespace

QString userDataFolder(QString* why)
{
    // A relative XDG_DATA_HOME counts as unset, as the XDG base directory rules say.
    QString base = qEnvironmentVariable("XDG_DATA_HOME");
    if (base.isEmpty() || QDir::isRelativePath(base)) {
        // Not QDir::homePath(): without HOME it answers "/".
        const QString home = qEnvironmentVariable("HOME");
        if (home.isEmpty() || QDir::isRelativePath(home)) {
            if (why)
                *why = QCoreApplication::translate("DataFolder", "The data folder $HOME/.local/share/quorvel cannot be "
                                                                 "used: neither XDG_DATA_HOME nor HOME names an absolute "
                                                                 "folder. Nothing is saved or read elsewhere instead.");
            return {};
        }
        base = home + QStringLiteral("/.local/share");
    }
    return QDir::cleanPath(base + QStringLiteral("/quorvel"));
}

bool enterDataFolderOnly(bool make, QString* message)
{
    const QString folder = userDataFolder(message);
    if (folder.isEmpty())
        return false;
    const std::filesystem::path path = nativePath(folder);
    std::error_code error;
    if (make)
        std::filesystem::create_directories(path, error);
    else if (!std::filesystem::is_directory(path, error) && !error)
        error = std::make_error_code(std::errc::no_such_file_or_directory);
    if (!error)
        std::filesystem::current_path(path, error);
    if (error) {
        *message = cannotUse(folder, QString::fromLocal8Bit(error.message()));
        return false;
    }
    return true;
}

bool enterUserDataFolder(const DatabaseConfig& db, QString* message)
{
    if (!enterDataFolderOnly(true, message))
        return false;
    const bool defaultFile = !db.isPostgres() && db.file == QLatin1String(DatabaseConfig::kDefaultFile);
    if (!defaultFile || QFileInfo::exists(db.file))
        return true;
    return initDatabase(db, message) == 0;
}

} // namespace quorvel

#include "app/JournalLocation.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QRegularExpression>
#include <QStandardPaths>

namespace quorvel {

QString journalFolder(QString* why)
{
#ifdef Q_OS_WIN
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (!base.isEmpty())
        return QDir::cleanPath(base + QStringLiteral("/quorvel/state"));
#else
    // A relative XDG_STATE_HOME counts as unset, as the XDG base directory rules say.
    QString base = qEnvironmentVariable("XDG_STATE_HOME");
    if (base.isEmpty() || QDir::isRelativePath(base)) {
        const QString home = qEnvironmentVariable("HOME");
        if (!home.isEmpty() && !QDir::isRelativePath(home))
            base = home + QStringLiteral("/.local/state");
        else
            base.clear();
    }
    if (!base.isEmpty())
        return QDir::cleanPath(base + QStringLiteral("/quorvel"));
#endif
    if (why)
        *why = QCoreApplication::translate("JournalLocation", "neither XDG_STATE_HOME nor HOME names an absolute folder");
    return {};
}

QString journalFileName(const QString& instanceName)
{
    if (instanceName.isEmpty())
        return QStringLiteral("unsaved-readings.journal");
    // Any name may be given; the file's name keeps letters, digits, '-' and '_'.
    QString safe = instanceName;
    safe.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_-]")), QStringLiteral("_"));
    if (safe != instanceName) {
        // Two names that differ only where characters were replaced keep apart.
        const QByteArray hash = QCryptographicHash::hash(instanceName.toUtf8(), QCryptographicHash::Sha1);
        safe += QLatin1Char('-') + QString::fromLatin1(hash.toHex().left(8));
    }
    return QStringLiteral("unsaved-readings-%1.journal").arg(safe);
}

QString prepareJournalPath(const QString& instanceName, QString* why)
{
    const QString folder = journalFolder(why);
    if (folder.isEmpty())
        return {};
    if (!QDir().mkpath(folder)) {
        if (why)
            *why = QCoreApplication::translate("JournalLocation", "the folder %1 cannot be made")
                       .arg(QDir::toNativeSeparators(folder));
        return {};
    }
    return folder + QLatin1Char('/') + journalFileName(instanceName);
}

} // namespace quorvel

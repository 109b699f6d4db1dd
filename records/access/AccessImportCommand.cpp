#include "records/access/AccessImportCommand.h"

#include "platform/LogCategories.h"
#include "records/RecordsStore.h"
#include "records/access/AccessImport.h"
#include "records/access/JetFileHeader.h"
#include "records/ui/AccessMessages.h"
#include "records/ui/SchemaMessages.h"
#include "records/ui/StoreMessages.h"

#include <QFile>
#include <QFileInfo>

namespace quorvel {

namespace {

AccessImportRun failed(QString message)
{
    message.replace(QStringLiteral("\r\n"), QStringLiteral(" ")).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return {1, QString(), message};
}

bool importInto(const QString& oldFile, ImportPlan& plan, const DatabaseConfig& config, QString* summary, QString* error)
{
    RecordsStore store(config);
    return openStore(store, error) && writeImport(oldFile, plan, store, summary, error);
}

// A name beside path that nothing has: path + suffix, else with a number.
QString freeName(const QString& path, const QString& suffix)
{
    QString name = path + suffix;
    for (int n = 1; QFileInfo::exists(name) || QFileInfo(name).isSymLink(); ++n)
        name = path + suffix + QLatin1Char('.') + QString::number(n);
    return name;
}

void removeDatabaseFile(const QString& path)
{
    QFile::remove(path);
    QFile::remove(path + QStringLiteral("-journal"));
}

// Imports into a new file under a temporary name, then gives it the target's
// name; an Access file standing there moves aside first. Any failure leaves
// the target as it was.
AccessImportRun importIntoNewFile(const QString& oldFile, ImportPlan& plan, const QString& target, bool replacesAccess)
{
    const QString temporary = freeName(importStemName(target, QCoreApplication::applicationPid()), QString());
    DatabaseConfig config;
    config.file = temporary;
    QString message;
    if (initDatabase(config, &message) != 0)
        return failed(message);
    QString summary;
    if (!importInto(oldFile, plan, config, &summary, &message)) {
        removeDatabaseFile(temporary);
        return failed(message);
    }
    QString kept;
    if (replacesAccess) {
        kept = freeName(target, QStringLiteral(".access"));
        if (!QFile::rename(target, kept)) {
            removeDatabaseFile(temporary);
            return failed(importFileText(ImportFileEvent::AccessNotRenamed, target, kept));
        }
    }
    if (!QFile::rename(temporary, target)) {
        if (replacesAccess)
            QFile::rename(kept, target);
        removeDatabaseFile(temporary);
        return failed(importFileText(ImportFileEvent::NewNotNamed, target));
    }
    summary.replace(temporary, target);
    const ImportFileEvent done = replacesAccess ? ImportFileEvent::ReplacedAccessFile : ImportFileEvent::CreatedDatabase;
    qCDebug(lcRecords) << "import: new records database" << target << "kept Access file:" << kept;
    summary += QLatin1Char('\n') + importFileText(done, target, kept);
    return {0, summary, QString()};
}

bool sameFile(const QString& a, const QString& b)
{
    const QString ca = QFileInfo(a).canonicalFilePath();
    return !ca.isEmpty() && ca == QFileInfo(b).canonicalFilePath();
}

} // namespace

QString importStemName(const QString& target, qint64 pid)
{
    return target + QStringLiteral(".import-%1").arg(pid);
}

AccessImportRun runAccessImport(const QString& oldFile, const DatabaseConfig& target, bool targetIsDefault)
{
    // Everything is read before any file is made: should the reader fail on
    // a damaged file in a way it cannot report, nothing is left behind.
    ImportPlan plan;
    QString why;
    if (!readAccessFile(oldFile, &plan, &why))
        return failed(why);
    if (!target.isPostgres()) {
        const QString path = target.resolvedFile();
        const QFileInfo info(path);
        if (info.isFile() && hasJetSignature(path)) {
            if (!sameFile(path, oldFile))
                return failed(importFileText(ImportFileEvent::TargetIsAnotherAccessFile, path, oldFile));
            return importIntoNewFile(oldFile, plan, path, true);
        }
        if (!info.exists() && !info.isSymLink() && targetIsDefault)
            return importIntoNewFile(oldFile, plan, path, false);
    }
    AccessImportRun run;
    if (!importInto(oldFile, plan, target, &run.summary, &run.error))
        return failed(run.error);
    run.exitCode = 0;
    return run;
}

} // namespace quorvel

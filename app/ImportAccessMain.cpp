#include "app/ImportAccessMain.h"

#include "app/DataFolder.h"
#include "records/access/AccessImportCommand.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cstdio>

namespace quorvel {

int runImportAccess(const AppOptions& options, const DatabaseConfig& db)
{
    const bool isDefault = options.databaseUrl.isEmpty()
                           && qEnvironmentVariableIsEmpty(DatabaseConfig::kEnvironmentVariable);
    // The old file is named from where the command ran; with --data-folder the
    // groups go into the database the menu's program uses.
    const QString oldFile = QFileInfo(options.importAccessFile).absoluteFilePath();
    QString noFolder;
    if (options.dataFolder && !enterDataFolderOnly(true, &noFolder)) {
        std::fprintf(stderr, "quorvel: %s\n", noFolder.toUtf8().constData());
        return 1;
    }
    const AccessImportRun run = runAccessImport(oldFile, db, isDefault);
    if (run.exitCode == 0)
        std::fprintf(stdout, "%s\n", run.summary.toUtf8().constData());
    else
        std::fprintf(stderr, "quorvel: %s\n", run.error.toUtf8().constData());
    return run.exitCode;
}

} // namespace quorvel

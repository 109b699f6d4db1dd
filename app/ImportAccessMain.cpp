#include "app/ImportAccessMain.h"

#include "records/access/AccessImportCommand.h"

#include <QByteArray>
#include <cstdio>

namespace quorvel {

bool wantsImportAccess(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        const QByteArray a(argv[i]);
        if (a == "--import-access" || a.startsWith("--import-access="))
            return true;
    }
    return false;
}

int runImportAccess(const AppOptions& options, const DatabaseConfig& db)
{
    const bool isDefault = options.databaseUrl.isEmpty()
                           && qEnvironmentVariableIsEmpty(DatabaseConfig::kEnvironmentVariable);
    const AccessImportRun run = runAccessImport(options.importAccessFile, db, isDefault);
    if (run.exitCode == 0)
        std::fprintf(stdout, "%s\n", run.summary.toUtf8().constData());
    else
        std::fprintf(stderr, "quorvel: %s\n", run.error.toUtf8().constData());
    return run.exitCode;
}

} // namespace quorvel

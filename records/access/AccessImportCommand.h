#pragma once
// quorvel --import-access OLD: imports an old Access records file into the
// records database, making the database file when it is the default one
// and missing, or when it is itself that Access file (which is then kept
// beside it as "NAME.access").

#include "records/DatabaseConfig.h"

#include <QString>

namespace quorvel {

// What the import did with the files at the database's place, or why it
// stopped there; records/ui (AccessMessages) says it, naming target and other.
enum class ImportFileEvent {
    AccessNotRenamed,           // the Access file target could not move aside to other
    NewNotNamed,                // the new database could not take the name target
    TargetIsAnotherAccessFile,  // target is an Access file, not the one imported (other)
    ReplacedAccessFile,         // target is now the new database; the Access file is kept as other
    CreatedDatabase,            // target was made for the imported groups
};

struct AccessImportRun {
    int exitCode = 1;   // 0 imported, 1 failed
    QString summary;    // for stdout
    QString error;      // one line for stderr
};

// The name the import gives its new database until it is complete: target
// with ".import-PID" added (and ".N" when that is taken). A process that
// did not finish may leave files starting with it.
QString importStemName(const QString& target, qint64 pid);

// targetIsDefault: the database is the default file, named neither by
// --database nor by the environment.
AccessImportRun runAccessImport(const QString& oldFile, const DatabaseConfig& target, bool targetIsDefault);

} // namespace quorvel

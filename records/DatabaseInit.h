#pragma once
// quorvel --init-database [FILE]: makes an empty records database.

#include "records/DatabaseConfig.h"
#include "records/StoreError.h"

#include <QString>

namespace quorvel {

// What making the database came to; records/ui (SchemaMessages) says it.
struct InitOutcome {
    enum class Kind {
        Created,           // SQLite: the new file with both tables
        TablesReady,       // PostgreSQL: the tables are there (made now or before)
        FileExists,        // SQLite: something stands at the path; it was left as it is
        CannotCreateFile,  // SQLite: the file cannot be made (engineText: the system's words)
        NotMadeReady,      // the engine failed (engineText), or tables there are not ours (tables)
    };
    Kind kind = Kind::NotMadeReady;
    QString path;          // SQLite: the file
    QString engineText;
    TablesProblem tables;
    bool ok() const { return kind == Kind::Created || kind == Kind::TablesReady; }
};

// SQLite: creates the file with both tables; an existing file is never
// overwritten, and a half-made one is removed again. PostgreSQL: creates the
// tables that are not there yet.
InitOutcome makeDatabase(const DatabaseConfig& config);

} // namespace quorvel

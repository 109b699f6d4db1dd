#pragma once
// When the records database turns out to be an Access file of the old
// program: the question whether to import it, the import, and its summary.

#include "records/DatabaseConfig.h"

class QWidget;

namespace quorvel {

class AccessImportRunner;
class Messages;
class RecordsStore;

enum class AccessImportOutcome {
    NotAccess,   // the database is not an Access file: nothing was asked
    Declined,    // the user said No: nothing changed
    Imported,    // the database is now a records database holding the groups
    Failed,      // the import failed and said so; nothing changed
};

// Asks only when db is an SQLite file that is an Access file.
AccessImportOutcome offerAccessImport(const DatabaseConfig& db, Messages& messages, QWidget* parent);

// What the save dialog and the data management dialog do first: open the
// store; when the database turns out to be an Access file, offer its import
// and open the new database. False when the store is not open, and the user
// has been told why.
bool openStoreOfferingImport(RecordsStore& store, Messages& messages, QWidget* parent);

// Tests put their own runner in place (nullptr: the child process again).
void setAccessImportRunner(AccessImportRunner* runner);

} // namespace quorvel

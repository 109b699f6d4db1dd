#pragma once
// Brings the groups of an old Access records file into a records database:
// the old file is only read; the groups are written in one transaction, so
// either all that can be imported arrive or nothing does.

#include "records/access/ImportPlan.h"

#include <QString>

namespace quorvel {

class RecordsStore;

// Reads the old file and judges its rows; nothing is written anywhere.
bool readAccessFile(const QString& oldFile, ImportPlan* plan, QString* error);
// Writes what was read, all or nothing; the summary names oldFile.
bool writeImport(const QString& oldFile, ImportPlan& plan, RecordsStore& store, QString* summary, QString* error);

// Both of the above; store is open. True with a summary (what was imported, under which
// numbers, what was left out and why); false with a message, and nothing written.
bool importAccessFile(const QString& oldFile, RecordsStore& store, QString* summary, QString* error);

} // namespace quorvel

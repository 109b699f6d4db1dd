#pragma once
// Writes groups to one CSV file (the format is in GroupCsv.h). The file is
// written beside its place and put there only when complete: a failure
// leaves no half file, and an earlier file of that name stays as it was.
// A pipe or a device of that name is written into, never replaced.

#include "records/GroupCsv.h"
#include "records/StoreError.h"

#include <QList>
#include <QString>

namespace quorvel {

class RecordsStore;
struct StoredGroup;

struct CsvOutcome {
    enum class Fault { None, Database, NoSuchGroup, CannotWrite };
    Fault fault = Fault::None;
    int missingGid = 0;   // NoSuchGroup: the number that was asked for
    StoreError storeError;   // Database, NoSuchGroup: what the store said
    QString fileName;     // CannotWrite: the file that was to be written
    QString systemText;   // CannotWrite: the system's words (the sentences are
                          // composed by csvMessage in records/ui)
    bool ok() const { return fault == Fault::None; }
};

// The stored groups gids, in that order, read through the open store.
CsvOutcome writeStoredGroupsCsv(RecordsStore& store, const QList<int>& gids, const QString& fileName);
// One group the caller holds (the current group of the main window).
CsvOutcome writeGroupCsv(const CsvGroup& group, const QString& fileName);

// A stored group as its CSV rows show it.
CsvGroup csvGroupOf(StoredGroup&& stored);

} // namespace quorvel

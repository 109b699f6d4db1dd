#pragma once
// What of an old records file can be imported, judged by the rules a load
// applies: a group row without a probe type, a comment or a date-time cannot
// be loaded, so it is left out; readings without their group are left out;
// a group with a reading that has no value is left out whole. Every row left
// out is reported.

#include "records/ImportedGroup.h"
#include "records/access/OldRecords.h"

#include <QStringList>
#include <vector>

namespace quorvel {

struct ImportPlan {
    std::vector<ImportedGroup> groups;   // in the order of the old file
    QStringList skipped;                 // one line per row or group left out
    QStringList notes;                   // what was imported, but not quite as stored
    int readingCount = 0;                // readings of the groups to import
};

ImportPlan planImport(const OldRecords& old);

} // namespace quorvel

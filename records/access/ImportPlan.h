#pragma once
// What of an old records file can be imported, judged by the rules a load
// applies: a group row without a probe type, a comment or a date-time cannot
// be loaded, so it is left out; readings without their group are left out;
// a group with a reading that has no value is left out whole. Every row left
// out is reported.

#include "records/ImportedGroup.h"
#include "records/access/OldRecords.h"

#include <QtGlobal>
#include <optional>
#include <vector>

namespace quorvel {

// A row or group of the old file left out, or imported not quite as stored;
// records/ui (AccessMessages) says it in a line.
struct ImportRemark {
    enum class Kind {
        // A group row that cannot be loaded (row, gid when it has one):
        GroupRowNoNumber, GroupRowNumberTooLarge, GroupRowNoProbeType, GroupRowNoComment, GroupRowNoTime,
        GroupRowNumberUsed,       // an earlier group row with its number was imported
        ReadingRowNoGroup,        // reading row `row` names group gid, which has no group row
        ReadingRowNoNumber,       // reading row `row` has no group number
        GroupReadingNoValue,      // group gid left out whole: its reading row `row` has no value
        GroupReadingNoPosition,   //   or no position (DID)
        GroupRenumbered,          // a note: the positions of group gid's readings were numbered anew
    };
    Kind kind = Kind::GroupRowNoNumber;
    int row = 0;
    std::optional<qint64> gid;
    bool operator==(const ImportRemark&) const = default;
};

struct ImportPlan {
    std::vector<ImportedGroup> groups;   // in the order of the old file
    std::vector<ImportRemark> skipped;   // one per row or group left out
    std::vector<ImportRemark> notes;     // what was imported, but not quite as stored
    int readingCount = 0;                // readings of the groups to import
};

ImportPlan planImport(const OldRecords& old);

} // namespace quorvel

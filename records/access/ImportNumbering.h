#pragma once
// How imported groups get their numbers: each keeps its old number when no
// group of the records database has it; the others get numbers above the
// highest in use, in ascending old number.

#include "records/ImportedGroup.h"
#include "records/StoreError.h"

#include <set>
#include <vector>

namespace quorvel {

// Sets every group's newGid, given the numbers in use. NumbersUsedUp (gid:
// the old number left without one, count: the highest in use) when the
// numbers above the highest run out; newGid is then not to be trusted.
StoreError numberImportedGroups(const std::set<qint64>& used, std::vector<ImportedGroup>& groups);

} // namespace quorvel

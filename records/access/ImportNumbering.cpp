#include "records/access/ImportNumbering.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace quorvel {

StoreError numberImportedGroups(const std::set<qint64>& usedBefore, std::vector<ImportedGroup>& groups)
{
    std::set<qint64> used = usedBefore;
    std::vector<size_t> order(groups.size());
    std::iota(order.begin(), order.end(), size_t(0));
    std::stable_sort(order.begin(), order.end(), [&groups](size_t a, size_t b) { return groups[a].oldGid < groups[b].oldGid; });
    std::vector<size_t> renumbered;
    for (const size_t i : order) {
        if (used.insert(groups[i].oldGid).second)
            groups[i].newGid = groups[i].oldGid;
        else
            renumbered.push_back(i);
    }
    qint64 highest = used.empty() ? 0 : std::max<qint64>(*used.rbegin(), 0);
    for (const size_t i : renumbered) {
        if (highest >= std::numeric_limits<int>::max())
            return storeError(StoreErrorKind::NumbersUsedUp, groups[i].oldGid, highest);
        groups[i].newGid = int(++highest);
    }
    return {};
}

} // namespace quorvel

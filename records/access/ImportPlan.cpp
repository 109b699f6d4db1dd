#include "records/access/ImportPlan.h"

#include "platform/DateTimeText.h"
#include "platform/LogCategories.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

namespace quorvel {

namespace {

bool fitsInt(qint64 v)
{
    return v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max();
}

ImportRemark remark(ImportRemark::Kind kind, int row, std::optional<qint64> gid)
{
    ImportRemark r;
    r.kind = kind;
    r.row = row;
    r.gid = gid;
    return r;
}

// Why a group row cannot be loaded; none when it can. The order of the
// checks is the order a load reads the fields in.
std::optional<ImportRemark::Kind> unloadable(const OldGroupRow& g)
{
    using Kind = ImportRemark::Kind;
    if (!g.gid)
        return Kind::GroupRowNoNumber;
    if (!fitsInt(*g.gid))
        return Kind::GroupRowNumberTooLarge;
    if (!g.probeType || *g.probeType < 0 || *g.probeType > 255)
        return Kind::GroupRowNoProbeType;
    if (!g.comment)
        return Kind::GroupRowNoComment;
    if (!g.time || !std::isfinite(*g.time) || std::fabs(*g.time) > 3.0e6 || !dateTimeFromDays(*g.time).isValid())
        return Kind::GroupRowNoTime;
    return std::nullopt;
}

struct Collected {
    size_t planIndex = 0;
    std::vector<const OldReadingRow*> rows;
    std::optional<ImportRemark> fault;   // why the whole group is left out
};

} // namespace

ImportPlan planImport(const OldRecords& old)
{
    ImportPlan plan;
    std::map<qint64, Collected> kept;        // by old number
    std::map<qint64, int> firstRowOf;        // every number a group row has, kept or not
    for (const OldGroupRow& g : old.groups) {
        if (g.gid)
            firstRowOf.emplace(*g.gid, g.row);
        if (const auto why = unloadable(g)) {
            plan.skipped.push_back(remark(*why, g.row, g.gid));
            continue;
        }
        if (const auto k = kept.find(*g.gid); k != kept.end()) {
            plan.skipped.push_back(remark(ImportRemark::Kind::GroupRowNumberUsed, g.row, g.gid));
            continue;
        }
        kept[*g.gid].planIndex = plan.groups.size();
        ImportedGroup ig;
        ig.oldGid = int(*g.gid);
        ig.time = dateTimeFromDays(*g.time);
        ig.probeType = int(*g.probeType);
        ig.comment = *g.comment;
        plan.groups.push_back(std::move(ig));
    }

    for (const OldReadingRow& r : old.readings) {
        if (!r.gid || !firstRowOf.count(*r.gid)) {
            plan.skipped.push_back(remark(r.gid ? ImportRemark::Kind::ReadingRowNoGroup : ImportRemark::Kind::ReadingRowNoNumber,
                                          r.row, r.gid));
            continue;
        }
        const auto k = kept.find(*r.gid);
        if (k == kept.end())
            continue;   // its group was left out and is reported already
        Collected& c = k->second;
        if (!c.fault) {
            if (!r.data || !std::isfinite(*r.data))
                c.fault = remark(ImportRemark::Kind::GroupReadingNoValue, r.row, r.gid);
            else if (!r.did)
                c.fault = remark(ImportRemark::Kind::GroupReadingNoPosition, r.row, r.gid);
        }
        c.rows.push_back(&r);
    }

    for (auto& [gid, c] : kept) {
        ImportedGroup& g = plan.groups[c.planIndex];
        if (c.fault) {
            plan.skipped.push_back(*c.fault);
            g.oldGid = 0;
            g.readings.clear();
            g.time = QDateTime();
            continue;
        }
        // A load reads the readings in ascending DID; rows with the same DID
        // keep the order of the file.
        std::stable_sort(c.rows.begin(), c.rows.end(),
                         [](const OldReadingRow* a, const OldReadingRow* b) { return *a->did < *b->did; });
        bool renumber = false;
        for (size_t i = 0; i < c.rows.size(); ++i)
            renumber = renumber || !fitsInt(*c.rows[i]->did) || (i > 0 && *c.rows[i]->did == *c.rows[i - 1]->did);
        if (renumber)
            plan.notes.push_back(remark(ImportRemark::Kind::GroupRenumbered, 0, gid));
        g.readings.reserve(c.rows.size());
        for (size_t i = 0; i < c.rows.size(); ++i)
            g.readings.push_back({renumber ? int(i + 1) : int(*c.rows[i]->did), *c.rows[i]->data});
        plan.readingCount += int(c.rows.size());
    }
    // The groups left out above are marked by an invalid time.
    std::erase_if(plan.groups, [](const ImportedGroup& g) { return !g.time.isValid(); });
    qCDebug(lcRecords) << "import plan:" << plan.groups.size() << "groups," << plan.readingCount << "readings,"
                       << plan.skipped.size() << "left out," << plan.notes.size() << "notes";
    return plan;
}

} // namespace quorvel

#include "records/access/ImportPlan.h"

#include "platform/DateTimeText.h"

#include <QCoreApplication>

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

// Why a group row cannot be loaded; empty when it can. The order of the
// checks is the order a load reads the fields in.
QString unloadable(const OldGroupRow& g)
{
    if (!g.gid)
        return QCoreApplication::translate("AccessImport", "it has no group number (\u5e8f\u53f7)");
    if (!fitsInt(*g.gid))
        return QCoreApplication::translate("AccessImport", "its group number %1 is too large").arg(*g.gid);
    if (!g.probeType || *g.probeType < 0 || *g.probeType > 255)
        return QCoreApplication::translate("AccessImport", "it has no probe type (\u63a2\u5934)");
    if (!g.comment)
        return QCoreApplication::translate("AccessImport", "it has no comment (\u5907\u6ce8)");
    if (!g.time || !std::isfinite(*g.time) || std::fabs(*g.time) > 3.0e6 || !dateTimeFromDays(*g.time).isValid())
        return QCoreApplication::translate("AccessImport", "it has no valid date-time (\u65f6\u95f4)");
    return QString();
}

QString groupRowText(const OldGroupRow& g)
{
    return g.gid ? QCoreApplication::translate("AccessImport", "group row %1 (group %2)").arg(g.row).arg(*g.gid)
                 : QCoreApplication::translate("AccessImport", "group row %1").arg(g.row);
}

struct Collected {
    size_t planIndex = 0;
    std::vector<const OldReadingRow*> rows;
    QString fault;   // why the whole group is left out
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
        if (const QString why = unloadable(g); !why.isEmpty()) {
            plan.skipped << QCoreApplication::translate("AccessImport", "%1: %2, so it cannot be loaded.")
                                .arg(groupRowText(g), why);
            continue;
        }
        if (const auto k = kept.find(*g.gid); k != kept.end()) {
            plan.skipped << QCoreApplication::translate("AccessImport", "%1: the group number %2 is used by an earlier "
                                                                        "group row, which was imported with the readings.")
                                .arg(groupRowText(g)).arg(*g.gid);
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
            plan.skipped << (r.gid ? QCoreApplication::translate("AccessImport", "reading row %1: there is no group %2.")
                                         .arg(r.row).arg(*r.gid)
                                   : QCoreApplication::translate("AccessImport", "reading row %1: it has no group number.")
                                         .arg(r.row));
            continue;
        }
        const auto k = kept.find(*r.gid);
        if (k == kept.end())
            continue;   // its group was left out and is reported already
        Collected& c = k->second;
        if (c.fault.isEmpty()) {
            if (!r.data || !std::isfinite(*r.data))
                c.fault = QCoreApplication::translate("AccessImport", "its reading row %1 has no value").arg(r.row);
            else if (!r.did)
                c.fault = QCoreApplication::translate("AccessImport", "its reading row %1 has no position (DID)").arg(r.row);
        }
        c.rows.push_back(&r);
    }

    for (auto& [gid, c] : kept) {
        ImportedGroup& g = plan.groups[c.planIndex];
        if (!c.fault.isEmpty()) {
            plan.skipped << QCoreApplication::translate("AccessImport", "group %1: %2, so the group was left out.")
                                .arg(gid).arg(c.fault);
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
            plan.notes << QCoreApplication::translate("AccessImport", "group %1: positions (DID) of its readings repeat or are "
                                                                      "too large, so they were numbered anew from 1 in their order.")
                              .arg(gid);
        g.readings.reserve(c.rows.size());
        for (size_t i = 0; i < c.rows.size(); ++i)
            g.readings.push_back({renumber ? int(i + 1) : int(*c.rows[i]->did), *c.rows[i]->data});
        plan.readingCount += int(c.rows.size());
    }
    // The groups left out above are marked by an invalid time.
    std::erase_if(plan.groups, [](const ImportedGroup& g) { return !g.time.isValid(); });
    return plan;
}

} // namespace quorvel

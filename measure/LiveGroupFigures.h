#pragma once
// The figures and the histogram of the current group, kept up to date as the
// group changes instead of recomputed over every reading. A live reading costs
// a step for the sum and the extremes, an ordered insert for the histogram
// and the outside count, and at most one pass for the deviation, which hangs
// on the rounded mean (see RunningFigures). What it gives equals
// calculateStats, computeGroupFigures and buildHistogram on the group, bit
// for bit.
//
// It finds what changed by comparing the group with its own copy of the
// readings as last seen (a memory compare, far cheaper than the figures):
// readings added at the end or a last reading overwritten are taken one by
// one, anything else starts afresh. So it needs no word from the group and
// cannot fall behind, whichever of the group's followers asks first, and a
// burst of readings between two redraws costs one catch-up.

#include "measure/CurrentGroup.h"
#include "measure/GroupStatistics.h"
#include "measure/Histogram.h"
#include "measure/RunningFigures.h"
#include "measure/SortedReadings.h"

#include <QObject>
#include <optional>
#include <vector>

namespace quorvel {

class LiveGroupFigures : public QObject {
    Q_OBJECT
public:
    explicit LiveGroupFigures(const CurrentGroup& group, QObject* parent = nullptr);
    // The one the group's views share, so that a reading's figures are worked
    // out once however many views show them; it lives as long as the group.
    static LiveGroupFigures& of(const CurrentGroup& group);

    GroupStats stats();
    GroupFigures figures(const Limits& limits);
    // Keeps an ordered copy of the readings from the first call on.
    Histogram histogram();

private:
    void follow();
    void followSorted();

    const CurrentGroup& m_group;
    std::vector<float> m_seen;            // the readings as last followed
    RunningFigures m_running;
    std::optional<GroupStats> m_stats;    // for m_seen
    bool m_keepSorted = false;            // asked for the histogram or the outside count once
    bool m_sortedStale = true;            // m_sorted must be built again from m_seen
    SortedReadings m_sorted;
};

} // namespace quorvel

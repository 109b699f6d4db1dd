#pragma once
// The current group of readings and its statistics.

#include "GroupStats.h"
#include <QString>
#include <array>
#include <cstdint>

namespace quorvel {

struct CurrentGroup {
    static constexpr int kMaxCount = 65530;   // the last six places are never used
    static constexpr int kPlaces = 65536;

    uint8_t source = 0;      // 0 nothing, 1 the gauge, 2 the records database
    uint16_t count = 0;
    uint16_t top = 0;        // index of the reading in the column's top slot
    uint8_t probeType = 1;   // probe type 1..10
    QString comment;         // comments of a loaded group
    double time = 0.0;       // date-time of a loaded group (days since 1899-12-30)
    std::array<float, kPlaces> readings{};   // indexed from 1; only [1..count] count
};

// Empties the group; comment, time and the old readings stay where they are.
void resetGroup(CurrentGroup& data);
// Appends one live reading. At the cap the last reading is overwritten and
// top is left alone.
void addLiveReading(CurrentGroup& data, float value);
// Two passes with single-precision accumulators; count must be at least 1.
GroupStats calculateStats(const CurrentGroup& data);

} // namespace quorvel

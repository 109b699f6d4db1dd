#pragma once
// The five figures of the main window's statistics row (calculateStats) kept
// up to date one reading at a time, bit for bit what the two passes over the
// whole group give.
//
// Sum, minimum and maximum run along with the readings in their order, so a
// new reading costs one step; the values before the last reading are kept too,
// since at the cap a live reading overwrites the last one. The deviation's
// second pass depends on the rounded mean and cannot be carried along; it is
// remembered per mean over all readings but the last, which at the cap (the
// first readings fixed, only the last one changing) makes a repeated mean cost
// one step, and otherwise costs one pass per asked-for figure set.

#include "measure/GroupStats.h"

#include <cstdint>
#include <span>
#include <unordered_map>

namespace quorvel {

class RunningFigures {
public:
    void clear();
    // Forgets everything and takes these readings as the whole group.
    void assign(std::span<const float> readings);
    void append(float value);
    // The last reading changed to value (there is at least one).
    void replaceLast(float value);

    int count() const { return m_count; }
    // readings must be the very ones fed so far, in order: the second pass
    // reads them. An empty group gives all zeros, as calculateStats does.
    GroupStats stats(std::span<const float> readings);

private:
    float average() const;
    float squaresBeforeLast(std::span<const float> readings, float average);

    int m_count = 0;
    float m_sum = 0.0f;               // single, rounded after every addition, in order
    float m_sumBeforeLast = 0.0f;
    float m_maximum = 0.0f;
    float m_minimum = 0.0f;
    float m_maximumBeforeLast = 0.0f;
    float m_minimumBeforeLast = 0.0f;
    float m_last = 0.0f;
    // Second pass over every reading but the last, by the mean's bits; valid
    // while those readings stay as they are.
    std::unordered_map<uint32_t, float> m_squaresBeforeLast;
};

} // namespace quorvel

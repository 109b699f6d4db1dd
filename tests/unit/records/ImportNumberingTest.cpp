// The numbers imported groups get: their own where free, else above the
// highest in use, in ascending old number; none when the numbers run out.

#include "records/access/ImportNumbering.h"

#include <gtest/gtest.h>
#include <limits>

using namespace quorvel;

namespace {

constexpr qint64 kLast = std::numeric_limits<int>::max();

TEST(ImportNumberingTest, shouldKeepFreeNumbersAndGiveTheOthersNumbersAboveTheHighest)
{
    const struct {
        const char* name;
        std::set<qint64> used;
        std::vector<int> oldGids;
        std::vector<int> newGids;
    } cases[] = {
        {"empty database", {}, {3, 1, 2}, {3, 1, 2}},
        {"one taken", {2}, {1, 2, 3}, {1, 4, 3}},
        {"taken ones in old order", {5, 6}, {6, 5}, {8, 7}},
        {"twice the same old number", {}, {4, 4}, {4, 5}},
        {"gap below the highest is not used", {1, 10}, {1}, {11}},
        {"negative numbers in use", {-3}, {-3, 2}, {3, 2}},
        {"the last number free", {kLast - 1}, {int(kLast)}, {int(kLast)}},
    };
    for (const auto& c : cases) {
        std::vector<ImportedGroup> groups(c.oldGids.size());
        for (size_t i = 0; i < groups.size(); ++i)
            groups[i].oldGid = c.oldGids[i];
        const StoreError e = numberImportedGroups(c.used, groups);
        ASSERT_FALSE(e.failed()) << c.name;
        for (size_t i = 0; i < groups.size(); ++i)
            EXPECT_EQ(groups[i].newGid, c.newGids[i]) << c.name << " #" << i;
    }
}

TEST(ImportNumberingTest, shouldNameTheGroupLeftWithoutANumber)
{
    const struct {
        const char* name;
        std::set<qint64> used;
        std::vector<int> oldGids;
        int leftWithout;
    } cases[] = {
        {"last number in use", {kLast}, {1, int(kLast)}, int(kLast)},
        {"one free number for two", {1, kLast - 1}, {1, 1}, 1},
    };
    for (const auto& c : cases) {
        std::vector<ImportedGroup> groups(c.oldGids.size());
        for (size_t i = 0; i < groups.size(); ++i)
            groups[i].oldGid = c.oldGids[i];
        const StoreError e = numberImportedGroups(c.used, groups);
        EXPECT_EQ(e.kind, StoreErrorKind::NumbersUsedUp) << c.name;
        EXPECT_EQ(e.gid, c.leftWithout) << c.name;
        EXPECT_EQ(e.count, kLast) << c.name;
    }
}

} // namespace

#include "link/StoredFiles.h"
#include "Frames.h"

#include <gtest/gtest.h>

using namespace quorvel;


TEST(StoredFiles, shouldStoreTheReadingsOfADecodedFrame)
{
    StoredFiles files;
    Frame f;
    ASSERT_TRUE(decodeFrame("0f02D7b00c80199", f));
    storeFileData(files, f);
    EXPECT_EQ(files[3].count, 2);
    EXPECT_FLOAT_EQ(files[3].values[1], 12.3f);
    EXPECT_FLOAT_EQ(files[3].values[2], 45.6f);
}

TEST(StoredFiles, shouldMapAddressesAndPayloadSizes)
{
    struct Case {
        uint8_t addr;
        std::vector<uint8_t> payload;
        int slot;
        int count;
    } table[] = {
        {0, {1, 0}, 1, 1},
        {5, {1, 0}, 6, 1},
        {6, {1, 0}, 1, 1},
        {255, {1, 0}, 1, 1},
        {1, {1, 0, 2, 0, 3}, 2, 2},   // an odd last byte is ignored
        {1, {9}, 2, 0},               // one byte stores nothing
        {1, {}, 2, 0},
    };
    for (const auto& c : table) {
        StoredFiles files;
        storeFileData(files, storedDataFrame(c.addr, c.payload));
        EXPECT_EQ(files[c.slot].count, c.count) << int(c.addr);
    }
}

TEST(StoredFiles, shouldKeepAHundredAndReplaceTheLastWithTheNewest)
{
    StoredFiles files;
    int reading = 0;
    for (int frameNo = 0; frameNo < 3; ++frameNo) {   // 62 + 62 + 6 = 130 readings
        std::vector<uint8_t> payload;
        for (int i = 0; i < (frameNo < 2 ? 62 : 6); ++i) {
            ++reading;
            payload.push_back(uint8_t(reading));
            payload.push_back(0);
        }
        storeFileData(files, storedDataFrame(4, payload));
    }
    EXPECT_EQ(files[5].count, 100);
    EXPECT_FLOAT_EQ(files[5].values[99], 9.9f);
    EXPECT_FLOAT_EQ(files[5].values[100], 13.0f);
    clearStoredFiles(files);
    EXPECT_EQ(files[5].count, 0);
}

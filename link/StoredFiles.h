#pragma once
// The gauge's stored files as last downloaded: six slots of up to 100 readings.

#include "FrameCodec.h"
#include <array>
#include <cstdint>

namespace quorvel {

struct StoredFile {
    static constexpr int kCapacity = 100;
    uint8_t count = 0;
    std::array<float, kCapacity + 1> values{};   // indexed from 1
};

struct StoredFiles {
    static constexpr int kSlots = 6;
    std::array<StoredFile, kSlots + 1> slot{};     // indexed from 1; [0] unused
    StoredFile& operator[](int k) { return slot[k]; }
    const StoredFile& operator[](int k) const { return slot[k]; }
};

void clearStoredFiles(StoredFiles& slots);
// Appends the readings of one file-data frame to the slot of its address.
void storeFileData(StoredFiles& slots, const Frame& frame);

} // namespace quorvel

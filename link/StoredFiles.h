#pragma once
// The gauge's stored files as last downloaded: six slots of up to 100 readings.

#include "FrameCodec.h"
#include <array>
#include <cstdint>
#include <vector>

namespace quorvel {

// Readings first .. first + count - 1 of a file (numbered as received) that
// may be the gauge's repeat of the count readings before them.
struct PossibleRepeat {
    int first = 0;
    int count = 0;
};

struct StoredFile {
    static constexpr int kCapacity = 100;
    uint8_t count = 0;
    std::array<float, kCapacity + 1> values{};   // indexed from 1
    // Readings the gauge sent for this file; more than kCapacity were not all kept.
    int received = 0;
    std::vector<PossibleRepeat> possibleRepeats;
};

struct StoredFiles {
    static constexpr int kSlots = 6;
    std::array<StoredFile, kSlots + 1> slot{};     // indexed from 1; [0] unused
    // The download ended with a Z that may be the gauge's repeat of an
    // earlier download's end: the files may not have been asked for at all.
    bool endMayBeRepeat = false;
    StoredFile& operator[](int k) { return slot[k]; }
    const StoredFile& operator[](int k) const { return slot[k]; }
};

void clearStoredFiles(StoredFiles& files);
// The slot of a file-data frame's address: 0..5 fill slots 1..6, others slot 1.
int slotOfAddress(uint8_t address);
// Appends the readings of one file-data frame to the slot of its address.
void storeFileData(StoredFiles& files, const Frame& frame);
// Notes that the frame stored last into its slot may be a repeat of the one
// stored before it.
void notePossibleRepeat(StoredFiles& files, const Frame& frame);

} // namespace quorvel

/*
 * Fills the downloaded-file slots from file-data frames: the frame's address picks a slot, each
 * byte pair of the payload becomes one reading, and readings are appended after those the slot
 * holds. clearStoredFiles empties every slot first; notePossibleRepeat marks a stored frame as
 * perhaps repeating the one before it.
 */
#include "StoredFiles.h"

#include <algorithm>

namespace quorvel {

void clearStoredFiles(StoredFiles& files)
{
    for (int k = 1; k <= StoredFiles::kSlots; ++k) {
        files[k].count = 0;
        files[k].received = 0;
        files[k].possibleRepeats.clear();
    }
    files.endMayBeRepeat = false;
}

int slotOfAddress(uint8_t address)
{
    // The sum wraps in uint8_t: address 255 gives 0 and falls to slot 1; address 2 gives slot 3.
    const int s = uint8_t(address + 1);
    return s < 1 || s > StoredFiles::kSlots ? 1 : s;
}

namespace {
int readingsIn(const Frame& frame)
{
    // Never reads past the payload vector; an odd trailing byte is dropped, so length 7 gives 3
    // readings.
    return int(std::min<size_t>(frame.payloadLength, frame.payload.size()) / 2);
}
} // namespace

void storeFileData(StoredFiles& files, const Frame& frame)
{
    const int n = readingsIn(frame);
    if (n == 0)
        return;
    StoredFile& slot = files[slotOfAddress(frame.address)];
    int c = slot.count;
    for (size_t i = 0; i < size_t(2 * n); i += 2) {
        // Low byte first, in tenths: bytes 0x2C, 0x01 give 300 / 10 = 30.0.
        const float v = float(frame.payload[i] + 256 * frame.payload[i + 1]) / 10.0f;
        if (c < StoredFile::kCapacity)
            ++c;
        slot.values[c] = v;   // at capacity the last reading replaces the 100th
        ++slot.received;
    }
    slot.count = uint8_t(c);
}

void notePossibleRepeat(StoredFiles& files, const Frame& frame)
{
    StoredFile& slot = files[slotOfAddress(frame.address)];
    const int n = readingsIn(frame);
    // Needs two frames' worth received: with n = 4 and received = 8, readings 5..8 are noted as a
    // possible repeat of 1..4.
    if (n > 0 && slot.received >= 2 * n)
        slot.possibleRepeats.push_back({slot.received - n + 1, n});
}

} // namespace quorvel

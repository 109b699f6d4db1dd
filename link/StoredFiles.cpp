#include "StoredFiles.h"

namespace quorvel {

void clearStoredFiles(StoredFiles& slots)
{
    for (int k = 1; k <= StoredFiles::kSlots; ++k)
        slots[k].count = 0;
}

void storeFileData(StoredFiles& slots, const Frame& frame)
{
    const size_t bytes = std::min<size_t>(frame.payloadLength, frame.payload.size());
    if (bytes == 0)
        return;
    int s = uint8_t(frame.address + 1);
    if (s < 1 || s > StoredFiles::kSlots)
        s = 1;
    StoredFile& slot = slots[s];
    int c = slot.count;
    for (size_t i = 0; i + 1 < bytes; i += 2) {
        const float v = float(frame.payload[i] + 256 * frame.payload[i + 1]) / 10.0f;
        if (c < StoredFile::kCapacity)
            ++c;
        slot.values[c] = v;   // at capacity the last reading replaces the 100th
    }
    slot.count = uint8_t(c);
}

} // namespace quorvel

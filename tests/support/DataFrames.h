#pragma once
// A decoded D frame of the gauge's stored files, as the tests of the stored
// files and their closing notes make them.

#include "link/FrameCodec.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace quorvel {

inline Frame storedDataFrame(uint8_t address, std::vector<uint8_t> payload)
{
    Frame f;
    f.command = 'D';
    f.address = address;
    f.payloadLength = uint8_t(payload.size());
    f.payload = std::move(payload);
    return f;
}

} // namespace quorvel

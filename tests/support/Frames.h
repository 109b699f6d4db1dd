#pragma once
// Frames and packets as the gauge sends them, for tests that play the gauge's
// side of the line.

#include "link/FrameCodec.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace quorvel {

inline Frame frameOf(char command, std::vector<uint8_t> payload = {}, uint8_t address = 0)
{
    Frame f;
    f.command = command;
    f.address = address;
    f.payloadLength = uint8_t(payload.size());
    f.payload = std::move(payload);
    return f;
}

// A decoded D frame of the gauge's stored files.
inline Frame storedDataFrame(uint8_t address, std::vector<uint8_t> payload)
{
    return frameOf('D', std::move(payload), address);
}

// The frame on the wire, from ':' to CR LF.
inline std::string wireFrame(const Frame& frame)
{
    uint8_t buffer[kFrameBufferSize];
    const uint8_t length = encodeFrame(frame, buffer);
    return std::string(reinterpret_cast<const char*>(buffer), length);
}

// The packet text between ':' and CR LF: what the packet collector hands on,
// and what a fake port delivers.
inline std::string packetText(const Frame& frame)
{
    const std::string wire = wireFrame(frame);
    return wire.substr(1, wire.size() - 3);
}

inline std::string packetText(char command, std::vector<uint8_t> payload = {}, uint8_t address = 0)
{
    return packetText(frameOf(command, std::move(payload), address));
}

} // namespace quorvel

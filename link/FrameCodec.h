#pragma once
// Frame codec of the gauge link: ":" LEN ADDR CMD PAYLOAD... SUM CR LF,
// numeric fields as lowercase hex, an 8-bit additive checksum.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace quorvel {

// A frame in decoded form. A decoded record owns its payload; for encoding,
// payloadLength says how many of payload's bytes the caller wants sent.
struct Frame {
    uint8_t length = 0;       // length field: characters between ":" and CR LF
    uint8_t address = 0;      // 0 on every command we send; file number in file data
    char command = 0;         // raw command character, not hex-encoded
    std::vector<uint8_t> payload;
    uint8_t payloadLength = 0;
};

constexpr int kMaxEncodedPayload = 120;   // an outgoing frame is at most 250 bytes
constexpr int kFrameBufferSize = 260;     // what callers pass to encodeFrame

void byteToHex(uint8_t value, char* dest);
bool hexToByte(const char* src, uint8_t& value);
inline void addToSum(uint8_t& sum, uint8_t byte) { sum = uint8_t(sum + byte); }

// Writes the frame into dest (at least 250 bytes); returns its length, or 0
// when the record claims more payload than it holds.
uint8_t encodeFrame(const Frame& frame, uint8_t* dest);

// Decodes a packet text (the characters between ":" and CR LF). The length
// field is checked before any payload is allocated.
bool decodeFrame(std::string_view text, Frame& frame);

// The reading a live D frame carries: its first two payload bytes, low byte
// first, in tenths. None when the frame holds fewer than two bytes.
std::optional<float> readingOf(const Frame& frame);

} // namespace quorvel

/*
 * Writes frames as the gauge sends them, as text: ':' first, then the length, address and each
 * payload byte as two hex digits each, the command letter as it is, the checksum in hex, and CR
 * LF. withWrongChecksum rewrites the checksum of such a text to imitate line noise.
 */
#include "GaugeFrame.h"

#include <algorithm>

namespace quorvel::sim {

std::string encodeGaugeFrame(const Frame& frame)
{
    const int n = std::min<int>(kMaxGaugePayload, int(frame.payload.size()));
    // The length covers everything between ':' and CR LF: 2 (length) + 2 (address) + 1 (command) +
    // 2n (payload) + 2 (checksum). With n = 124 this is 255, the most a byte holds.
    const uint8_t len = uint8_t(2 * n + 7);
    std::string out(size_t(len) + 3, '\0');
    uint8_t sum = 0;
    out[0] = ':';
    addToSum(sum, len);
    byteToHex(len, &out[1]);
    addToSum(sum, frame.address);
    byteToHex(frame.address, &out[3]);
    // The command letter enters the sum as its character code.
    addToSum(sum, uint8_t(frame.command));
    out[5] = frame.command;
    for (int i = 0; i < n; ++i) {
        addToSum(sum, frame.payload[size_t(i)]);
        byteToHex(frame.payload[size_t(i)], &out[size_t(6 + 2 * i)]);
    }
    byteToHex(sum, &out[size_t(6 + 2 * n)]);
    out[size_t(8 + 2 * n)] = '\r';
    out[size_t(9 + 2 * n)] = '\n';
    return out;
}

std::string withWrongChecksum(std::string bytes)
{
    // The checksum's two hex digits sit just before CR LF, four characters from the end; the
    // uint8_t cast turns ff + 1 into 00.
    const size_t at = bytes.size() - 4;
    uint8_t sum = 0;
    hexToByte(&bytes[at], sum);
    byteToHex(uint8_t(sum + 1), &bytes[at]);
    return bytes;
}

} // namespace quorvel::sim

#include "FrameCodec.h"

namespace quorvel {

namespace {
constexpr char kHexDigits[] = "0123456789abcdef";

int digitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1; // uppercase is not a hex digit on this link
}
} // namespace

void byteToHex(uint8_t value, char* dest)
{
    dest[0] = kHexDigits[value >> 4];
    dest[1] = kHexDigits[value & 0x0f];
}

bool hexToByte(const char* src, uint8_t& value)
{
    const int hi = digitValue(src[0]);
    const int lo = digitValue(src[1]);
    if (hi < 0 || lo < 0)
        return false;
    value = uint8_t(hi * 16 + lo);
    return true;
}

uint8_t encodeFrame(const Frame& frame, uint8_t* dest)
{
    const int n = frame.payloadLength > kMaxEncodedPayload ? kMaxEncodedPayload : frame.payloadLength;
    // A record must hold every byte it asks us to send.
    if (int(frame.payload.size()) < n)
        return 0;

    char* out = reinterpret_cast<char*>(dest);
    const auto len = uint8_t(2 * n + 7);
    uint8_t sum = 0;
    out[0] = ':';
    addToSum(sum, len);
    byteToHex(len, out + 1);
    addToSum(sum, frame.address);
    byteToHex(frame.address, out + 3);
    addToSum(sum, uint8_t(frame.command));
    out[5] = frame.command;
    for (int i = 0; i < n; ++i) {
        addToSum(sum, frame.payload[i]);
        byteToHex(frame.payload[i], out + 6 + 2 * i);
    }
    byteToHex(sum, out + 6 + 2 * n);
    out[8 + 2 * n] = '\r';
    out[9 + 2 * n] = '\n';
    return uint8_t(len + 3);
}

bool decodeFrame(std::string_view text, Frame& frame)
{
    const size_t L = text.size();
    frame.payload.clear();
    frame.payloadLength = 0;
    if (L < 7)
        return false;
    if (!hexToByte(text.data(), frame.length) || L != frame.length)
        return false;

    const size_t n = (L - 7) / 2;
    frame.payloadLength = uint8_t(n);
    frame.payload.resize(n);

    uint8_t sum = frame.length;
    if (!hexToByte(text.data() + 2, frame.address))
        return false;
    addToSum(sum, frame.address);
    frame.command = text[4];
    addToSum(sum, uint8_t(frame.command));
    for (size_t i = 0; i < n; ++i) {
        if (!hexToByte(text.data() + 5 + 2 * i, frame.payload[i]))
            return false;
        addToSum(sum, frame.payload[i]);
    }
    uint8_t check = 0;
    if (!hexToByte(text.data() + 5 + 2 * n, check))
        return false;
    return check == sum;
}

std::optional<float> readingOf(const Frame& frame)
{
    if (frame.payload.size() < 2)
        return std::nullopt;
    const unsigned raw = frame.payload[0] | (unsigned(frame.payload[1]) << 8);
    return float(raw / 10.0);
}

} // namespace quorvel

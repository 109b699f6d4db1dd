#include "FrameFuzz.h"

#include "link/FrameCodec.h"
#include "link/StoredFiles.h"
#include "platform/PacketCollector.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

using namespace quorvel;

namespace {

using Packets = std::vector<std::string>;

// A broken invariant must stop the run, so libFuzzer saves the input and a
// replay under ctest fails; assert() would vanish in release builds.
#define FUZZ_CHECK(cond)                                                         \
    do {                                                                         \
        if (!(cond)) {                                                           \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, \
                         #cond);                                                 \
            std::abort();                                                        \
        }                                                                        \
    } while (0)

constexpr size_t kMaxReceivedPayload = 124;   // 255-character text

std::string encode(const Frame& frame)
{
    uint8_t buf[kFrameBufferSize];
    const uint8_t n = encodeFrame(frame, buf);
    return std::string(reinterpret_cast<const char*>(buf), n);
}

void append(Packets& to, Packets&& from)
{
    for (std::string& p : from)
        to.push_back(std::move(p));
}

// A decoded record is consistent whatever the verdict, and a good frame that
// fits an outgoing one encodes back to the very bytes it came from. A good
// frame is also stored as file data, whatever its address and length.
void checkDecode(std::string_view text, StoredFiles& files)
{
    Frame frame;
    frame.payload.assign(3, 0xee);   // leftovers of an earlier frame
    frame.payloadLength = 3;
    const bool ok = decodeFrame(text, frame);
    FUZZ_CHECK(frame.payload.size() == frame.payloadLength);
    FUZZ_CHECK(frame.payloadLength <= kMaxReceivedPayload);
    if (!ok)
        return;
    FUZZ_CHECK(text.size() >= 7 && text.size() <= 255);
    FUZZ_CHECK(frame.length == text.size());
    FUZZ_CHECK(frame.payloadLength == (text.size() - 7) / 2);
    FUZZ_CHECK(frame.command == text[4]);
    if (text.size() % 2 == 1 && frame.payloadLength <= kMaxEncodedPayload)
        FUZZ_CHECK(encode(frame) == ":" + std::string(text) + "\r\n");
    storeFileData(files, frame);
    for (int k = 1; k <= StoredFiles::kSlots; ++k)
        FUZZ_CHECK(files[k].count <= StoredFile::kCapacity);
}

void checkPacket(const std::string& p, StoredFiles& files)
{
    // The collector hands over the text between the delimiters only.
    FUZZ_CHECK(p.size() <= PacketCollector::kMaxPacket);
    FUZZ_CHECK(p.find(':') == std::string::npos);
    FUZZ_CHECK(p.find("\r\n") == std::string::npos);
    checkDecode(p, files);
}

// Chunk sizes 1..8 taken from the data itself, so the fuzzer steers the splits.
Packets feedInDataChunks(PacketCollector& c, const char* s, size_t n, int64_t now)
{
    Packets out;
    for (size_t i = 0; i < n;) {
        const size_t len = std::min<size_t>(n - i, size_t(uint8_t(s[i]) % 8) + 1);
        append(out, c.feed(s + i, len, now));
        i += len;
    }
    return out;
}

// The good frame heard at the end: a live-reading or file frame whose
// payload and address come from the data, capped at what can be sent.
Frame goodFrame(const uint8_t* data, size_t size)
{
    static const char kLetters[] = "BDFHNWYZ";
    Frame f;
    f.command = size ? kLetters[data[0] % 8] : 'H';
    f.address = size > 1 ? data[1] : 0;
    const size_t n = std::min<size_t>(size > 2 ? data[2] % (kMaxEncodedPayload + 1) : 0,
                                      size > 3 ? size - 3 : 0);
    if (n > 0)
        f.payload.assign(data + 3, data + 3 + n);
    f.payloadLength = uint8_t(n);
    return f;
}

void checkStillHears(PacketCollector& c, const Frame& sent, int64_t now)
{
    const std::string bytes = encode(sent);
    FUZZ_CHECK(!bytes.empty());
    const Packets got = c.feed(bytes.data(), bytes.size(), now);
    FUZZ_CHECK(got.size() == 1);
    FUZZ_CHECK(got[0] == bytes.substr(1, bytes.size() - 3));
    Frame heard;
    FUZZ_CHECK(decodeFrame(got[0], heard));
    FUZZ_CHECK(heard.address == sent.address && heard.command == sent.command);
    FUZZ_CHECK(heard.payload == sent.payload);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto* s = reinterpret_cast<const char*>(data);

    // The raw bytes as a packet text, so the decoder sees every shape.
    StoredFiles files;
    checkDecode(std::string_view(s, size), files);

    // How the bytes are split into reads must not change what is heard.
    PacketCollector whole, single, chunked;
    const Packets expected = whole.feed(s, size, 0);
    Packets bytewise;
    for (size_t i = 0; i < size; ++i)
        append(bytewise, single.feed(s + i, 1, 0));
    const Packets mixed = feedInDataChunks(chunked, s, size, 0);
    FUZZ_CHECK(bytewise == expected);
    FUZZ_CHECK(mixed == expected);
    FUZZ_CHECK(whole.collecting() == single.collecting());
    FUZZ_CHECK(whole.collecting() == chunked.collecting());
    for (const std::string& p : expected)
        checkPacket(p, files);

    // The same bytes with the clock running, some reads after the time-out.
    PacketCollector timed(1000);
    int64_t now = 0;
    for (size_t i = 0; i < size;) {
        const size_t len = std::min<size_t>(size - i, size_t(data[i] % 16) + 1);
        for (const std::string& p : timed.feed(s + i, len, now))
            checkPacket(p, files);
        now += (data[i] & 0x80) ? 1500 : 10;
        i += len;
    }

    // Whatever came before, a good frame is heard whole and alone.
    const Frame sent = goodFrame(data, size);
    checkStillHears(whole, sent, 0);
    checkStillHears(chunked, sent, 0);
    checkStillHears(timed, sent, now);
    return 0;
}

// gauge-sim's line pacing and reply faults, which the speed figure and the
// retry tests rely on.

#include "GaugeFrame.h"
#include "PacedQueue.h"
#include "ReplyFaults.h"

#include <gtest/gtest.h>

using namespace quorvel::sim;

namespace {

// One byte time at 2400 baud, ten bit times: 10^10 / 2400, which integer division makes 4166666
// ns.
constexpr int64_t kByte = PacedQueue::kByteNs2400;

TEST(PacedQueue, shouldReleaseOneByteEveryTenBitTimes)
{
    PacedQueue q(kByte);
    q.push("abc", 1000);
    // A byte queued at 1000 is due one byte time later, not at once, so nothing is released a
    // nanosecond before that.
    EXPECT_EQ(q.due(1000 + kByte - 1), "");
    EXPECT_EQ(q.due(1000 + kByte), "a");
    // due does not remove bytes, so this call returns "a" again and nextDueNs still names the
    // first byte.
    EXPECT_EQ(q.due(1000 + 3 * kByte), "abc");
    EXPECT_EQ(q.nextDueNs(), 1000 + kByte);
}

TEST(PacedQueue, shouldKeepTheLineRateWhenBytesAreTakenLate)
{
    PacedQueue q(kByte);
    q.push("ab", 0);
    // The bytes were due at kByte and 2 * kByte, so taking them at 5 * kByte releases both
    // together.
    q.pop(q.due(5 * kByte).size());   // woke up late: both bytes at once
    q.push("c", 5 * kByte);           // the line was idle since: due one byte later
    EXPECT_EQ(q.nextDueNs(), 6 * kByte);
    // d is due one byte time after c: max(6 * kByte, 5 * kByte) + kByte = 7 * kByte.
    q.push("d", 5 * kByte);           // queued behind c
    EXPECT_EQ(q.due(6 * kByte), "c");
    EXPECT_EQ(q.due(7 * kByte), "cd");
}

TEST(PacedQueue, shouldReleaseEverythingAtOnceWhenUnpaced)
{
    // With a byte time of 0, each byte is due at the moment it is pushed.
    PacedQueue q;
    q.push("abc", 42);
    EXPECT_EQ(q.due(42), "abc");
}

TEST(ReplyFaults, shouldNumberFramesFromOneAndApplyEachFaultOnce)
{
    struct Case {
        FaultSettings settings;
        std::vector<ReplyFate> fates;
    };
    const auto S = ReplyFate::Send, D = ReplyFate::Drop, C = ReplyFate::Corrupt;
    const Case cases[] = {
        {{}, {S, S, S}},
        {{false, 0, 2, 0}, {S, D, S}},
        {{false, 0, 0, 1}, {C, S, S}},
        {{false, 2, 0, 0}, {S, S, D, D}},
        {{true, 0, 0, 0}, {D, D}},
    };
    // Each case gets a fresh ReplyFaults, so frame numbering starts again at one; frame n is
    // compared with fates[n - 1].
    for (size_t i = 0; i < std::size(cases); ++i) {
        ReplyFaults faults(cases[i].settings);
        for (size_t n = 0; n < cases[i].fates.size(); ++n)
            EXPECT_EQ(faults.next(), cases[i].fates[n]) << "case " << i << " frame " << n + 1;
    }
}

TEST(GaugeFrame, shouldCarrySixtyTwoReadingsTheProgramCanDecode)
{
    quorvel::Frame frame;
    frame.address = 5;
    frame.command = 'D';
    for (int i = 0; i < 130; ++i)
        frame.payload.push_back(uint8_t(i));
    // Only 124 payload bytes are encoded, so the length is 2 * 124 + 7 = 255; adding ':' and CR LF
    // gives 258 characters.
    const std::string bytes = encodeGaugeFrame(frame);   // 124 of the 130 bytes
    ASSERT_EQ(bytes.size(), 258u);
    quorvel::Frame decoded;
    // The ':' and the trailing CR LF are cut off before the text goes to the program's decoder.
    ASSERT_TRUE(quorvel::decodeFrame(std::string_view(bytes).substr(1, bytes.size() - 3), decoded));
    EXPECT_EQ(decoded.payloadLength, 124);
    EXPECT_EQ(decoded.address, 5);
    EXPECT_EQ(decoded.payload[123], 123);
    // With no payload the length is 7, and the checksum 4f equals 0x07 plus 'H' (0x48); the
    // wrong-checksum form adds one to it.
    EXPECT_EQ(encodeGaugeFrame(quorvel::Frame{0, 0, 'H', {}, 0}), ":0700H4f\r\n");
    EXPECT_EQ(withWrongChecksum(":0700H4f\r\n"), ":0700H50\r\n");
}

} // namespace

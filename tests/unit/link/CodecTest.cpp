/*
 * Checks the text codec for gauge frames: encoding a Frame into ':'-prefixed, CRLF-ended lowercase
 * hex, decoding the text between those marks back into a Frame, the hex and checksum helpers, and
 * reading a live measurement out of a D frame. The tests pin exact bytes, so a change in field
 * order, letter case, checksum or the 120-byte payload cap shows up here first.
 */
#include "Frames.h"
#include "link/FrameCodec.h"
#include <gtest/gtest.h>
#include <string>

using namespace quorvel;

TEST(Codec, shouldEncodeEveryCommandFrameByteExact)
{
    // Each command frame has no payload, so its text is length 07, address 00, the letter and a
    // checksum; for H, 0x07 + 0x00 + 0x48 gives 4f.
    const std::pair<char, const char*> table[] = {
        {'B', ":0700B49"}, {'F', ":0700F4d"}, {'H', ":0700H4f"}, {'N', ":0700N55"},
        {'W', ":0700W5e"}, {'Y', ":0700Y60"}, {'Z', ":0700Z61"},
    };
    for (auto [letter, text] : table)
        EXPECT_EQ(wireFrame(frameOf(letter)), std::string(text) + "\r\n") << letter;
}

TEST(Codec, shouldEncodeALiveReadingFrame)
{
    Frame f = frameOf('D');
    f.payload = {0xd2, 0x04};
    f.payloadLength = 2;
    // Length 0x0b counts the eleven characters between ':' and CRLF; the checksum 0x0b + 'D'
    // (0x44) + 0xd2 + 0x04 = 0x125 keeps only its low byte, 25.
    EXPECT_EQ(wireFrame(f), ":0b00Dd20425\r\n");
}

TEST(Codec, shouldSendOnlyTheFirst120PayloadBytes)
{
    Frame f = frameOf('D');
    f.payload.resize(130);
    for (int i = 0; i < 130; ++i)
        f.payload[i] = uint8_t(i);
    f.payloadLength = 130;
    const std::string out = wireFrame(f);
    // 120 bytes make 240 hex characters, so the text is 2 + 2 + 1 + 240 + 2 = 247 (0xf7)
    // characters, and ':' plus CRLF bring it to 250.
    ASSERT_EQ(out.size(), 250u);
    EXPECT_EQ(out.substr(1, 2), "f7");
    // The checksum adds the length field, the command and only the 120 bytes sent, not the 10
    // dropped.
    unsigned sum = 0xf7 + 'D';
    for (int i = 0; i < 120; ++i)
        sum += i;
    char hex[3] = {};
    byteToHex(uint8_t(sum), hex);
    // The checksum sits after ':' and 2 + 2 + 1 + 240 characters, at 246.
    EXPECT_EQ(out.substr(246, 2), hex);
    EXPECT_EQ(out.substr(248), "\r\n");
}

TEST(Codec, shouldRefuseARecordThatClaimsPayloadItDoesNotHold)
{
    uint8_t buf[kFrameBufferSize];
    std::fill(std::begin(buf), std::end(buf), 0xAA);
    Frame f = frameOf('D');
    f.payloadLength = 3;
    // A payloadLength beyond what payload holds yields 0, and the 0xAA fill checked below shows
    // nothing was written.
    EXPECT_EQ(encodeFrame(f, buf), 0);
    f.payload = {1};   // fewer bytes than claimed is refused too
    EXPECT_EQ(encodeFrame(f, buf), 0);
    EXPECT_TRUE(std::all_of(std::begin(buf), std::end(buf), [](uint8_t b) { return b == 0xAA; }));
}

TEST(Codec, shouldDecodeWellFormedTexts)
{
    Frame f;
    ASSERT_TRUE(decodeFrame("0700H4f", f));
    EXPECT_EQ(f.length, 7);
    EXPECT_EQ(f.address, 0);
    EXPECT_EQ(f.command, 'H');
    EXPECT_EQ(f.payloadLength, 0);
    EXPECT_TRUE(f.payload.empty());

    ASSERT_TRUE(decodeFrame("0b00Dd20425", f));
    EXPECT_EQ(f.command, 'D');
    EXPECT_EQ(f.payload, (std::vector<uint8_t>{0xd2, 0x04}));

    ASSERT_TRUE(decodeFrame("0f02D7b00c80199", f));
    EXPECT_EQ(f.address, 2);
    EXPECT_EQ(f.payloadLength, 4);
}

TEST(Codec, shouldAcceptAnEvenTextWithoutLookingAtItsLastCharacter)
{
    Frame f;
    for (char last : {'0', 'Z', '\x01'}) {
        // Eight characters leave one past the checksum: 0x08 + 'H' (0x48) = 0x50 matches, and the
        // extra character is never read.
        ASSERT_TRUE(decodeFrame(std::string("0800H50") + last, f)) << int(last);
        EXPECT_EQ(f.payloadLength, 0);
    }
}

TEST(Codec, shouldAcceptAnyCharacterAsTheCommand)
{
    Frame f;
    std::string text = "0700";
    text += '\0';
    text += "07";
    EXPECT_TRUE(decodeFrame(text, f));
    EXPECT_EQ(f.command, '\0');
    EXPECT_TRUE(decodeFrame("0700~85", f));
}

TEST(Codec, shouldRejectMalformedTexts)
{
    const char* table[] = {
        "0700H4F",          // uppercase in the checksum
        "0B00Dd20425",      // uppercase in the length field
        "0b00DD20425",      // uppercase in the payload
        "0800H4f",          // length field one more than the text
        "0600H4f",          // one less
        "0b00Dd20426",      // checksum off by one
        "07",               // too short even though it states a length
        "0600H4",           // six characters
        "",
        "0700H4g",          // not a hex digit
        "0700 H4f",
    };
    for (const char* text : table) {
        Frame f;
        EXPECT_FALSE(decodeFrame(text, f)) << text;
    }
}

TEST(Codec, shouldRejectAWrongLengthBeforeAllocatingPayload)
{
    Frame f;
    // The length field says twelve but eleven characters follow, so decoding fails before any
    // payload is kept.
    EXPECT_FALSE(decodeFrame("0c00Dd20425", f));
    EXPECT_TRUE(f.payload.empty());
    // Three hundred characters are more than the 255 a two-digit length field can state.
    EXPECT_FALSE(decodeFrame(std::string(300, '0'), f));   // longer than any length field
    EXPECT_TRUE(f.payload.empty());
}

TEST(Codec, shouldRoundTripTheLargestReceivedFrame)
{
    Frame in;
    in.command = 'D';
    in.address = 5;
    in.payload.assign(120, 0x7b);
    in.payloadLength = 120;
    const std::string wire = wireFrame(in);
    Frame out;
    ASSERT_TRUE(decodeFrame(std::string_view(wire).substr(1, wire.size() - 3), out));
    EXPECT_EQ(out.payload, in.payload);
    EXPECT_EQ(out.address, 5);
}

TEST(Codec, hexHelpersShouldUseLowercaseOnly)
{
    char two[2];
    byteToHex(0xab, two);
    EXPECT_EQ(std::string(two, 2), "ab");
    uint8_t v = 0;
    EXPECT_TRUE(hexToByte("ff", v));
    EXPECT_EQ(v, 255);
    EXPECT_FALSE(hexToByte("fF", v));
    uint8_t sum = 0xff;
    // The running sum is one byte wide: 0xff + 2 wraps to 1.
    addToSum(sum, 2);
    EXPECT_EQ(sum, 1);
}

TEST(Codec, aLiveFrameCarriesItsReadingLowByteFirstInTenths)
{
    struct Case {
        std::vector<uint8_t> payload;
        std::optional<float> reading;
    };
    // Low byte first, in tenths: 0x04d2 is 1234, so 123.4; 0xffff is 65535, so 6553.5; fewer than
    // two bytes give no reading.
    const Case cases[] = {
        {{0xd2, 0x04}, 123.4f},
        {{0xff, 0xff}, 6553.5f},
        {{0x01, 0x00, 0x7f}, 0.1f},   // bytes after the first two play no part
        {{0x05}, std::nullopt},
        {{}, std::nullopt},
    };
    for (const Case& c : cases) {
        Frame frame;
        frame.command = 'D';
        frame.payload = c.payload;
        frame.payloadLength = uint8_t(c.payload.size());
        const std::optional<float> got = readingOf(frame);
        ASSERT_EQ(got.has_value(), c.reading.has_value()) << c.payload.size() << " bytes";
        if (got) {
            EXPECT_FLOAT_EQ(*got, *c.reading);
        }
    }
}

#include "FakeComPort.h"
#include "FakeLinkView.h"
#include "FakeMessages.h"
#include "link/DownloadResends.h"
#include "link/LinkMachine.h"
#include <gtest/gtest.h>

using namespace quorvel;
using namespace quorvel::test;

namespace {

Frame dataFrame(char readings, uint8_t addr = 0)
{
    Frame f;
    f.command = 'D';
    f.address = addr;
    f.payload = {uint8_t(readings), 0};
    f.payloadLength = 2;
    f.length = 10;
    return f;
}

// Plays a download to the filter: a small letter is a D frame with that
// content, N an N sent, F a new download. Returns the letters stored.
std::string stored(const std::string& events)
{
    DownloadResends resends;
    std::string out;
    for (char e : events) {
        if (e == 'N')
            resends.nakSent();
        else if (e == 'F')
            resends.reset();
        else if (e != ' ' && !resends.isResend(dataFrame(e)))
            out += e;
    }
    return out;
}

struct ResendCase {
    const char* what;
    const char* events;
    const char* stored;
};

TEST(DownloadResends, storesEachFrameOnceAndLegitimateRepeatsAlways)
{
    const ResendCase cases[] = {
        {"junk after a: the reply to Y, then the resend", "a N b b c", "abc"},
        {"reply late past two time-outs", "a N N b b b c", "abc"},
        {"lost reply: the resend comes first", "a N b c", "abc"},
        {"same readings without N", "a a a", "aaa"},
        {"same readings, junk between them", "a N a a b", "aab"},
        {"same readings after the resend was seen", "a N b b c c", "abcc"},
        {"same readings once the N is answered otherwise", "a N b c c", "abcc"},
        {"a new download forgets the last frame", "a N F a", "aa"},
        {"junk before the first frame: the reply to F, then the resend", "N a a b", "ab"},
    };
    for (const ResendCase& c : cases)
        EXPECT_EQ(stored(c.events), c.stored) << c.what << ": " << c.events;
}

TEST(DownloadResends, framesForDifferentFilesAreNeverTheSame)
{
    DownloadResends resends;
    EXPECT_FALSE(resends.isResend(dataFrame('a', 0)));
    resends.nakSent();
    EXPECT_FALSE(resends.isResend(dataFrame('a', 1)));
    EXPECT_TRUE(resends.isResend(dataFrame('a', 1)));
}

std::string frameText(const Frame& f)
{
    uint8_t buf[kFrameBufferSize];
    const int n = encodeFrame(f, buf);
    return std::string(reinterpret_cast<char*>(buf) + 1, size_t(n - 3));
}

// A junk packet between two frames: the machine answers it with N and the
// gauge repeats the frame it sent in reply to the Y before it.
TEST(DownloadResendsLink, aJunkPacketBetweenFramesStoresNothingTwice)
{
    LinkState link;
    StoredFiles files;
    FakeComPort port;
    FakeLinkView view;
    FakeMessages messages;
    LinkMachine machine{link, files, port, view, messages};
    machine.startConnect("COM4", "COM4");
    port.deliver(frameText(Frame{0, 0, 'H', {}, 0}));
    ASSERT_TRUE(link.connected);

    machine.onFileClicked();
    port.deliver(frameText(dataFrame(10)));
    port.deliver("zz");
    port.deliver(frameText(dataFrame(20)));
    port.deliver(frameText(dataFrame(20)));
    port.deliver(frameText(dataFrame(30)));
    port.deliver(frameText(Frame{0, 0, 'Z', {}, 0}));
    EXPECT_EQ(port.letters(), "HFYNYYY");
    ASSERT_EQ(files[1].count, 3);
    EXPECT_FLOAT_EQ(files[1].values[1], 1.0f);
    EXPECT_FLOAT_EQ(files[1].values[2], 2.0f);
    EXPECT_FLOAT_EQ(files[1].values[3], 3.0f);
    EXPECT_TRUE(view.filesButtonShown);
}

} // namespace

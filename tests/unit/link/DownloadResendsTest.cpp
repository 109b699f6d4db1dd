#include "FakeComPort.h"
#include "FakeLinkListener.h"
#include "FakeReplyTimer.h"
#include "Frames.h"
#include "link/DownloadResends.h"
#include "link/LinkMachine.h"
#include "link/LinkNotices.h"
#include <cmath>
#include <deque>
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
    f.length = 11;
    return f;
}

// Plays a download to the rule as the link machine does: a small letter is
// a D frame with that content, J a packet that is no frame (answered with
// N), T the reply timer running out (N, unless the round has its frame:
// then Y), Z the end, F a new download. A D frame that completes its round
// is answered with Y. Returns the letters stored, each followed by ? when
// it was reported as a possible repeat; ! for a Z that may be the repeat of
// an earlier download's end.
std::string stored(const std::string& events)
{
    DownloadResends resends;
    std::string out;
    auto settle = [&] {
        if (resends.settle())
            out += '?';
    };
    auto next = [&] {
        settle();
        resends.nextRequested();
    };
    for (char e : events) {
        switch (e) {
        case ' ': break;
        case 'F': resends.reset(); break;
        case 'J':
            resends.badPacket();
            resends.nakSent();
            break;
        case 'T':
            if (resends.hasFrame())
                next();
            else
                resends.nakSent();
            break;
        case 'Z':
            if (resends.endMayBeRepeat())
                out += '!';
            settle();
            break;
        default:
            if (resends.dataFrame(dataFrame(e)) == DownloadResends::Arrival::New)
                out += e;
            if (resends.answered())
                next();
            break;
        }
    }
    return out;
}

struct ResendCase {
    const char* what;
    const char* events;
    const char* stored;
};

TEST(DownloadResends, storesEachFrameOnceAndKeepsWhatCannotBeToldApart)
{
    const ResendCase cases[] = {
        {"junk after a: the reply to Y, then the repeat", "a J b b c", "abc"},
        {"reply late past two time-outs", "a T T b b b c", "abc"},
        {"lost reply: its repeat comes alone", "a T b T c", "abc"},
        {"same readings without N", "a a a", "aaa"},
        {"same readings, junk between them", "a J a a b", "aab"},
        {"same readings, the reply late", "a T a a b", "aab"},
        {"same readings, the reply garbled", "a J a T b", "aab"},
        {"same readings after the repeat was seen", "a J b b c c", "abcc"},
        {"same readings once the N is answered otherwise", "a T b T c c", "abcc"},
        {"other readings cannot be a repeat", "a T b c", "abc"},
        {"a new download forgets the last frame", "a T F a", "aa"},
        {"junk before the first frame: the reply to F, then the repeat", "J a a b", "ab"},
        {"a time-out before the first frame", "T a T b", "ab"},
        // A lost Y (the gauge repeats a) and a lost D holding the same
        // readings as a give the same bytes: kept, and said.
        {"same readings after a lost message", "a T a T b Z", "aa?b"},
        {"same readings after a lost message and a lost repeat", "a T T a T b", "aa?b"},
        {"same readings, three frames, one lost", "a a T a T Z", "aaa?"},
        // A lost F (the gauge repeats its last frame, the end of an earlier
        // download) and a lost Z of a gauge without files look the same.
        {"the end after a time-out, nothing before it", "T Z", "!"},
        {"the end after junk", "J Z", ""},
        {"the end after a frame and a time-out", "a T Z", "a"},
    };
    for (const ResendCase& c : cases)
        EXPECT_EQ(stored(c.events), c.stored) << c.what << ": " << c.events;
}

TEST(DownloadResends, framesForDifferentFilesAreNeverTheSame)
{
    DownloadResends resends;
    resends.reset();
    EXPECT_EQ(resends.dataFrame(dataFrame('a', 0)), DownloadResends::Arrival::New);
    EXPECT_FALSE(resends.settle());
    resends.nextRequested();
    resends.nakSent();   // after a time-out
    EXPECT_EQ(resends.dataFrame(dataFrame('a', 1)), DownloadResends::Arrival::New);
    EXPECT_EQ(resends.dataFrame(dataFrame('a', 1)), DownloadResends::Arrival::Repeat);
    EXPECT_TRUE(resends.answered());
    EXPECT_FALSE(resends.settle());
}

// A link machine on a fake port, connected to a gauge that said H.
class DownloadResendsLink : public ::testing::Test {
protected:
    bool connect()
    {
        machine.startConnect("COM4", "COM4");
        port.deliver(packetText(Frame{0, 0, 'H', {}, 0}));
        return link.connected;
    }

    LinkState link;
    StoredFiles files;
    FakeComPort port;
    FakeReplyTimer timer;
    FakeLinkListener events;
    LinkMachine machine{link, files, port, timer, events};
};

// A junk packet between two frames: the machine answers it with N and the
// gauge repeats the frame it sent in reply to the Y before it.
TEST_F(DownloadResendsLink, aJunkPacketBetweenFramesStoresNothingTwice)
{
    ASSERT_TRUE(connect());
    machine.startDownload();
    port.deliver(packetText(dataFrame(10)));
    port.deliver("zz");
    port.deliver(packetText(dataFrame(20)));
    port.deliver(packetText(dataFrame(20)));
    port.deliver(packetText(dataFrame(30)));
    port.deliver(packetText(Frame{0, 0, 'Z', {}, 0}));
    // The repeat is not answered: the Y after it asks for the next frame.
    EXPECT_EQ(port.letters(), "HFYNYY");
    ASSERT_EQ(files[1].count, 3);
    EXPECT_FLOAT_EQ(files[1].values[1], 1.0f);
    EXPECT_FLOAT_EQ(files[1].values[2], 2.0f);
    EXPECT_FLOAT_EQ(files[1].values[3], 3.0f);
    EXPECT_EQ(events.downloads, 1);
    EXPECT_TRUE(events.notes.isEmpty());
}

// ---- the gauge on a faulty line --------------------------------------------

// What goes wrong on the line during a download. Requests (F, Y, N) and
// replies are numbered from 1 in the order they travel; 0 is off.
struct LineFaults {
    int lostRequest = 0;   // the gauge never hears it
    int lostReply = 0;     // the program never hears it
    int garbledReply = 0;  // it arrives as a packet that is no frame
    int lateReply = 0;     // it arrives after one reply time-out; later replies wait behind it
    int junkAfterReply = 0;
};

// A gauge that holds the given frames of file 0 and answers each request
// with exactly one frame: F and Y the next (Z at the end), N the last again.
class GaugeOnTheLine {
public:
    GaugeOnTheLine(std::vector<Frame> frames, LineFaults faults) : m_frames(std::move(frames)), m_faults(faults) {}

    // Lets the program and the gauge talk until the download ends; time
    // passes (the reply timer fires) only when the line is quiet.
    void run(LinkMachine& machine, FakeComPort& port, FakeReplyTimer& timer, const LinkState& link)
    {
        machine.startDownload();
        for (int step = 0; step < 200 && link.task == Task::Download; ++step) {
            hear(port);
            if (!m_line.empty()) {
                const std::string packet = m_line.front();
                m_line.pop_front();
                port.deliver(packet);
            } else if (timer.armed) {
                timer.fire();
                hear(port);
                m_line.insert(m_line.end(), m_held.begin(), m_held.end());
                m_held.clear();
                m_holding = false;
            } else {
                break;
            }
        }
    }

private:
    void hear(FakeComPort& port)
    {
        for (; m_heard < port.writes.size(); ++m_heard) {
            const char letter = port.writes[m_heard].size() > 5 ? port.writes[m_heard][5] : '?';
            if (++m_requests == m_faults.lostRequest)
                continue;
            if (letter == 'F' || letter == 'Y') {
                m_last = m_next < m_frames.size() ? m_frames[m_next++] : Frame{0, 0, 'Z', {}, 0};
                reply(m_last);
            } else if (letter == 'N') {
                reply(m_last);
            }
        }
    }
    void reply(const Frame& frame)
    {
        ++m_replies;
        if (m_replies == m_faults.lostReply)
            return;
        const std::string packet = m_replies == m_faults.garbledReply ? std::string("zz") : packetText(frame);
        m_holding = m_holding || m_replies == m_faults.lateReply;
        (m_holding ? m_held : m_line).push_back(packet);
        if (m_replies == m_faults.junkAfterReply)
            (m_holding ? m_held : m_line).push_back("zz");
    }

    std::vector<Frame> m_frames;
    LineFaults m_faults;
    size_t m_next = 0;
    Frame m_last{0, 0, 'Z', {}, 0};   // the end of an earlier download
    size_t m_heard = 0;
    int m_requests = 0;
    int m_replies = 0;
    std::deque<std::string> m_line;
    std::deque<std::string> m_held;
    bool m_holding = false;
};

// Three frames of two readings each; the letter is the readings' value.
Frame twoReadings(char value)
{
    Frame f;
    f.command = 'D';
    f.payload = {uint8_t(value), 0, uint8_t(value), 0};
    f.payloadLength = 4;
    return f;
}

struct LineCase {
    const char* name;
    const char* frames;   // what file 0 holds, a frame per letter
    LineFaults faults;
    const char* stored;   // what file 0 ends with, a letter per frame
    const char* noted;    // the part of the closing message about a possible repeat, or ""
};

void PrintTo(const LineCase& c, std::ostream* os)
{
    *os << c.name;
}

class DownloadOnAFaultyLine : public DownloadResendsLink, public ::testing::WithParamInterface<LineCase> {};

// Every frame the gauge holds is stored once; a frame the program cannot
// tell from a repeat is kept and named in the closing message.
TEST_P(DownloadOnAFaultyLine, storesEveryFrameOnceOrSaysWhichMayBeTwice)
{
    const LineCase& c = GetParam();
    ASSERT_TRUE(connect());
    port.writes.clear();

    std::vector<Frame> frames;
    for (const char* f = c.frames; *f; ++f)
        frames.push_back(twoReadings(*f));
    GaugeOnTheLine gauge(frames, c.faults);
    gauge.run(machine, port, timer, link);

    ASSERT_EQ(link.task, Task::Idle);
    std::string got;
    for (int i = 1; i + 1 <= files[1].count; i += 2)
        got += char(std::lround(files[1].values[i] * 10.0f));
    EXPECT_EQ(got, c.stored);
    ASSERT_EQ(events.downloads, 1);
    EXPECT_TRUE(events.failures.empty());
    const LinkNotice box = downloadFinishedNotice(events.notes);
    EXPECT_EQ(box.caption, "File Download");
    EXPECT_TRUE(box.text.startsWith("The measurement data file stored in the instrument is downloaded successfully"));
    if (*c.noted) {
        EXPECT_EQ(box.icon, MsgIcon::Warning);
        EXPECT_TRUE(box.text.contains(QString::fromLatin1(c.noted))) << box.text.toStdString();
    } else {
        EXPECT_EQ(box.icon, MsgIcon::Information) << box.text.toStdString();
    }
}

// Requests: 1 is F, 2 the Y after the first frame. Replies: 1 the first
// frame, 2 the second. The gauge's last frame before F ended an earlier download.
const LineCase kLineCases[] = {
    {"noFault", "abc", {}, "abc", ""},
    {"junkPacket", "abc", {.junkAfterReply = 1}, "abc", ""},
    {"junkPacketSameReadings", "aac", {.junkAfterReply = 1}, "aac", ""},
    {"lateReply", "abc", {.lateReply = 2}, "abc", ""},
    {"lateReplySameReadings", "aac", {.lateReply = 2}, "aac", ""},
    {"garbledReplySameReadings", "aac", {.garbledReply = 2}, "aac", ""},
    {"lostDOtherReadings", "abc", {.lostReply = 2}, "abc", ""},
    // The gauge's frame and the program's Y lost give the same bytes here.
    {"lostDSameReadings", "aac", {.lostReply = 2}, "aac", "File0: readings 3 to 4 are the same as readings 1 to 2"},
    {"lostY", "abc", {.lostRequest = 2}, "aabc", "File0: readings 3 to 4 are the same as readings 1 to 2"},
    // A lost F and the lost Z of a gauge without files give the same bytes.
    {"lostF", "abc", {.lostRequest = 1}, "", "No file arrived"},
    {"lostZOfAGaugeWithoutFiles", "", {.lostReply = 1}, "", "No file arrived"},
    {"garbledZOfAGaugeWithoutFiles", "", {.garbledReply = 1}, "", ""},
};

INSTANTIATE_TEST_SUITE_P(Faults, DownloadOnAFaultyLine, ::testing::ValuesIn(kLineCases),
                         [](const ::testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

} // namespace

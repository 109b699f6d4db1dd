// Downloading the gauge's stored files over a pseudo-terminal. A reply
// time-out takes 2.73 s here, not 5.005 s.

#include "GaugeModel.h"
#include "GaugeSimProcess.h"
#include "LinkRig.h"
#include "link/LinkTexts.h"

#include <gtest/gtest.h>

using namespace quorvel;
using namespace quorvel::test;

namespace {

constexpr std::chrono::milliseconds kReplyTimeout{2730};
constexpr int kDownloadMs = 15000;

class DownloadE2e : public ::testing::Test {
protected:
    DownloadE2e() : rig(kReplyTimeout) {}

    void startAndConnect(const QStringList& args)
    {
        ASSERT_TRUE(sim.start(args)) << sim.error().toStdString();
        ASSERT_TRUE(rig.connect(sim.device()));
    }
    bool download()
    {
        rig.machine.startDownload();
        return rig.waitIdle(kDownloadMs);
    }
    void expectFiles(const std::vector<int>& counts)
    {
        for (int k = 1; k <= StoredFiles::kSlots; ++k) {
            const int count = k <= int(counts.size()) ? counts[k - 1] : 0;
            ASSERT_EQ(rig.files[k].count, count) << "slot " << k;
            for (int i = 1; i <= count; ++i)
                ASSERT_FLOAT_EQ(rig.files[k].values[i], sim::GaugeModel::storedReading(k - 1, i - 1) / 10.0f)
                    << "slot " << k << " reading " << i;
        }
    }
    void expectButtonsBack()
    {
        for (Button b : {Button::File, Button::Save, Button::Load, Button::Limit, Button::Start})
            EXPECT_TRUE(rig.button(b).enabled);
        EXPECT_FALSE(rig.button(Button::File).lamp);
        EXPECT_TRUE(rig.view.status[1].isEmpty());
    }
    bool succeeded() const
    {
        return rig.messages.shown.size() == 1 && rig.messages.shown[0].caption == texts::kDownloadDoneCaption;
    }

    GaugeSimProcess sim;
    LinkRig rig;
};

TEST_F(DownloadE2e, twoFilesLandInTheirSlots)
{
    startAndConnect({"--files", "37,12"});
    ASSERT_TRUE(download());
    expectFiles({37, 12});
    EXPECT_TRUE(succeeded());
    EXPECT_TRUE(rig.view.row.filesButtonVisible);
    expectButtonsBack();
    EXPECT_EQ(sim.count(received('F')), 1);
    EXPECT_EQ(sim.count(received('Y')), 2);
}

TEST_F(DownloadE2e, fullFramesOfSixtyTwoReadingsArriveWhole)
{
    startAndConnect({"--files", "100,62"});
    ASSERT_TRUE(download());
    expectFiles({100, 62});
    EXPECT_EQ(sim.count(received('Y')), 3);
}

TEST_F(DownloadE2e, aFileOverSeveralFramesKeepsItsLastReadingInTheHundredthPlace)
{
    startAndConnect({"--files", "0,130", "--allow-long-files"});   // 62 + 62 + 6 readings
    ASSERT_TRUE(download());
    ASSERT_EQ(rig.files[2].count, 100);
    for (int i = 1; i < 100; ++i)
        ASSERT_FLOAT_EQ(rig.files[2].values[i], sim::GaugeModel::storedReading(1, i - 1) / 10.0f) << i;
    EXPECT_FLOAT_EQ(rig.files[2].values[100], sim::GaugeModel::storedReading(1, 129) / 10.0f);
    EXPECT_EQ(sim.count(received('Y')), 3);
}

// Frames from the gauge: 1 is the H reply, 2 and 3 the two files, 4 the closing Z.
struct LostReply {
    const char* option;
    const char* frame;
};

class LostReplyE2e : public DownloadE2e, public ::testing::WithParamInterface<LostReply> {};

TEST_P(LostReplyE2e, isAnsweredWithNAndRecovered)
{
    startAndConnect({"--files", "37,12", GetParam().option, GetParam().frame});
    ASSERT_TRUE(download());
    expectFiles({37, 12});   // nothing stored twice
    EXPECT_TRUE(succeeded());
    EXPECT_EQ(sim.count(received('N')), 1);
    EXPECT_EQ(sim.count(received('F')), 1);   // a retry never asks for the files again
}

INSTANTIATE_TEST_SUITE_P(Replies, LostReplyE2e,
                         ::testing::Values(LostReply{"--drop-reply", "2"}, LostReply{"--corrupt", "3"},
                                           LostReply{"--drop-reply", "4"}, LostReply{"--corrupt", "4"}),
                         [](const ::testing::TestParamInfo<LostReply>& info) {
                             const bool dropped = std::string(info.param.option) == "--drop-reply";
                             return std::string(dropped ? "droppedFrame" : "corruptedFrame") + info.param.frame;
                         });

// Frames from the gauge: 1 is the H reply, 2 and 3 file 0 (62 + 28 readings),
// 4 file 1, 5 the closing Z. An N that was not caused by a lost frame makes
// the gauge send a frame the program already has: it must not be stored again.
struct NeedlessN {
    const char* what;
    QStringList options;
};

void PrintTo(const NeedlessN& cause, std::ostream* os)
{
    *os << cause.what;
}

class NeedlessNE2e : public DownloadE2e, public ::testing::WithParamInterface<NeedlessN> {};

TEST_P(NeedlessNE2e, theGaugesResendIsNotStoredTwice)
{
    startAndConnect(QStringList{"--files", "90,12"} + GetParam().options);
    ASSERT_TRUE(download());
    expectFiles({90, 12});
    EXPECT_TRUE(succeeded());
    EXPECT_EQ(sim.count(received('N')), 1);
}

// The reply timer here runs out after 2.7 s; the late frame comes after 4 s,
// well before a second time-out.
INSTANTIATE_TEST_SUITE_P(
    Causes, NeedlessNE2e,
    ::testing::Values(NeedlessN{"junk packet between two frames", {"--junk-after", "2"}},
                      NeedlessN{"reply later than the timer", {"--late-reply", "3", "--late-ms", "4000"}}),
    [](const ::testing::TestParamInfo<NeedlessN>& info) {
        return info.index == 0 ? std::string("junkPacket") : std::string("lateReply");
    });

// File 0 holds 124 readings of 50.0 um: two frames with the same bytes.
TEST_F(DownloadE2e, consecutiveFramesWithTheSameReadingsAreAllStored)
{
    for (const char* junk : {"", "2"}) {   // without an N between them, and with one
        SCOPED_TRACE(junk);
        QStringList args{"--files", "124,0", "--stored-value", "50.0", "--allow-long-files"};
        if (*junk)
            args << "--junk-after" << junk;
        GaugeSimProcess gauge;
        ASSERT_TRUE(gauge.start(args)) << gauge.error().toStdString();
        LinkRig link(kReplyTimeout);
        ASSERT_TRUE(link.connect(gauge.device()));
        link.machine.startDownload();
        ASSERT_TRUE(link.waitIdle(kDownloadMs));
        ASSERT_EQ(link.files[1].count, 100);   // 124 readings, the slot holds 100
        for (int i = 1; i <= 100; ++i)
            ASSERT_FLOAT_EQ(link.files[1].values[i], 50.0f) << i;
        EXPECT_EQ(gauge.count(received('N')), *junk ? 1 : 0);
        EXPECT_EQ(gauge.count(received('Y')), 2);   // the repeat after the N is not answered
    }
}

// A lost frame whose readings equal the frame before it gives the same bytes
// as a lost Y: the frame is kept, and the closing message says which
// readings may be there twice. Frames: 1 is the H reply, 2 and 3 file 0.
TEST_F(DownloadE2e, aLostFrameWithTheSameReadingsIsKeptAndNamed)
{
    startAndConnect({"--files", "124,0,0,0,0,0", "--stored-value", "50.0", "--drop-reply", "3", "--allow-long-files"});
    ASSERT_TRUE(download());
    EXPECT_EQ(rig.files[1].received, 124);
    ASSERT_EQ(rig.files[1].count, 100);
    for (int i = 1; i <= 100; ++i)
        ASSERT_FLOAT_EQ(rig.files[1].values[i], 50.0f) << i;
    EXPECT_EQ(sim.count(received('N')), 1);
    ASSERT_EQ(rig.messages.shown.size(), 1u);
    const ShownMessage& done = rig.messages.shown[0];
    EXPECT_EQ(done.caption, texts::kDownloadDoneCaption.toString());
    EXPECT_EQ(done.icon, MsgIcon::Warning);
    EXPECT_TRUE(done.text.contains("File0: readings 63 to 124 are the same as readings 1 to 62")) << done.text.toStdString();
    EXPECT_TRUE(done.text.contains("File0 holds 124 readings")) << done.text.toStdString();
}

TEST_F(DownloadE2e, aFileLongerThanASlotIsNamedWithWhatCameAndWhatWasKept)
{
    startAndConnect({"--files", "3,1000", "--allow-long-files"});
    ASSERT_TRUE(download());
    EXPECT_EQ(rig.files[2].received, 1000);
    EXPECT_EQ(rig.files[2].count, 100);
    EXPECT_FLOAT_EQ(rig.files[2].values[100], sim::GaugeModel::storedReading(1, 999) / 10.0f);
    ASSERT_EQ(rig.messages.shown.size(), 1u);
    EXPECT_EQ(rig.messages.shown[0].icon, MsgIcon::Warning);
    EXPECT_TRUE(rig.messages.shown[0].text.endsWith(
        "File1 holds 1000 readings, more than the 100 a file can keep here: only 100 were kept, the first 99 and the "
        "last one."))
        << rig.messages.shown[0].text.toStdString();
}

TEST_F(DownloadE2e, threeFailuresInARowEndTheDownloadSilently)
{
    startAndConnect({"--files", "37,12", "--silent-after", "1"});
    ASSERT_TRUE(download());
    EXPECT_EQ(sim.count(received('F')), 1);
    EXPECT_EQ(sim.count(received('N')), 2);
    EXPECT_TRUE(rig.messages.shown.empty());
    EXPECT_FALSE(rig.view.row.filesButtonVisible);
    expectButtonsBack();
    expectFiles({});
    EXPECT_TRUE(rig.link.connected);
}

TEST_F(DownloadE2e, zStraightAfterFIsASuccessWithSixEmptyFiles)
{
    startAndConnect({"--files", "0,0,0,0,0,0"});
    rig.files[4].count = 9;   // left from an earlier download
    ASSERT_TRUE(download());
    expectFiles({});
    EXPECT_TRUE(succeeded());
    EXPECT_TRUE(rig.view.row.filesButtonVisible);
}

TEST_F(DownloadE2e, fileAgainEmptiesTheSlotsBeforeTheNewF)
{
    startAndConnect({"--files", "37,12", "--silent-after", "4"});
    ASSERT_TRUE(download());
    expectFiles({37, 12});
    rig.messages.shown.clear();

    rig.machine.startDownload();
    expectFiles({});   // emptied before any answer
    ASSERT_TRUE(rig.waitIdle(kDownloadMs));
    expectFiles({});   // and the failed download leaves them empty
    EXPECT_TRUE(rig.messages.shown.empty());
    EXPECT_EQ(sim.count(received('F')), 2);
}

} // namespace

#include "app/CommandRowStates.h"
#include <gtest/gtest.h>

using namespace quorvel;
using P = LinkPhase;

namespace {

constexpr Button kRow[] = {Button::Save, Button::Load, Button::Print, Button::Limit,
                           Button::Clear, Button::Connect, Button::Start, Button::File};
constexpr LinkPhase kPhases[] = {P::Closed, P::Connecting, P::Idle, P::Measuring, P::Downloading, P::Disconnecting};

// The row as a user reads it: each caption, "+" enabled or "-" disabled,
// "*" with its lamp lit; then "files" when the picker button shows.
std::string rowText(const CommandRow& row)
{
    std::string text;
    for (Button b : kRow) {
        const ButtonLook& look = row[b];
        text += look.caption.toString().toStdString() + (look.enabled ? "+" : "-") + (look.lamp ? "*" : "") + " ";
    }
    if (row.filesButtonVisible)
        text += "files";
    else
        text.pop_back();
    return text;
}

struct RowCase {
    const char* name;
    CommandRowInput in;
    const char* row;
};

class CommandRowTable : public ::testing::TestWithParam<RowCase> {};

TEST_P(CommandRowTable, setsEveryButtonFromThePhaseAndTheWindowsState)
{
    EXPECT_EQ(rowText(commandRow(GetParam().in)), GetParam().row);
}

const RowCase kRows[] = {
    // The phases alone.
    {"Closed", {P::Closed}, "SAVE+ LOAD+ PRINT- LIMIT+ CLEAR+ CONN+ START- FILE-"},
    {"Connecting", {P::Connecting}, "SAVE+ LOAD+ PRINT- LIMIT+ CLEAR+ CONN- START- FILE-"},
    {"Idle", {P::Idle}, "SAVE+ LOAD+ PRINT- LIMIT+ CLEAR+ DISCON+* START+ FILE+"},
    {"Measuring", {P::Measuring}, "SAVE- LOAD- PRINT- LIMIT- CLEAR+ DISCON+* STOP+* FILE-"},
    {"Downloading", {P::Downloading}, "SAVE- LOAD- PRINT- LIMIT- CLEAR+ DISCON+* START- FILE-*"},
    {"Disconnecting", {P::Disconnecting}, "SAVE+ LOAD+ PRINT- LIMIT+ CLEAR+ DISCON- START- FILE-"},
    // The window's own state on top.
    {"PortDialogOpen", {P::Closed, Button::Connect}, "SAVE+ LOAD+ PRINT- LIMIT+ CLEAR+ CONN- START- FILE-"},
    {"SaveDialogOpen", {P::Idle, Button::Save}, "SAVE+* LOAD+ PRINT- LIMIT+ CLEAR+ DISCON+* START+ FILE+"},
    {"LoadDialogOpen", {P::Closed, Button::Load}, "SAVE+ LOAD+* PRINT- LIMIT+ CLEAR+ CONN+ START- FILE-"},
    {"ClearAskingWhileMeasuring", {P::Measuring, Button::Clear},
     "SAVE- LOAD- PRINT- LIMIT- CLEAR+* DISCON+* STOP+* FILE-"},
    {"MarkingOnWhileDownloading", {P::Downloading, std::nullopt, true},
     "SAVE- LOAD- PRINT- LIMIT-* CLEAR+ DISCON+* START- FILE-*"},
    {"PrintUnlockedWhileMeasuring", {P::Measuring, std::nullopt, false, true},
     "SAVE- LOAD- PRINT+ LIMIT- CLEAR+ DISCON+* STOP+* FILE-"},
    {"FilesDownloadedThenClosed", {P::Closed, std::nullopt, false, true, true},
     "SAVE+ LOAD+ PRINT+ LIMIT+ CLEAR+ CONN+ START- FILE- files"},
    {"FilesDownloadedWhileDownloadingAgain", {P::Downloading, std::nullopt, false, false, true},
     "SAVE- LOAD- PRINT- LIMIT- CLEAR+ DISCON+* START- FILE-* files"},
};

INSTANTIATE_TEST_SUITE_P(Rows, CommandRowTable, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<RowCase>& info) { return std::string(info.param.name); });

// Whatever the window's own state, the link's lamps and captions say the
// phase and nothing else.
TEST(CommandRow, theLinksLampsAndCaptionsFollowThePhaseWhateverElseHolds)
{
    const std::optional<Button> opens[] = {std::nullopt, Button::Save, Button::Load, Button::Clear, Button::Connect};
    for (LinkPhase phase : kPhases)
        for (const std::optional<Button>& open : opens)
            for (int flags = 0; flags < 8; ++flags) {
                const CommandRow row = commandRow({phase, open, bool(flags & 1), bool(flags & 2), bool(flags & 4)});
                SCOPED_TRACE(rowText(row));
                const bool up = phase == P::Idle || phase == P::Measuring || phase == P::Downloading;
                EXPECT_EQ(row[Button::Connect].lamp, up);
                EXPECT_EQ(row[Button::Start].lamp, phase == P::Measuring);
                EXPECT_EQ(row[Button::File].lamp, phase == P::Downloading);
                EXPECT_EQ(row[Button::Start].caption.toString(), phase == P::Measuring ? "STOP" : "START");
                EXPECT_EQ(row[Button::Connect].caption.toString(),
                          up || phase == P::Disconnecting ? "DISCON" : "CONN");
                EXPECT_EQ(row[Button::File].enabled, phase == P::Idle);
                EXPECT_EQ(row[Button::Limit].lamp, bool(flags & 1));
                EXPECT_EQ(row[Button::Print].enabled, bool(flags & 2));
                EXPECT_EQ(row.filesButtonVisible, bool(flags & 4));
            }
}

TEST(CommandRow, hintsGoWithTheirCaptions)
{
    const CommandRow idle = commandRow({P::Idle});
    EXPECT_EQ(idle[Button::Connect].hint.toString(), "Disconnect ");
    EXPECT_EQ(idle[Button::Start].hint.toString(), "START MEASUREMENT");
    EXPECT_EQ(idle[Button::Load].hint.toString(), "Loat Data From the Database");
    const CommandRow measuring = commandRow({P::Measuring});
    EXPECT_EQ(measuring[Button::Start].hint.toString(), "Stop measurement");
    const CommandRow closed = commandRow({P::Closed});
    EXPECT_EQ(closed[Button::Connect].hint.toString(), "Connect to the Instrument");
    EXPECT_EQ(closed[Button::File].hint.toString(), "Download Measurement Data File Stored In The Instrument");
}

TEST(StatusTexts, sayTheConnectionAndTheRunningExchange)
{
    struct Case {
        LinkPhase phase;
        bool everConnected;
        const char* connection;
        const char* activity;
    };
    const Case cases[] = {
        {P::Closed, false, "No connect to instrument", ""},
        {P::Connecting, false, "No connect to instrument", ""},
        {P::Idle, true, "  COM4 Connected!", ""},
        {P::Measuring, true, "  COM4 Connected!", "  Receiving measurement data..."},
        {P::Downloading, true, "  COM4 Connected!", "  Downloading The measurement data file..."},
        {P::Disconnecting, true, "  COM4 Connected!", "Disconnecting..."},
        {P::Closed, true, "not connected", ""},
        {P::Connecting, true, "not connected", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(phaseName(c.phase));
        EXPECT_EQ(connectionText(c.phase, c.everConnected, "COM4"), QString::fromLatin1(c.connection));
        EXPECT_EQ(activityText(c.phase), QString::fromLatin1(c.activity));
    }
}

} // namespace

#include "FakeComPort.h"
#include "FakeLinkView.h"
#include "FakeMessages.h"
#include "link/LinkMachine.h"
#include "link/LinkTexts.h"
#include <functional>
#include <gtest/gtest.h>
#include <utility>

using namespace quorvel;
using namespace quorvel::test;

namespace {

std::string frameText(char cmd, std::vector<uint8_t> payload = {}, uint8_t addr = 0)
{
    Frame f;
    f.command = cmd;
    f.address = addr;
    f.payloadLength = uint8_t(payload.size());
    f.payload = std::move(payload);
    uint8_t buf[kFrameBufferSize];
    const int n = encodeFrame(f, buf);
    return std::string(reinterpret_cast<char*>(buf) + 1, size_t(n - 3));
}

class LinkMachineTest : public ::testing::Test {
protected:
    LinkState link;
    StoredFiles files;
    FakeComPort port;
    FakeLinkView view;
    FakeMessages messages;
    LinkMachine machine{link, files, port, view, messages};

    const ButtonState& button(Button b) { return view.buttons[b]; }

    void connect()
    {
        view.setButtonEnabled(Button::Connect, false);   // CONN pressed
        machine.startConnect("COM4", "COM4");
        port.deliver(frameText('H'));
        ASSERT_TRUE(link.connected);
        port.writes.clear();
    }
    void startMeasuring()
    {
        connect();
        machine.onStartClicked();
        ASSERT_EQ(link.task, Task::Measure);
    }
};

TEST_F(LinkMachineTest, connectAnsweredAtOnce)
{
    view.setButtonEnabled(Button::Connect, false);
    machine.startConnect("COM4", "COM4");
    EXPECT_TRUE(view.noticeShown);
    EXPECT_EQ(port.letters(), "H");
    EXPECT_TRUE(port.timerArmed());
    EXPECT_EQ(port.timers.begin()->second, 91);

    port.deliver(frameText('H'));
    EXPECT_FALSE(view.noticeShown);
    EXPECT_FALSE(port.timerArmed());
    EXPECT_TRUE(link.connected);
    EXPECT_EQ(link.task, Task::Idle);
    EXPECT_EQ(button(Button::Connect).caption, "DISCON");
    EXPECT_EQ(button(Button::Connect).hint, "Disconnect ");
    EXPECT_TRUE(button(Button::Connect).lamp);
    EXPECT_TRUE(button(Button::Connect).enabled);
    EXPECT_TRUE(button(Button::File).enabled);
    EXPECT_TRUE(button(Button::Start).enabled);
    EXPECT_EQ(view.status[0], "  COM4 Connected!");
    EXPECT_EQ(view.status[1], "");
}

TEST_F(LinkMachineTest, connectAnsweredAfterTheFirstTimeout)
{
    machine.startConnect("COM4", "COM4");
    port.fireTimer();
    EXPECT_EQ(port.letters(), "HH");
    EXPECT_EQ(view.status[1], "  Communication Error, Re-trying...");
    EXPECT_EQ(link.retries, 1);
    port.deliver(frameText('H'));
    EXPECT_TRUE(link.connected);
    EXPECT_EQ(link.retries, 0);
    EXPECT_EQ(view.status[1], "");
}

TEST_F(LinkMachineTest, connectNeverAnsweredGivesUpAfterThreeTries)
{
    view.setButtonEnabled(Button::Connect, false);
    machine.startConnect("COM4", "COM4");
    // By the time the box is open the link has ended: nothing can answer into it.
    bool endedBeforeBox = false;
    messages.onShow = [&] {
        endedBeforeBox = !link.portOpen && !port.opened && link.task == Task::Idle && !view.noticeShown;
    };
    port.fireTimer();
    port.fireTimer();
    EXPECT_TRUE(messages.shown.empty());
    port.fireTimer();
    EXPECT_EQ(port.letters(), "HHH");
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].caption, "Connection failed");
    EXPECT_EQ(messages.shown[0].text, "No instrument detected at the specified port");
    EXPECT_EQ(messages.shown[0].icon, MsgIcon::Warning);
    EXPECT_TRUE(endedBeforeBox);
    EXPECT_FALSE(view.noticeShown);
    EXPECT_FALSE(port.opened);
    EXPECT_FALSE(link.portOpen);
    EXPECT_TRUE(button(Button::Connect).enabled);
    EXPECT_EQ(link.task, Task::Idle);
    EXPECT_EQ(link.retries, 0);
    EXPECT_EQ(view.status[1], "");
}

// Whatever reaches the machine while the give-up box is open, the link stays
// given up: not connected, port closed, CONN usable, and the next connect works.
TEST_F(LinkMachineTest, aGivenUpConnectHearsNothingWhileItsBoxIsOpen)
{
    const std::pair<const char*, std::function<void()>> events[] = {
        {"late H", [this] { port.deliver(frameText('H')); }},
        {"H twice", [this] { port.deliver(frameText('H')); port.deliver(frameText('H')); }},
        {"B", [this] { port.deliver(frameText('B')); }},
        {"D and Z", [this] { port.deliver(frameText('D', {1, 0})); port.deliver(frameText('Z')); }},
        {"junk", [this] { port.deliver("zz"); }},
        {"reply timer", [this] { port.listener->onTimerTrigger(link.timerHandle); }},
        {"port lost", [this] { port.listener->onPortLost("Input/output error"); }},
    };
    for (const auto& [name, event] : events) {
        SCOPED_TRACE(name);
        messages.shown.clear();
        port.writes.clear();
        const QString statusBefore = view.status[0];
        view.setButtonEnabled(Button::Connect, false);
        machine.startConnect("COM4", "COM4");
        port.fireTimer();
        port.fireTimer();
        bool delivered = false;
        messages.onShow = [&, ev = event] {
            if (!std::exchange(delivered, true))
                ev();
        };
        port.fireTimer();
        messages.onShow = nullptr;
        ASSERT_TRUE(delivered);

        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].text, "No instrument detected at the specified port");
        EXPECT_FALSE(link.connected);
        EXPECT_FALSE(link.portOpen);
        EXPECT_FALSE(port.opened);
        EXPECT_EQ(link.task, Task::Idle);
        EXPECT_EQ(port.letters(), "HHH");
        EXPECT_EQ(button(Button::Connect).caption, "CONN");
        EXPECT_FALSE(button(Button::Connect).lamp);
        EXPECT_TRUE(button(Button::Connect).enabled);
        EXPECT_FALSE(button(Button::Start).enabled);
        EXPECT_FALSE(button(Button::File).enabled);
        EXPECT_EQ(view.status[0], statusBefore);   // the link was never heard
        EXPECT_EQ(view.status[1], "");

        // The user tries again and the gauge answers this time.
        view.setButtonEnabled(Button::Connect, false);
        machine.startConnect("COM4", "COM4");
        port.deliver(frameText('H'));
        EXPECT_TRUE(link.connected);
        EXPECT_TRUE(button(Button::Connect).lamp);
        EXPECT_TRUE(button(Button::Connect).enabled);
        EXPECT_EQ(view.status[0], "  COM4 Connected!");
        // Back to not connected for the next event.
        machine.startDisconnect();
        port.deliver(frameText('B'));
        ASSERT_FALSE(link.connected);
    }
}

TEST_F(LinkMachineTest, aPortThatCannotBeOpenedSaysWhyAndGivesCONNBack)
{
    port.failOpen = true;
    view.setButtonEnabled(Button::Connect, false);
    machine.startConnect("ttyUSB0", "/dev/ttyUSB0");
    EXPECT_FALSE(view.noticeShown);
    EXPECT_TRUE(button(Button::Connect).enabled);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_TRUE(messages.shown[0].text.contains("ttyUSB0"));
    EXPECT_TRUE(messages.shown[0].text.contains("Permission denied"));
    EXPECT_EQ(link.task, Task::Idle);
    EXPECT_TRUE(port.writes.empty());
}

TEST_F(LinkMachineTest, timeoutsDuringADownloadSendNAndTheThirdEndsSilently)
{
    connect();
    files[2].count = 7;
    machine.onFileClicked();
    EXPECT_EQ(files[2].count, 0);   // emptied before F goes out
    EXPECT_EQ(view.status[1], "  Downloading The measurement data file...");
    EXPECT_TRUE(button(Button::File).lamp);
    EXPECT_FALSE(button(Button::Save).enabled);
    port.deliver(frameText('D', {0x7b, 0x00}, 0));
    port.fireTimer();
    port.fireTimer();
    port.fireTimer();
    EXPECT_EQ(port.letters(), "FYNN");
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(link.task, Task::Idle);
    EXPECT_FALSE(button(Button::File).lamp);
    for (Button b : {Button::File, Button::Save, Button::Load, Button::Limit, Button::Start})
        EXPECT_TRUE(button(b).enabled);
    EXPECT_EQ(files[1].count, 1);   // what arrived is kept
    EXPECT_FALSE(view.filesButtonShown);
}

TEST_F(LinkMachineTest, aDownloadAcknowledgesEachFrameAndEndsOnZ)
{
    connect();
    machine.onFileClicked();
    port.deliver(frameText('D', {0x7b, 0x00, 0xc8, 0x01}, 2));
    port.fireTimer();   // one lost reply, answered with N
    port.deliver(frameText('D', {0x01, 0x00}, 2));
    EXPECT_EQ(link.retries, 0);
    port.fireTimer();   // no repeat of it follows: the next frame is asked for
    port.deliver(frameText('Z'));
    EXPECT_EQ(port.letters(), "FYNY");
    EXPECT_EQ(files[3].count, 3);
    EXPECT_TRUE(view.filesButtonShown);
    EXPECT_EQ(link.task, Task::Idle);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].caption, "File Download");
    EXPECT_EQ(messages.shown[0].icon, MsgIcon::Information);
}

TEST_F(LinkMachineTest, startAndStopAMeasurement)
{
    connect();
    machine.onStartClicked();
    EXPECT_EQ(port.letters(), "W");
    EXPECT_TRUE(button(Button::Start).lamp);
    EXPECT_FALSE(port.timerArmed());
    EXPECT_EQ(view.group->source, 1);
    EXPECT_EQ(button(Button::Start).caption, "STOP");
    EXPECT_EQ(button(Button::Start).hint, "Stop measurement");
    EXPECT_EQ(view.status[1], "  Receiving measurement data...");
    for (Button b : {Button::Save, Button::Load, Button::Limit, Button::File})
        EXPECT_FALSE(button(b).enabled);

    port.deliver(frameText('D', {0xd2, 0x04}));
    port.deliver(frameText('D', {0xff, 0xff}));
    EXPECT_EQ(view.group->count, 2);
    EXPECT_FLOAT_EQ(view.group->readings[1], 123.4f);
    EXPECT_FLOAT_EQ(view.group->readings[2], 6553.5f);

    machine.onStartClicked();
    EXPECT_EQ(port.letters(), "WZ");
    EXPECT_FALSE(button(Button::Start).lamp);
    EXPECT_FALSE(port.timerArmed());
    EXPECT_EQ(link.task, Task::Idle);
    EXPECT_EQ(button(Button::Start).caption, "START");
    EXPECT_EQ(button(Button::Start).hint, "START MEASUREMENT");
    EXPECT_TRUE(button(Button::Print).enabled);
    EXPECT_EQ(view.status[1], "");
}

TEST_F(LinkMachineTest, aMeasurementWithoutReadingsLeavesPrintAlone)
{
    startMeasuring();
    machine.onStartClicked();
    EXPECT_FALSE(button(Button::Print).enabled);
}

TEST_F(LinkMachineTest, errorsAndStrayFramesDuringAMeasurementChangeNothing)
{
    startMeasuring();
    for (const std::string& text : {std::string("0b00Dd20426"), frameText('H'), frameText('B'),
                                    frameText('D', {0x05}), frameText('D'), frameText('Q')})
        port.deliver(text);
    port.fireTimer();
    EXPECT_EQ(link.task, Task::Measure);
    EXPECT_EQ(link.retries, 0);
    EXPECT_EQ(view.group->count, 0);
    EXPECT_TRUE(port.writes.size() == 1 && port.letters() == "W");
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(LinkMachineTest, aZFromTheGaugeEndsTheMeasurementLikeStopWithoutSendingZ)
{
    startMeasuring();
    port.deliver(frameText('D', {0x10, 0x00}));
    port.deliver(frameText('Z'));
    EXPECT_EQ(port.letters(), "W");
    EXPECT_EQ(link.task, Task::Idle);
    EXPECT_EQ(button(Button::Start).caption, "START");
    EXPECT_FALSE(button(Button::Start).lamp);
    EXPECT_TRUE(button(Button::Print).enabled);
    // The next measurement lights the lamp again, whatever the gauge did before.
    machine.onStartClicked();
    EXPECT_EQ(button(Button::Start).caption, "STOP");
    EXPECT_TRUE(button(Button::Start).lamp);
}

TEST_F(LinkMachineTest, aBFromTheGaugeWhileIdleEndsTheLink)
{
    connect();
    port.deliver(frameText('B'));
    EXPECT_FALSE(link.connected);
    EXPECT_FALSE(port.opened);
    EXPECT_EQ(view.status[0], "not connected");
    EXPECT_EQ(button(Button::Connect).caption, "CONN");
    EXPECT_FALSE(button(Button::Start).enabled);
    EXPECT_TRUE(port.writes.empty());
}

TEST_F(LinkMachineTest, aDWhileIdleIsIgnored)
{
    connect();
    port.deliver(frameText('D', {0xd2, 0x04}));
    EXPECT_EQ(view.group->count, 0);
    EXPECT_TRUE(port.writes.empty());
    EXPECT_TRUE(link.connected);
}

TEST_F(LinkMachineTest, disconnectDuringAMeasurementUndoesItWhenBArrives)
{
    startMeasuring();
    view.setButtonEnabled(Button::Connect, false);
    machine.startDisconnect();
    EXPECT_EQ(view.status[1], "Disconnecting...");
    EXPECT_FALSE(button(Button::Connect).lamp);
    EXPECT_TRUE(button(Button::Start).lamp);   // still reads STOP until the link has ended
    EXPECT_EQ(link.task, Task::Disconnect);
    EXPECT_TRUE(port.timerArmed());
    port.deliver(frameText('B'));
    EXPECT_EQ(port.letters(), "WB");
    EXPECT_FALSE(port.opened);
    EXPECT_EQ(button(Button::Start).caption, "START");
    EXPECT_FALSE(button(Button::Start).lamp);
    EXPECT_TRUE(button(Button::Connect).enabled);
    EXPECT_EQ(view.status[0], "not connected");
}

TEST_F(LinkMachineTest, anUnansweredDisconnectClosesThePortSilently)
{
    connect();
    machine.startDisconnect();
    port.fireTimer();
    port.fireTimer();
    port.fireTimer();
    EXPECT_EQ(port.letters(), "BBB");
    EXPECT_FALSE(link.connected);
    EXPECT_FALSE(port.opened);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(LinkMachineTest, sendCommandRules)
{
    connect();
    machine.sendCommand('N');
    machine.sendCommand('Y');
    EXPECT_TRUE(port.writes.empty());
    machine.sendCommand('Q');
    EXPECT_TRUE(port.writes.empty());
    EXPECT_EQ(link.task, Task::Idle);
}

TEST_F(LinkMachineTest, aClosedPortGivesTheCommErrorAndTheTaskBack)
{
    machine.sendCommand('F');
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].caption, "Comm Error");
    EXPECT_EQ(messages.shown[0].text, "Comm port Error.\r\nPlease reset it.");
    EXPECT_EQ(messages.shown[0].icon, MsgIcon::Error);
    EXPECT_EQ(link.task, Task::Idle);
}

TEST_F(LinkMachineTest, aFullTransmitBufferRemembersTheFrameForTheRetry)
{
    port.freeBytes = 4;
    machine.startConnect("COM1", "COM1");
    EXPECT_TRUE(port.writes.empty());
    EXPECT_EQ(link.lastFrameLength, 10);
    EXPECT_EQ(std::string(link.lastFrame.begin(), link.lastFrame.begin() + 10), ":0700H4f\r\n");
    EXPECT_TRUE(port.timerArmed());
    port.freeBytes = 4096;
    port.fireTimer();
    EXPECT_EQ(port.letters(), "H");
}

TEST_F(LinkMachineTest, aBusyLinkRefusesANewTask)
{
    connect();
    machine.onFileClicked();
    port.writes.clear();
    machine.onFileClicked();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "Last Comm task does not over.\r\nPlease waiting.");
    EXPECT_TRUE(port.writes.empty());
    machine.onStartClicked();   // START does nothing during a download
    EXPECT_TRUE(port.writes.empty());
}

TEST_F(LinkMachineTest, closingTheWindowWhileConnectedWritesBAndCloses)
{
    connect();
    machine.closeLink();
    EXPECT_EQ(port.letters(), "B");
    EXPECT_EQ(port.flushedMs, 250);
    EXPECT_FALSE(port.opened);
}

TEST_F(LinkMachineTest, closingTheWindowWhileNotConnectedSendsNothing)
{
    machine.closeLink();
    EXPECT_TRUE(port.writes.empty());
    EXPECT_EQ(port.closeCount, 0);
}

TEST_F(LinkMachineTest, aLostPortEndsTheLinkAndKeepsTheReadings)
{
    startMeasuring();
    port.deliver(frameText('D', {0x10, 0x00}));
    port.opened = false;
    port.listener->onPortLost("No such device");
    EXPECT_FALSE(link.connected);
    EXPECT_FALSE(link.portOpen);
    EXPECT_EQ(link.task, Task::Idle);
    EXPECT_EQ(view.group->count, 1);
    EXPECT_EQ(view.status[0], "not connected");
    ASSERT_EQ(messages.shown.size(), 1u);
    const QString& text = messages.shown[0].text;
    EXPECT_TRUE(text.contains("COM4"));
    EXPECT_TRUE(text.contains("was lost"));
    EXPECT_TRUE(text.contains("unplugged"));
    EXPECT_TRUE(text.contains("The readings received so far are kept."));
    EXPECT_FALSE(text.contains("No such device"));   // the system's words stay in the link log
}

} // namespace

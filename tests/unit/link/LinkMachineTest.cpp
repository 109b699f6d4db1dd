/*
 * Drives LinkMachine against a fake port, reply timer and listener, and checks what it writes,
 * which phases and failures it reports and what it stores. A test feeds the machine through its
 * start calls, port.deliver for arriving text, timer.fire for reply time-outs and the port
 * listener's onPortLost; port.letters() lists the command letters written. The parameterised
 * endings at the bottom trace how each task finishes as a sequence of reported phases.
 */
#include "FakeComPort.h"
#include "FakeLinkListener.h"
#include "FakeReplyTimer.h"
#include "Frames.h"
#include "link/LinkMachine.h"
#include <functional>
#include <gtest/gtest.h>
#include <utility>

using namespace quorvel;
using namespace quorvel::test;
using Kind = LinkFailure::Kind;
using Phases = std::vector<LinkPhase>;
using Kinds = std::vector<Kind>;

namespace {

// The fixture owns everything the machine works on; machine is declared last so the objects it is
// handed are constructed before it.
class LinkMachineTest : public ::testing::Test {
public:
    LinkState link;
    StoredFiles files;
    FakeComPort port;
    FakeReplyTimer timer;
    FakeLinkListener events;
    LinkMachine machine{link, files, port, timer, events};

    // The H answer must leave the link Idle; writes are cleared so tests see only what they cause.
    void connect()
    {
        machine.startConnect("COM4", "COM4");
        port.deliver(packetText('H'));
        ASSERT_EQ(machine.phase(), LinkPhase::Idle);
        port.writes.clear();
    }
    void startMeasuring()
    {
        connect();
        machine.startOrStopMeasurement();
        ASSERT_EQ(machine.phase(), LinkPhase::Measuring);
    }
    void timeouts(int n)
    {
        // Each fire counts as one reply time-out.
        for (int i = 0; i < n; ++i)
            timer.fire();
    }
};

TEST_F(LinkMachineTest, connectAnsweredAtOnce)
{
    machine.startConnect("COM4", "COM4");
    EXPECT_EQ(events.phase, LinkPhase::Connecting);
    EXPECT_EQ(port.letters(), "H");
    EXPECT_TRUE(timer.armed);
    // Each request sent arms the reply timer for 5005 ms.
    EXPECT_EQ(timer.duration, std::chrono::milliseconds(5005));

    // The answer disarms the timer and brings the phase to Idle with no retry counted.
    port.deliver(packetText('H'));
    EXPECT_FALSE(timer.armed);
    EXPECT_TRUE(link.connected);
    EXPECT_EQ(events.phases, (Phases{LinkPhase::Connecting, LinkPhase::Idle}));
    EXPECT_EQ(events.retries, 0);
    EXPECT_TRUE(events.failures.empty());
}

TEST_F(LinkMachineTest, connectAnsweredAfterTheFirstTimeout)
{
    machine.startConnect("COM4", "COM4");
    // A time-out resends H and counts one retry.
    timer.fire();
    EXPECT_EQ(port.letters(), "HH");
    EXPECT_EQ(events.retries, 1);
    EXPECT_TRUE(timer.armed);
    port.deliver(packetText('H'));
    EXPECT_EQ(events.phases, (Phases{LinkPhase::Connecting, LinkPhase::Idle}));
}

// Every answer gives the next exchange its two retries afresh.
TEST_F(LinkMachineTest, retriesStartAfreshAfterEachAnswer)
{
    machine.startConnect("COM4", "COM4");
    // Two time-outs use up both retries of the connect, yet the H that follows still connects.
    timeouts(2);
    port.deliver(packetText('H'));
    ASSERT_EQ(machine.phase(), LinkPhase::Idle);
    port.writes.clear();

    machine.startDownload();
    timeouts(2);                                     // F unanswered twice: N, N
    port.deliver(packetText('D', {0x10, 0x00}));     // the frame at last
    timeouts(1);                                     // no repeats of it: Y
    timeouts(2);                                     // Y unanswered twice: N, N
    EXPECT_EQ(port.letters(), "FNNYNN");
    EXPECT_EQ(machine.phase(), LinkPhase::Downloading);
    // One more time-out after the two Ns gives up: the spent retries before the frame did not
    // carry over.
    timeouts(1);
    EXPECT_EQ(machine.phase(), LinkPhase::Idle);
    EXPECT_EQ(events.failureKinds(), Kinds{Kind::DownloadGivenUp});
    EXPECT_EQ(files[1].count, 1);   // what arrived is kept
}

TEST_F(LinkMachineTest, connectNeverAnsweredGivesUpAfterThreeTries)
{
    machine.startConnect("COM4", "COM4");
    // By the time the failure is heard of, the link has ended: nothing can answer into it.
    bool endedFirst = false;
    // The callback records the state at the moment the failure is reported.
    events.onFailed = [&] { endedFirst = !port.opened && !link.portOpen && events.phase == LinkPhase::Closed; };
    timeouts(2);
    EXPECT_TRUE(events.failures.empty());
    timeouts(1);
    EXPECT_EQ(port.letters(), "HHH");
    EXPECT_EQ(events.failureKinds(), Kinds{Kind::NoInstrument});
    EXPECT_EQ(events.failures[0].port, "COM4");
    EXPECT_TRUE(endedFirst);
    EXPECT_EQ(events.phases, (Phases{LinkPhase::Connecting, LinkPhase::Closed}));
    EXPECT_FALSE(timer.armed);
}

// Whatever reaches the machine once the give-up is reported, the link stays
// given up, and the next connect works.
TEST_F(LinkMachineTest, aGivenUpConnectHearsNothingAfterward)
{
    // Each arrival is injected from inside the failure callback, the first point at which the
    // machine has given up.
    const std::pair<const char*, std::function<void()>> arrivals[] = {
        {"late H", [this] { port.deliver(packetText('H')); }},
        {"H twice", [this] { port.deliver(packetText('H')); port.deliver(packetText('H')); }},
        {"B", [this] { port.deliver(packetText('B')); }},
        {"D and Z", [this] { port.deliver(packetText('D', {1, 0})); port.deliver(packetText('Z')); }},
        {"junk", [this] { port.deliver("zz"); }},
        {"reply timer", [this] { machine.onReplyTimeout(); }},
        {"port lost", [this] { port.listener->onPortLost("Input/output error"); }},
    };
    for (const auto& [name, arrival] : arrivals) {
        SCOPED_TRACE(name);
        events = FakeLinkListener{};
        port.writes.clear();
        machine.startConnect("COM4", "COM4");
        timeouts(2);
        bool delivered = false;
        // std::exchange lets the arrival run once even if it causes onFailed to be called again.
        events.onFailed = [&, ev = arrival] {
            if (!std::exchange(delivered, true))
                ev();
        };
        timeouts(1);
        // Cleared so the callback, which refers to this iteration's locals, cannot run after the
        // loop moves on.
        events.onFailed = nullptr;
        ASSERT_TRUE(delivered);

        EXPECT_EQ(events.failureKinds(), Kinds{Kind::NoInstrument});
        EXPECT_EQ(events.phases, (Phases{LinkPhase::Connecting, LinkPhase::Closed}));
        EXPECT_FALSE(link.connected);
        EXPECT_FALSE(port.opened);
        EXPECT_EQ(port.letters(), "HHH");
        EXPECT_TRUE(events.readings.empty());

        // The user tries again and the gauge answers this time.
        machine.startConnect("COM4", "COM4");
        // The same machine must connect again, and a B answer closes it for the next iteration.
        port.deliver(packetText('H'));
        EXPECT_EQ(machine.phase(), LinkPhase::Idle);
        machine.startDisconnect();
        port.deliver(packetText('B'));
        ASSERT_EQ(machine.phase(), LinkPhase::Closed);
    }
}

TEST_F(LinkMachineTest, aPortThatCannotBeOpenedSaysWhy)
{
    port.failOpen = true;
    // The display name and system path differ here; the failure names the display name and carries
    // the system's reason.
    machine.startConnect("ttyUSB0", "/dev/ttyUSB0");
    EXPECT_TRUE(events.phases.empty());   // never connecting: no notice to show
    ASSERT_EQ(events.failureKinds(), Kinds{Kind::PortOpenFailed});
    EXPECT_EQ(events.failures[0].port, "ttyUSB0");
    EXPECT_EQ(events.failures[0].reason, "Permission denied");
    EXPECT_TRUE(port.writes.empty());
    EXPECT_FALSE(timer.armed);
}

TEST_F(LinkMachineTest, timeoutsDuringADownloadSendNAndTheThirdEndsSilently)
{
    connect();
    // A stale count in another slot shows that every slot is emptied, not just the first.
    files[2].count = 7;
    machine.startDownload();
    EXPECT_EQ(files[2].count, 0);   // emptied before F goes out
    EXPECT_EQ(machine.phase(), LinkPhase::Downloading);
    // Address 0 stores into slot 1.
    port.deliver(packetText('D', {0x7b, 0x00}, 0));
    timeouts(3);
    EXPECT_EQ(port.letters(), "FYNN");
    EXPECT_EQ(machine.phase(), LinkPhase::Idle);
    EXPECT_EQ(events.failureKinds(), Kinds{Kind::DownloadGivenUp});
    // A given-up download is not reported as finished, though its readings remain.
    EXPECT_EQ(events.downloads, 0);
    EXPECT_EQ(files[1].count, 1);   // what arrived is kept
}

TEST_F(LinkMachineTest, aDownloadAcknowledgesEachFrameAndEndsOnZ)
{
    connect();
    machine.startDownload();
    port.deliver(packetText('D', {0x7b, 0x00, 0xc8, 0x01}, 2));
    timer.fire();   // one lost reply, answered with N
    port.deliver(packetText('D', {0x01, 0x00}, 2));
    timer.fire();   // no repeat of it follows: the next frame is asked for
    port.deliver(packetText('Z'));
    EXPECT_EQ(port.letters(), "FYNY");
    // Address 2 lands in slot 3: two readings from the first frame and one from the second.
    EXPECT_EQ(files[3].count, 3);
    EXPECT_EQ(machine.phase(), LinkPhase::Idle);
    EXPECT_EQ(events.downloads, 1);
    EXPECT_TRUE(events.notes.isEmpty());
    EXPECT_TRUE(events.failures.empty());
    // The phase is back to idle before the download is reported finished.
    EXPECT_EQ(events.log.mid(events.log.size() - 2), QStringList({"phase idle", "download finished"}));
}

TEST_F(LinkMachineTest, startAndStopAMeasurement)
{
    connect();
    machine.startOrStopMeasurement();
    EXPECT_EQ(port.letters(), "W");
    // Readings arrive unasked while measuring, so no reply timer runs.
    EXPECT_FALSE(timer.armed);
    EXPECT_EQ(machine.phase(), LinkPhase::Measuring);

    port.deliver(packetText('D', {0xd2, 0x04}));
    port.deliver(packetText('D', {0xff, 0xff}));
    EXPECT_EQ(events.readings, (std::vector<float>{123.4f, 6553.5f}));

    machine.startOrStopMeasurement();
    EXPECT_EQ(port.letters(), "WZ");
    EXPECT_FALSE(timer.armed);
    EXPECT_EQ(events.phases, (Phases{LinkPhase::Connecting, LinkPhase::Idle, LinkPhase::Measuring, LinkPhase::Idle}));
}

TEST_F(LinkMachineTest, errorsAndStrayFramesDuringAMeasurementChangeNothing)
{
    startMeasuring();
    // A bad checksum, H, B, a one-byte D, an empty D and an unknown letter are all dropped while
    // measuring.
    for (const std::string& text : {std::string("0b00Dd20426"), packetText('H'), packetText('B'),
                                    packetText('D', {0x05}), packetText('D'), packetText('Q')})
        port.deliver(text);
    // A stray time-out neither retries nor ends the measurement.
    machine.onReplyTimeout();
    EXPECT_EQ(machine.phase(), LinkPhase::Measuring);
    EXPECT_EQ(events.retries, 0);
    EXPECT_TRUE(events.readings.empty());
    EXPECT_EQ(port.letters(), "W");
    EXPECT_EQ(port.writes.size(), 1u);
    EXPECT_TRUE(events.failures.empty());
}

TEST_F(LinkMachineTest, aZFromTheGaugeEndsTheMeasurementLikeStopWithoutSendingZ)
{
    startMeasuring();
    port.deliver(packetText('D', {0x10, 0x00}));
    port.deliver(packetText('Z'));
    EXPECT_EQ(port.letters(), "W");
    EXPECT_EQ(machine.phase(), LinkPhase::Idle);
    EXPECT_EQ(events.readings.size(), 1u);
    // After the gauge's Z, the next press starts again with W.
    machine.startOrStopMeasurement();
    EXPECT_EQ(machine.phase(), LinkPhase::Measuring);
    EXPECT_EQ(port.letters(), "WW");
}

TEST_F(LinkMachineTest, aBFromTheGaugeWhileIdleEndsTheLink)
{
    connect();
    port.deliver(packetText('B'));
    EXPECT_FALSE(link.connected);
    EXPECT_FALSE(port.opened);
    EXPECT_EQ(machine.phase(), LinkPhase::Closed);
    // The machine does not answer the gauge's B.
    EXPECT_TRUE(port.writes.empty());
    EXPECT_TRUE(events.failures.empty());
}

TEST_F(LinkMachineTest, aDWhileIdleIsIgnored)
{
    connect();
    port.deliver(packetText('D', {0xd2, 0x04}));
    EXPECT_TRUE(events.readings.empty());
    EXPECT_TRUE(port.writes.empty());
    EXPECT_EQ(machine.phase(), LinkPhase::Idle);
}

TEST_F(LinkMachineTest, anUnansweredDisconnectClosesThePortSilently)
{
    connect();
    machine.startDisconnect();
    EXPECT_EQ(machine.phase(), LinkPhase::Disconnecting);
    timeouts(3);
    EXPECT_EQ(port.letters(), "BBB");
    EXPECT_FALSE(port.opened);
    EXPECT_EQ(machine.phase(), LinkPhase::Closed);
    EXPECT_TRUE(events.failures.empty());
}

TEST_F(LinkMachineTest, sendCommandRules)
{
    connect();
    // N and Y are not sent while idle, and Q is no command, so nothing is written.
    machine.sendCommand('N');
    machine.sendCommand('Y');
    EXPECT_TRUE(port.writes.empty());
    machine.sendCommand('Q');
    EXPECT_TRUE(port.writes.empty());
    EXPECT_EQ(machine.phase(), LinkPhase::Idle);
}

TEST_F(LinkMachineTest, aClosedPortGivesThePortErrorAndTheTaskBack)
{
    // Without a connect the port is closed, so F fails with PortError and the task is handed back
    // as Idle.
    machine.sendCommand('F');
    EXPECT_EQ(events.failureKinds(), Kinds{Kind::PortError});
    EXPECT_EQ(link.task, Task::Idle);
    EXPECT_FALSE(timer.armed);
}

TEST_F(LinkMachineTest, aFullTransmitBufferRemembersTheFrameForTheRetry)
{
    // Four free bytes cannot hold the ten-character H frame, so nothing is written, yet the timer
    // still runs.
    port.freeBytes = 4;
    machine.startConnect("COM1", "COM1");
    EXPECT_TRUE(port.writes.empty());
    EXPECT_TRUE(timer.armed);
    port.freeBytes = 4096;
    timer.fire();
    // The retry sends the remembered frame, once.
    ASSERT_EQ(port.writes.size(), 1u);
    EXPECT_EQ(port.writes[0], ":0700H4f\r\n");
}

TEST_F(LinkMachineTest, aBusyLinkRefusesANewTask)
{
    connect();
    machine.startDownload();
    port.writes.clear();
    machine.startDownload();
    // A second start while downloading is refused as Busy.
    EXPECT_EQ(events.failureKinds(), Kinds{Kind::Busy});
    EXPECT_TRUE(port.writes.empty());
    machine.startOrStopMeasurement();   // START does nothing during a download
    EXPECT_TRUE(port.writes.empty());
    EXPECT_EQ(machine.phase(), LinkPhase::Downloading);
}

TEST_F(LinkMachineTest, closingTheWindowWhileConnectedWritesBAndCloses)
{
    connect();
    machine.closeLink();
    EXPECT_EQ(port.letters(), "B");
    // The B is flushed for 250 ms before the port closes.
    EXPECT_EQ(port.flushedMs, 250);
    EXPECT_FALSE(port.opened);
    EXPECT_EQ(machine.phase(), LinkPhase::Closed);
}

TEST_F(LinkMachineTest, closingTheWindowWhileNotConnectedSendsNothing)
{
    machine.closeLink();
    EXPECT_TRUE(port.writes.empty());
    // A port never opened is not closed either.
    EXPECT_EQ(port.closeCount, 0);
    EXPECT_TRUE(events.phases.empty());
}

TEST_F(LinkMachineTest, aLostPortEndsTheLinkAndKeepsTheReadings)
{
    startMeasuring();
    port.deliver(packetText('D', {0x10, 0x00}));
    // The fake port is marked closed, as the system leaves it before reporting the loss.
    port.opened = false;
    port.listener->onPortLost("No such device");
    EXPECT_FALSE(link.connected);
    EXPECT_EQ(machine.phase(), LinkPhase::Closed);
    EXPECT_EQ(events.readings.size(), 1u);
    ASSERT_EQ(events.failureKinds(), Kinds{Kind::PortLost});
    EXPECT_EQ(events.failures[0].port, "COM4");
    EXPECT_EQ(events.failures[0].reason, "No such device");
    // The phase reaches Closed before the loss is reported.
    EXPECT_EQ(events.log.mid(events.log.size() - 2), QStringList({"phase closed", "failed port lost"}));
}

// ---- how each task ends, as phases -------------------------------------------

struct EndingCase {
    const char* name;
    std::function<void(LinkMachineTest&)> steps;   // after connecting
    Phases phases;                                 // reported after connecting
    Kinds failures;
};

class LinkEndings : public LinkMachineTest, public ::testing::WithParamInterface<EndingCase> {};

TEST_P(LinkEndings, reportEveryPhaseOnTheWay)
{
    connect();
    events.phases.clear();
    GetParam().steps(*this);
    EXPECT_EQ(events.phases, GetParam().phases);
    EXPECT_EQ(events.failureKinds(), GetParam().failures);
    // With no phase reported the machine must still be Idle; otherwise it ends in the last phase
    // listed.
    EXPECT_EQ(machine.phase(), GetParam().phases.empty() ? LinkPhase::Idle : GetParam().phases.back());
    // Connected exactly while the phase is not Closed.
    EXPECT_EQ(link.connected, machine.phase() != LinkPhase::Closed);
}

using P = LinkPhase;
// Each case starts from a connected, idle link; the connect's own phases are cleared beforehand.
const EndingCase kEndings[] = {
    {"DisconDuringADownload",
     [](LinkMachineTest& t) {
         t.machine.startDownload();
         t.machine.startDisconnect();
         t.port.deliver(packetText('B'));
     },
     {P::Downloading, P::Disconnecting, P::Closed},
     {}},
    {"DisconDuringADownloadUnanswered",
     [](LinkMachineTest& t) {
         t.machine.startDownload();
         t.port.deliver(packetText('D', {1, 0}));
         t.machine.startDisconnect();
         // Three unanswered Bs close the link without a failure, even with a frame stored
         // mid-download.
         t.timeouts(3);
     },
     {P::Downloading, P::Disconnecting, P::Closed},
     {}},
    {"PortLostDuringADownload",
     [](LinkMachineTest& t) {
         t.machine.startDownload();
         t.port.opened = false;
         t.port.listener->onPortLost("No such device");
     },
     {P::Downloading, P::Closed},
     {Kind::PortLost}},
    {"ReconnectAfterThePortWasLostDuringADownload",
     [](LinkMachineTest& t) {
         t.machine.startDownload();
         t.port.opened = false;
         t.port.listener->onPortLost("No such device");
         // A link lost mid-download can be connected again from Closed.
         t.machine.startConnect("COM4", "COM4");
         t.port.deliver(packetText('H'));
     },
     {P::Downloading, P::Closed, P::Connecting, P::Idle},
     {Kind::PortLost}},
    {"DisconDuringAMeasurement",
     [](LinkMachineTest& t) {
         t.machine.startOrStopMeasurement();
         t.machine.startDisconnect();
         t.port.deliver(packetText('B'));
     },
     {P::Measuring, P::Disconnecting, P::Closed},
     {}},
    {"GaugeEndsTheLinkWhileIdle", [](LinkMachineTest& t) { t.port.deliver(packetText('B')); }, {P::Closed}, {}},
    {"DisconWithThePortGone",
     [](LinkMachineTest& t) {
         t.port.opened = false;   // gone without a word from the system
         // startDisconnect on a port that shut unnoticed fails with PortError and closes the link.
         t.machine.startDisconnect();
     },
     {P::Closed},
     {Kind::PortError}},
    {"StartWithThePortGone",
     [](LinkMachineTest& t) {
         t.port.opened = false;
         // Starting a measurement on such a port reports PortError and changes no phase.
         t.machine.startOrStopMeasurement();
     },
     {},
     {Kind::PortError}},
};

INSTANTIATE_TEST_SUITE_P(Paths, LinkEndings, ::testing::ValuesIn(kEndings),
                         [](const ::testing::TestParamInfo<EndingCase>& info) { return std::string(info.param.name); });

} // namespace

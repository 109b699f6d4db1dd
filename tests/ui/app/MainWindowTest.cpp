/*
 * Drives the main window with a fake serial port, a reply timer fired by hand and a message sink
 * that records each box and can answer it, then checks captions, enabled buttons, lamps and status
 * texts after each click or gauge reply. Gauge replies arrive as packets built by packetText from
 * one letter such as H, B, D or Z, and port.letters() returns the command letters written so far,
 * so each test reads like a dialogue with the gauge. A modal dialog is handled by a whenModal
 * callback that must be registered before the click that opens it. Three tables become
 * parameterised tests: the lamps after a path, the command row after a download ends, and boxes
 * that may open only after the link's handler has returned.
 */
#include <QCoreApplication>
#include "app/MainWindow.h"

#include "FakeComPort.h"
#include "FakeMessages.h"
#include "FakeReplyTimer.h"
#include "Frames.h"
#include "WhenModal.h"
#include "link/ui/ConnectingNotice.h"
#include "platform/widgets/DotMatrixBanner.h"
#include "platform/widgets/StatusLight.h"
#include "platform/widgets/SwitchLedButton.h"

#include <QComboBox>
#include <QDir>
#include <QTemporaryDir>
#include <QTimer>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <functional>
#include <utility>
#include <vector>

using namespace quorvel;
using quorvel::test::whenModal;

namespace {

// Must run before the click that opens the port dialog, because that dialog's loop blocks the
// click. The callback chooses the row at index, which is 0 for COM1 and 1 for COM4 in the
// fixture's list, and then presses OK.
void pickPort(int index)
{
    whenModal([index](QWidget* w) {
        w->findChild<QComboBox*>(QStringLiteral("portBox"))->setCurrentIndex(index);
        QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("okButton")), Qt::LeftButton);
    });
}

// The fields are built in declaration order and window comes last, because it holds references to
// state, port, timer and messages and to a lister that reads ports.
struct MainWindowTest : ::testing::Test {
    QList<PortEntry> ports = {{QStringLiteral("COM1"), QStringLiteral("COM1")},
                              {QStringLiteral("COM4"), QStringLiteral("COM4")}};
    std::unique_ptr<RunState> state = std::make_unique<RunState>();
    test::FakeComPort port;
    test::FakeReplyTimer timer;
    test::FakeMessages messages;
    // The lister captures this and returns ports at each call, so the port dialog lists whatever
    // the vector holds when CONN is clicked.
    MainWindow window{*state, port, timer, messages, [this] { return ports; }};

    SwitchLedButton* button(Button b) { return window.button(b); }
    QToolButton* filesButton() { return window.findChild<QToolButton*>(QStringLiteral("filesButton")); }
    void click(Button b) { QTest::mouseClick(button(b), Qt::LeftButton); }
    // What the platform delivers for a double click: press, release, press, double click, release.
    void doubleClick(Button b)
    {
        // The full click followed by press, double click and release is what arrives for one
        // double click. A button that acted on both presses would toggle twice; the double-click
        // tests below check that it acts once.
        QTest::mouseClick(button(b), Qt::LeftButton);
        QTest::mousePress(button(b), Qt::LeftButton);
        QTest::mouseDClick(button(b), Qt::LeftButton);
        QTest::mouseRelease(button(b), Qt::LeftButton);
    }
    // Registers an Escape for the next modal dialog, which is how the tables cancel the port
    // dialog before clicking CONN.
    void cancelPortDialog()
    {
        whenModal([](QWidget* w) { QTest::keyClick(w->focusWidget(), Qt::Key_Escape); });
    }
    void timeouts(int n)
    {
        // Each fire() is one missed reply. Three in a row give up a connect, a disconnect or a
        // download in the tables below, while two leave the attempt still running.
        for (int i = 0; i < n; ++i)
            timer.fire();
    }

    void connectOnCom4()
    {
        // COM4 is chosen, CONN writes H, and the gauge's H packet completes the link, so START and
        // FILE become usable.
        pickPort(1);
        click(Button::Connect);
        port.deliver(packetText('H'));
    }
    // Which buttons are enabled, as "SAVE LOAD ..." in the row's order.
    std::string enabledButtons()
    {
        // The buttons' own captions are collected, so the same slot reads CONN or DISCON, START or
        // STOP, depending on the phase. For example, a fresh window gives "SAVE LOAD LIMIT CLEAR
        // CONN".
        QStringList on;
        for (Button b : {Button::Save, Button::Load, Button::Print, Button::Limit, Button::Clear, Button::Connect,
                         Button::Start, Button::File})
            if (button(b)->isEnabled())
                on << button(b)->text();
        return on.join(QLatin1Char(' ')).toStdString();
    }
};

TEST_F(MainWindowTest, startsWithCaptionBannerStatusAndButtonsOfAFreshRun)
{
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Quorvel  For Coating Thickness Gauge "));
    EXPECT_EQ(window.findChild<DotMatrixBanner*>(QStringLiteral("banner"))->text(),
              QStringLiteral("Welcome to use Quorvel  "));
    EXPECT_EQ(window.statusText(0), QStringLiteral("No connect to instrument"));
    EXPECT_EQ(window.statusText(1), QString());
    // PRINT, START and FILE begin disabled: START and FILE need a link, and PRINT needs readings.
    EXPECT_EQ(enabledButtons(), "SAVE LOAD LIMIT CLEAR CONN");
    EXPECT_FALSE(filesButton()->isVisibleTo(&window));
    for (SwitchLedButton* b : window.findChildren<SwitchLedButton*>())
        EXPECT_FALSE(b->isActive()) << b->objectName().toStdString();
    for (const char* lamp : {"receiveLight", "transmitLight"})
        EXPECT_FALSE(window.findChild<StatusLight*>(QLatin1String(lamp))->isLit()) << lamp;
    EXPECT_EQ(state->currentGroup.count(), 0);
    EXPECT_EQ(state->currentGroup.probeType(), 1);
    EXPECT_FALSE(state->limits.markingOn);
    // A fresh run starts with marking off and 3000 as the upper limit.
    EXPECT_EQ(state->limits.upper, 3000.0f);
    EXPECT_FALSE(window.connectingNotice()->isVisible());
}

TEST_F(MainWindowTest, controlsSitAtTheirFixedPlaces)
{
    EXPECT_EQ(window.size(), QSize(800, 514));
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    // The window has no minimise or maximise button, and its minimum equals its maximum, so the
    // geometry checked below cannot change.
    EXPECT_FALSE(window.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    const std::pair<const char*, QRect> places[] = {
        {"clockDisplay", {24, 17, 241, 32}},          {"banner", {265, 17, 282, 32}},
        {"chartPanel", {10, 64, 543, 329}},  {"columnPanel", {568, 10, 225, 447}},
        {"saveCommandButton", {18, 408, 55, 28}},           {"connectCommandButton", {322, 408, 57, 28}},
        {"fileCommandButton", {443, 408, 55, 28}},      {"filesButton", {505, 409, 50, 26}},
        {"StatusBar", {0, 493, 800, 21}},
    };
    // findChild is searched by object name, so a renamed widget fails here at the ASSERT and not
    // on a null dereference.
    for (const auto& [name, rect] : places) {
        QWidget* w = window.findChild<QWidget*>(QLatin1String(name));
        ASSERT_NE(w, nullptr) << name;
        EXPECT_EQ(w->geometry(), rect) << name;
    }
    auto* mininum = window.findChild<QLabel*>(QStringLiteral("minimumCaption"));
    EXPECT_EQ(mininum->text(), QStringLiteral("Mininum:"));
    EXPECT_EQ(mininum->pos(), QPoint(490, 467));
    EXPECT_EQ(button(Button::Load)->hint(), QStringLiteral("Loat Data From the Database"));
}

TEST_F(MainWindowTest, captionAndBannerFollowTheHiddenLabels)
{
    // The window is built with the labels' captions; other captions give other texts.
    auto* companyLabel = window.findChild<QLabel*>(QStringLiteral("companyLabel"));
    auto* productLabel = window.findChild<QLabel*>(QStringLiteral("productLabel"));
    EXPECT_FALSE(companyLabel->isVisibleTo(&window));
    EXPECT_FALSE(productLabel->isVisibleTo(&window));
    EXPECT_EQ(companyLabel->text(), QStringLiteral(" "));
    EXPECT_EQ(productLabel->text(), QStringLiteral("For Coating Thickness Gauge "));
}

TEST_F(MainWindowTest, connCancelledLeavesEverythingAsBeforeWithConnEnabledAndDark)
{
    // Escape cancels the port dialog, so CONN must neither open the port nor write a byte, and the
    // status text stays as it was.
    whenModal([](QWidget* w) { QTest::keyClick(w->focusWidget(), Qt::Key_Escape); });
    click(Button::Connect);
    EXPECT_EQ(enabledButtons(), "SAVE LOAD LIMIT CLEAR CONN");
    EXPECT_FALSE(button(Button::Connect)->isActive());
    EXPECT_EQ(port.openCount, 0);
    EXPECT_TRUE(port.writes.empty());
    EXPECT_EQ(window.statusText(0), QStringLiteral("No connect to instrument"));
}

TEST_F(MainWindowTest, connectingShowsTheNoticeAndSendsH)
{
    pickPort(1);
    click(Button::Connect);
    EXPECT_EQ(port.openedDevice, QStringLiteral("COM4"));
    EXPECT_EQ(port.letters(), "H");
    // Once H is written, the reply timer runs until the gauge answers. timeouts() fires this
    // timer.
    EXPECT_TRUE(timer.armed);
    EXPECT_TRUE(window.connectingNotice()->isVisible());
    // CONN stays disabled while the attempt runs, so a second click cannot open another dialog.
    // ConnWhileConnecting below covers the lamps in this state.
    EXPECT_FALSE(button(Button::Connect)->isEnabled());
}

// What the port dialog lists when CONN opens it; whileOpen runs first, the
// dialog is then cancelled.
QStringList offeredPorts(MainWindow& window, const std::function<void()>& whileOpen = {})
{
    // The callback runs inside the dialog's loop, so it can read the combo box. It then presses
    // Escape, so the port list is read without opening anything. whileOpen runs first, so anything
    // it adds must already be listed.
    QStringList offered;
    whenModal([&offered, whileOpen](QWidget* w) {
        if (whileOpen)
            whileOpen();
        auto* box = w->findChild<QComboBox*>(QStringLiteral("portBox"));
        for (int i = 0; i < box->count(); ++i)
            offered << box->itemText(i);
        QTest::keyClick(w->focusWidget(), Qt::Key_Escape);
    });
    QTest::mouseClick(window.button(Button::Connect), Qt::LeftButton);
    return offered;
}

struct LaterStartCase {
    const char* what;
    // Each inner list holds the devices passed by one later start, in the order given.
    std::vector<QStringList> starts;   // the --port devices of each later start
    QStringList offered;
};

TEST_F(MainWindowTest, theDevicesOfLaterStartsAreOfferedFirstInThePortDialog)
{
    // Taken together, the rows show the rules: the /dev/ prefix is dropped; the latest start comes
    // first; a device given twice appears once; and a port already listed moves to the top instead
    // of being repeated.
    const LaterStartCase cases[] = {
        {"none", {{}}, {"COM1", "COM4"}},
        {"one pseudo-terminal", {{"/dev/pts/3"}}, {"pts/3", "COM1", "COM4"}},
        {"a port already offered moves up", {{"COM4"}}, {"COM4", "COM1"}},
        {"two starts, the latest first", {{"/dev/pts/3"}, {"/dev/ttyUSB1"}}, {"ttyUSB1", "pts/3", "COM1", "COM4"}},
        {"the same device twice", {{"/dev/pts/3", "/dev/pts/3"}, {"/dev/pts/3"}}, {"pts/3", "COM1", "COM4"}},
    };
    for (const LaterStartCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case uses a fresh state, port and window, so starts from earlier cases do not carry
        // over. This window is built without a reply timer.
        RunState caseState;
        test::FakeComPort casePort;
        MainWindow later{caseState, casePort, messages, [this] { return ports; }};
        for (const QStringList& devices : c.starts)
            later.activateFromSecondStart(devices);
        EXPECT_EQ(offeredPorts(later), c.offered);
    }
}

TEST_F(MainWindowTest, aLaterStartWhileThePortDialogIsOpenAddsItsDeviceThere)
{
    // A later start that arrives while the dialog is open must update that open dialog, not just
    // the next one.
    const QStringList offered = offeredPorts(window, [this] { window.activateFromSecondStart({"/dev/pts/3"}); });
    EXPECT_EQ(offered, QStringList({"pts/3", "COM1", "COM4"}));
}

TEST_F(MainWindowTest, gaugeAnsweringHGivesTheConnectedWindow)
{
    connectOnCom4();
    EXPECT_FALSE(window.connectingNotice()->isVisible());
    EXPECT_EQ(button(Button::Connect)->text(), QStringLiteral("DISCON"));
    EXPECT_EQ(button(Button::Connect)->hint(), QStringLiteral("Disconnect "));
    EXPECT_TRUE(button(Button::Connect)->isActive());
    EXPECT_EQ(window.statusText(0), QStringLiteral("  COM4 Connected!"));
    // Once connected, every command is enabled except PRINT, which still waits for readings.
    EXPECT_EQ(enabledButtons(), "SAVE LOAD LIMIT CLEAR DISCON START FILE");
}

TEST_F(MainWindowTest, disconWritesBAndTheGaugesBEndsTheLink)
{
    connectOnCom4();
    click(Button::Connect);
    // DISCON writes B after the earlier H. The port stays open until the gauge answers with its
    // own B.
    EXPECT_EQ(port.letters(), "HB");
    EXPECT_EQ(window.statusText(1), QStringLiteral("Disconnecting..."));
    // The caption still reads DISCON while the link ends, but the lamp is already out. The lamp
    // check in expectLampsTellTheState encodes this rule.
    EXPECT_FALSE(button(Button::Connect)->isActive());   // the link is ending
    port.deliver(packetText('B'));
    EXPECT_FALSE(port.isOpen());
    EXPECT_EQ(button(Button::Connect)->text(), QStringLiteral("CONN"));
    EXPECT_EQ(window.statusText(0), QStringLiteral("not connected"));
    EXPECT_EQ(enabledButtons(), "SAVE LOAD LIMIT CLEAR CONN");
}

TEST_F(MainWindowTest, liveReadingsLandInTheCurrentGroup)
{
    connectOnCom4();
    click(Button::Start);
    EXPECT_EQ(button(Button::Start)->text(), QStringLiteral("STOP"));
    // One D packet adds exactly one reading to the current group.
    port.deliver(packetText('D', {0x7b, 0x00}));
    ASSERT_EQ(state->currentGroup.count(), 1);
    EXPECT_FLOAT_EQ(state->currentGroup.value(0), 12.3f);
    click(Button::Start);
    // START writes W and STOP writes Z. Together with the H of connecting, this gives HWZ.
    EXPECT_EQ(port.letters(), "HWZ");
    // Once the measurement has stopped and the group holds a reading, PRINT becomes usable.
    EXPECT_TRUE(button(Button::Print)->isEnabled());
}

TEST_F(MainWindowTest, closingWhileConnectedWritesBAndClosesThePort)
{
    connectOnCom4();
    window.show();
    window.close();
    // Closing the window sends B and closes the port at once, without waiting for the gauge's B.
    EXPECT_EQ(port.letters(), "HB");
    EXPECT_FALSE(port.isOpen());
}

TEST_F(MainWindowTest, closingWhileNotConnectedSendsNothing)
{
    window.show();
    window.close();
    EXPECT_TRUE(port.writes.empty());
    // With no link, closing neither writes nor calls close on the port.
    EXPECT_EQ(port.closeCount, 0);
}

TEST_F(MainWindowTest, portThatCannotBeOpenedIsReportedAndConnIsUsableAgain)
{
    // failOpen makes the next open fail. Index 0 is COM1, and the box must name it.
    port.failOpen = true;
    pickPort(0);
    click(Button::Connect);
    EXPECT_FALSE(window.connectingNotice()->isVisible());
    EXPECT_TRUE(button(Button::Connect)->isEnabled());
    QCoreApplication::processEvents();   // the box opens once the click has been handled
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_TRUE(messages.shown[0].text.contains(QStringLiteral("COM1")));
}

TEST_F(MainWindowTest, pickedFileBecomesTheGroupAndEnablesPrint)
{
    // The stored file's values are indexed from one: values[12] with count 12 becomes the twelfth
    // reading, at index 11 of the current group.
    state->storedFiles[2].count = 12;
    state->storedFiles[2].values[12] = 45.6f;
    window.showFilesButton();
    whenModal([](QWidget* w) {
        w->findChild<QComboBox*>(QStringLiteral("fileBox"))->setCurrentIndex(2);
        QTest::keyClick(w->focusWidget(), Qt::Key_Return);
    });
    // The picker is opened directly. The whenModal callback chooses file 2 and confirms with
    // Return.
    window.onPickFileClicked();
    EXPECT_EQ(state->currentGroup.count(), 12);
    EXPECT_EQ(state->currentGroup.value(11), 45.6f);
    EXPECT_EQ(state->currentGroup.downloadedFile(), 2);
    EXPECT_TRUE(button(Button::Print)->isEnabled());
    // Picking a file also shows the files button, the same as showFilesButton does.
    EXPECT_TRUE(filesButton()->isVisibleTo(&window));
}

TEST_F(MainWindowTest, pickerCancelledChangesNothing)
{
    whenModal([](QWidget* w) { QTest::keyClick(w->focusWidget(), Qt::Key_Escape); });
    window.onPickFileClicked();
    // A cancelled picker leaves the group empty, so PRINT stays disabled.
    EXPECT_TRUE(state->currentGroup.isEmpty());
    EXPECT_FALSE(button(Button::Print)->isEnabled());
}

TEST_F(MainWindowTest, lampsFollowThePortsActivity)
{
    window.setReceiveLamp(true);
    window.setTransmitLamp(true);
    EXPECT_TRUE(window.findChild<StatusLight*>(QStringLiteral("receiveLight"))->isLit());
    EXPECT_TRUE(window.findChild<StatusLight*>(QStringLiteral("transmitLight"))->isLit());
}

// ---- lamps after every path ------------------------------------------------

struct LampPath {
    // Each path runs on a fresh fixture and names the CONN, START and FILE lamps expected
    // afterwards.
    const char* name;
    std::function<void(MainWindowTest&)> steps;
    bool conn, start, file;   // the lamps expected afterwards
};

// gtest prints a parameter through this overload, so a failure names the path, not the bytes of
// the std::function.
void PrintTo(const LampPath& p, std::ostream* os) { *os << p.name; }

struct MainWindowLampTest : MainWindowTest, ::testing::WithParamInterface<LampPath> {
    // Each lamp says what its caption and the status bar say.
    void expectLampsTellTheState()
    {
        // Panel 0 ends with "Connected!" only while the link is up. Panel 1 reads
        // "Disconnecting..." while a B is awaited.
        const bool connected = statusText(0).endsWith(QStringLiteral("Connected!"));
        const bool ending = statusText(1) == QStringLiteral("Disconnecting...");
        EXPECT_EQ(button(Button::Connect)->text() == QStringLiteral("DISCON"), connected);
        // The CONN lamp is lit only while connected and not ending. This check catches lamps that
        // the three expected flags alone would miss.
        EXPECT_EQ(button(Button::Connect)->isActive(), connected && !ending);
        EXPECT_EQ(button(Button::Start)->isActive(), button(Button::Start)->text() == QStringLiteral("STOP"));
        EXPECT_EQ(button(Button::File)->isActive(),
                  statusText(1) == QStringLiteral("  Downloading The measurement data file..."));
        // These four buttons act at once and never keep their lamp lit.
        for (Button b : {Button::Save, Button::Load, Button::Print, Button::Clear})
            EXPECT_FALSE(button(b)->isActive()) << button(b)->text().toStdString();
        // The LIMIT lamp follows the marking flag, not any link phase.
        EXPECT_EQ(button(Button::Limit)->isActive(), state->limits.markingOn);
    }
    QString statusText(int panel) { return window.statusText(panel); }
};

TEST_P(MainWindowLampTest, lampsShowTheStateAfterThePath)
{
    GetParam().steps(*this);
    // Boxes and some updates are posted to the event loop, so they run here, before the lamps are
    // read.
    QCoreApplication::processEvents();
    EXPECT_EQ(button(Button::Connect)->isActive(), GetParam().conn);
    EXPECT_EQ(button(Button::Start)->isActive(), GetParam().start);
    EXPECT_EQ(button(Button::File)->isActive(), GetParam().file);
    expectLampsTellTheState();
}

const LampPath kLampPaths[] = {
    {"ConnThenCancel", [](MainWindowTest& t) { t.cancelPortDialog(); t.click(Button::Connect); }, false, false, false},
    {"ConnPortWillNotOpen",
     [](MainWindowTest& t) {
         t.port.failOpen = true;
         pickPort(0);
         t.click(Button::Connect);
     },
     false, false, false},
    {"ConnWhileConnecting",
     [](MainWindowTest& t) {
         // No H arrives here, so the window stays in the connecting phase, with every lamp dark.
         pickPort(1);
         t.click(Button::Connect);
     },
     false, false, false},
    {"ConnNeverAnswered",
     [](MainWindowTest& t) {
         pickPort(1);
         t.click(Button::Connect);
         // The third missed reply gives up the connection attempt.
         t.timeouts(3);
     },
     false, false, false},
    {"ConnAnsweredInsideTheGiveUpBox",
     [](MainWindowTest& t) {
         pickPort(1);
         t.click(Button::Connect);
         t.timeouts(2);
         // onShow runs when the give-up box opens, and it delivers an H from inside that box.
         // std::exchange makes this happen only for the first box. The expected flags show that an
         // H arriving this late does not connect.
         t.messages.onShow = [&t, once = true]() mutable {
             if (std::exchange(once, false))
                 t.port.deliver(packetText('H'));
         };
         t.timeouts(1);
     },
     false, false, false},
    {"Connected", [](MainWindowTest& t) { t.connectOnCom4(); }, true, false, false},
    {"Start",
     [](MainWindowTest& t) {
         t.connectOnCom4();
         t.click(Button::Start);
     },
     true, true, false},
    {"Stop",
     [](MainWindowTest& t) {
         t.connectOnCom4();
         t.click(Button::Start);
         t.click(Button::Start);
     },
     true, false, false},
    {"GaugeEndsTheMeasurementWithZ",
     [](MainWindowTest& t) {
         t.connectOnCom4();
         t.click(Button::Start);
         // A Z from the gauge ends the measurement just as STOP would, so START reads START again,
         // with its lamp dark.
         t.port.deliver(packetText('Z'));
     },
     true, false, false},
    {"StartAfterTheGaugesZ",
     [](MainWindowTest& t) {
         t.connectOnCom4();
         t.click(Button::Start);
         t.port.deliver(packetText('Z'));
         // After the gauge's Z, START works again and relights its lamp.
         t.click(Button::Start);
     },
     true, true, false},
    {"Discon",
     [](MainWindowTest& t) {
         t.connectOnCom4();
         t.click(Button::Connect);
     },
     false, false, false},
    // The measurement is over once the link is ending: START reads START, dark.
    {"DisconDuringAMeasurement",
     [](MainWindowTest& t) {
         t.connectOnCom4();
         t.click(Button::Start);
         t.click(Button::Connect);
     },
     false, false, false},
    {"DisconAnsweredWithB",
     [](MainWindowTest& t) {
         t.connectOnCom4();
         t.click(Button::Start);
         t.click(Button::Connect);
         t.port.deliver(packetText('B'));
     },
     false, false, false},
    {"DisconNeverAnswered",
     [](MainWindowTest& t) {
         t.connectOnCom4();
         t.click(Button::Connect);
         // Three missed replies to B give up the link without the gauge's answer.
         t.timeouts(3);
     },
     false, false, false},
    {"GaugeEndsTheLinkWithB",
     [](MainWindowTest& t) {
         t.connectOnCom4();
         t.port.deliver(packetText('B'));
     },
     false, false, false},
    {"PortLostDuringAMeasurement",
     [](MainWindowTest& t) {
         t.connectOnCom4();
         t.click(Button::Start);
         // The port is marked closed before onPortLost is called, so the window handles the loss
         // with the port already gone.
         t.port.opened = false;
         t.port.listener->onPortLost(QStringLiteral("No such device"));
     },
     false, false, false},
    {"File",
     [](MainWindowTest& t) {
         t.connectOnCom4();
         // FILE lights its lamp while downloading, and CONN stays lit because the link is still
         // up.
         t.click(Button::File);
     },
     true, false, true},
    {"FileEndsWithZ",
     [](MainWindowTest& t) {
         t.connectOnCom4();
         t.click(Button::File);
         t.port.deliver(packetText('Z'));
     },
     true, false, false},
    {"FileGivenUp",
     [](MainWindowTest& t) {
         t.connectOnCom4();
         t.click(Button::File);
         // A download given up after three missed replies leaves FILE dark, but the link stays up.
         t.timeouts(3);
     },
     true, false, false},
};

// Each instance is named after its path, for example
// Paths/MainWindowLampTest.lampsShowTheStateAfterThePath/Stop.
INSTANTIATE_TEST_SUITE_P(Paths, MainWindowLampTest, ::testing::ValuesIn(kLampPaths),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- a double click is one click -------------------------------------------

TEST_F(MainWindowTest, doubleClickOnStartStartsOnceAndOnStopStopsOnce)
{
    // After the double click, exactly one W follows H. A second start would write another letter.
    connectOnCom4();
    doubleClick(Button::Start);
    EXPECT_EQ(port.letters(), "HW");
    EXPECT_EQ(button(Button::Start)->text(), QStringLiteral("STOP"));
    EXPECT_TRUE(button(Button::Start)->isActive());
    // A double click on STOP writes one Z and restores START, so two double clicks give the same
    // as two single clicks.
    doubleClick(Button::Start);
    EXPECT_EQ(port.letters(), "HWZ");
    EXPECT_EQ(button(Button::Start)->text(), QStringLiteral("START"));
    EXPECT_FALSE(button(Button::Start)->isActive());
}

// The same through the platform's own event path, which turns the second
// press into a press followed by a double-click event.
TEST_F(MainWindowTest, doubleClickThroughTheWindowSystemStartsOnce)
{
    connectOnCom4();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QPoint centre = button(Button::Start)->geometry().center();
    // The double click goes to the window handle at the button's centre, so Qt's own event
    // translation produces the press and double-click pair.
    QTest::mouseDClick(window.windowHandle(), Qt::LeftButton, {}, centre);
    EXPECT_EQ(port.letters(), "HW");
    EXPECT_EQ(button(Button::Start)->text(), QStringLiteral("STOP"));
    EXPECT_TRUE(button(Button::Start)->isActive());
}

TEST_F(MainWindowTest, doubleClickOnTheOtherLitButtonsActsOnce)
{
    // CLEAR asks once.
    state->currentGroup.replaceWithFile(1, std::vector<float>(3, 1.0f));
    // Both answers are no. Only one box may be shown, so the second answer must stay unused.
    messages.answers = {false, false};
    doubleClick(Button::Clear);
    EXPECT_EQ(messages.shown.size(), 1u);
    EXPECT_FALSE(button(Button::Clear)->isActive());
    messages.shown.clear();

    // CONN opens the port dialog once; cancelled, nothing is lit.
    cancelPortDialog();
    // This cancels the one port dialog that opens. If a second click opened another dialog,
    // nothing would be registered to close it.
    doubleClick(Button::Connect);
    EXPECT_EQ(port.openCount, 0);
    EXPECT_FALSE(button(Button::Connect)->isActive());

    // FILE asks the gauge once, with no busy message for a second press.
    connectOnCom4();
    doubleClick(Button::File);
    // Any busy box would be posted, so it runs here before the check that none was shown.
    QCoreApplication::processEvents();
    // FILE writes one F, with no second request.
    EXPECT_EQ(port.letters(), "HF");
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_TRUE(button(Button::File)->isActive());
    // Z ends the download, so the DISCON double click below starts from a connected, idle link.
    port.deliver(packetText('Z'));

    // DISCON writes one B and leaves the lamp out.
    doubleClick(Button::Connect);
    // One B only. A second click while the link is ending writes nothing.
    EXPECT_EQ(port.letters(), "HFB");
    EXPECT_FALSE(button(Button::Connect)->isActive());
}

// ---- the command row after a download, however it ends -------------------

struct DownloadEnding {
    // steps starts from a running download, which the test sets up by connecting and clicking
    // FILE.
    const char* name;
    std::function<void(MainWindowTest&)> steps;   // from a running download
    const char* enabled;                          // the enabled buttons afterwards
};

struct MainWindowDownloadEndTest : MainWindowTest, ::testing::WithParamInterface<DownloadEnding> {};

TEST_P(MainWindowDownloadEndTest, fileLampGoesDarkAndFileIsUsableAsThePhaseSays)
{
    connectOnCom4();
    click(Button::File);
    // The ASSERT ensures that every ending starts from a lit FILE lamp. Otherwise the dark-lamp
    // check would pass vacuously.
    ASSERT_TRUE(button(Button::File)->isActive());
    GetParam().steps(*this);
    QCoreApplication::processEvents();
    EXPECT_FALSE(button(Button::File)->isActive());
    EXPECT_EQ(enabledButtons(), GetParam().enabled);
    EXPECT_NE(window.statusText(1), QStringLiteral("  Downloading The measurement data file..."));
}

// The ending phase decides the row: an idle link keeps DISCON, START and FILE; a pending
// disconnect leaves only the four local commands; and a finished or lost link brings back CONN.
const DownloadEnding kDownloadEndings[] = {
    {"GaugeSendsZ", [](MainWindowTest& t) { t.port.deliver(packetText('Z')); }, "SAVE LOAD LIMIT CLEAR DISCON START FILE"},
    {"GivenUp", [](MainWindowTest& t) { t.timeouts(3); }, "SAVE LOAD LIMIT CLEAR DISCON START FILE"},
    {"DisconPending", [](MainWindowTest& t) { t.click(Button::Connect); }, "SAVE LOAD LIMIT CLEAR"},
    {"DisconAnsweredWithB",
     [](MainWindowTest& t) {
         t.click(Button::Connect);
         t.port.deliver(packetText('B'));
     },
     "SAVE LOAD LIMIT CLEAR CONN"},
    {"DisconNeverAnswered",
     [](MainWindowTest& t) {
         t.click(Button::Connect);
         t.timeouts(3);
     },
     "SAVE LOAD LIMIT CLEAR CONN"},
    {"PortLost",
     [](MainWindowTest& t) {
         // The port is closed first, as in the lamp paths, and then the loss is reported, after
         // which a reconnect must behave like a fresh connect.
         t.port.opened = false;
         t.port.listener->onPortLost(QStringLiteral("No such device"));
     },
     "SAVE LOAD LIMIT CLEAR CONN"},
    {"ReconnectAfterDiscon",
     [](MainWindowTest& t) {
         t.click(Button::Connect);
         t.port.deliver(packetText('B'));
         t.connectOnCom4();
     },
     "SAVE LOAD LIMIT CLEAR DISCON START FILE"},
    {"ReconnectAfterThePortWasLost",
     [](MainWindowTest& t) {
         t.port.opened = false;
         t.port.listener->onPortLost(QStringLiteral("No such device"));
         t.connectOnCom4();
     },
     "SAVE LOAD LIMIT CLEAR DISCON START FILE"},
};

INSTANTIATE_TEST_SUITE_P(Endings, MainWindowDownloadEndTest, ::testing::ValuesIn(kDownloadEndings),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- the link's boxes open after its handlers --------------------------------

struct LateBox {
    // before brings the link to the moment just ahead of the event. handler delivers the event,
    // and caption is the box expected from it.
    const char* name;
    std::function<void(MainWindowTest&)> before;    // brings the link to the moment
    std::function<void(MainWindowTest&)> handler;   // the event whose handler asks for a box
    const char* caption;
};

struct MainWindowBoxTest : MainWindowTest, ::testing::WithParamInterface<LateBox> {};

TEST_P(MainWindowBoxTest, opensOnceTheHandlerHasReturnedAndTheWindowIsWhole)
{
    GetParam().before(*this);
    QCoreApplication::processEvents();
    // Boxes from the before steps are dropped, so only what the handler causes is counted.
    messages.shown.clear();
    std::string rowAtBox;
    // onShow records the command row when the box opens. This must equal the row left by the
    // handler, so the box opens over a window that is already updated.
    messages.onShow = [this, &rowAtBox] { rowAtBox = enabledButtons(); };
    GetParam().handler(*this);
    // Nothing may be shown before the event loop runs. A box opened inside the handler would
    // appear here.
    EXPECT_TRUE(messages.shown.empty()) << "a box opened inside the link's handler";
    const std::string rowAfterHandler = enabledButtons();
    QCoreApplication::processEvents();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].caption, QString::fromLatin1(GetParam().caption));
    EXPECT_EQ(rowAtBox, rowAfterHandler);
}

const LateBox kLateBoxes[] = {
    {"ConnectGivenUp",
     [](MainWindowTest& t) {
         pickPort(1);
         t.click(Button::Connect);
         t.timeouts(2);
     },
     [](MainWindowTest& t) { t.timeouts(1); }, "Connection failed"},
    {"PortLostDuringAMeasurement",
     [](MainWindowTest& t) {
         t.connectOnCom4();
         t.click(Button::Start);
     },
     [](MainWindowTest& t) {
         t.port.opened = false;
         t.port.listener->onPortLost(QStringLiteral("No such device"));
     },
     "Comm Error"},
    {"DownloadFinished",
     [](MainWindowTest& t) {
         t.connectOnCom4();
         t.click(Button::File);
     },
     [](MainWindowTest& t) { t.port.deliver(packetText('Z')); }, "File Download"},
    {"StartWithThePortGone",
     [](MainWindowTest& t) {
         t.connectOnCom4();
         // The port is gone but the window has not been told, so START finds this out and reports
         // a Comm Error.
         t.port.opened = false;
     },
     [](MainWindowTest& t) { t.click(Button::Start); }, "Comm Error"},
};

INSTANTIATE_TEST_SUITE_P(Boxes, MainWindowBoxTest, ::testing::ValuesIn(kLateBoxes),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

TEST_F(MainWindowTest, clearAsksAndLeavesItsLampOutAfterTheButtonsOwnTurnOver)
{
    // Two rounds refill three readings: the answer no keeps 3, and yes leaves 0. In both rounds
    // the CLEAR lamp must end dark.
    for (bool yes : {false, true}) {
        state->currentGroup.replaceWithFile(1, std::vector<float>(3, 1.0f));
        messages.answers = {yes};
        click(Button::Clear);
        QCoreApplication::processEvents();
        // back() takes the latest box, because shown is not cleared between the two rounds.
        EXPECT_EQ(messages.shown.back().caption, QStringLiteral("Data Delete"));
        EXPECT_EQ(state->currentGroup.count(), yes ? 0 : 3);
        EXPECT_FALSE(button(Button::Clear)->isActive()) << yes;
    }
}

// A data folder that could not be used: SAVE and LOAD say why and open no
// database, least of all a Qr.mdb in whatever folder the program started in.
TEST_F(MainWindowTest, saveAndLoadSayWhyWhenTheDataFolderCannotBeUsed)
{
    // The working folder is moved into an empty temporary folder, so a database created by a
    // relative path would appear there and fail the final entry check.
    QTemporaryDir startFolder;
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(startFolder.path()));
    const QString why = QStringLiteral("The data folder /home/x/.local/share/quorvel cannot be used: Not a directory.");
    // After this call, SAVE and LOAD must show this text as an error instead of reaching the
    // records.
    window.setRecordsUnavailable(why);
    state->currentGroup.clear();
    int dialogs = 0;
    for (Button b : {Button::Save, Button::Load}) {
        messages.shown.clear();
        // Were a dialog to open, close it and count it.
        QTimer::singleShot(300, &window, [&dialogs] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                ++dialogs;
                modal->close();
            }
        });
        click(b);
        QCoreApplication::processEvents();
        // Each button must show exactly one box, which carries the reason given above.
        ASSERT_EQ(messages.shown.size(), 1u) << button(b)->text().toStdString();
        EXPECT_EQ(messages.shown[0].text, why);
        EXPECT_EQ(messages.shown[0].icon, MsgIcon::Error);
        EXPECT_FALSE(button(b)->isActive());
    }
    EXPECT_EQ(dialogs, 0);
    EXPECT_EQ(QDir(startFolder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    // The original working folder is restored, so later tests do not run inside the temporary
    // folder.
    QDir::setCurrent(before);
}

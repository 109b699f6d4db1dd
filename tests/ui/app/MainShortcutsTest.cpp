// The main window's keys: each command's key clicks its button once when it
// is enabled and does nothing when it is not; the hints name the keys; the
// arrow and page keys step the reading column.

#include "app/MainShortcuts.h"
#include "app/MainWindow.h"

#include "FakeComPort.h"
#include "FakeMessages.h"
#include "measure/ui/WorkspaceDisplay.h"
#include "platform/displays/SevenSegmentDisplay.h"
#include "platform/widgets/SwitchLedButton.h"

#include <QApplication>
#include <QDialog>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>
#include <vector>

using namespace quorvel;

namespace {

// One command: its button, the key and modifiers that should click it, and the name used for its
// test instance.
struct KeyCase {
    const char* name;
    Button button;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

// Each command with a key. Most keys use Ctrl, but CONN and START use F2 and F5 alone.
const KeyCase kKeys[] = {
    {"save", Button::Save, Qt::Key_S, Qt::ControlModifier},
    {"load", Button::Load, Qt::Key_L, Qt::ControlModifier},
    {"print", Button::Print, Qt::Key_P, Qt::ControlModifier},
    {"limit", Button::Limit, Qt::Key_M, Qt::ControlModifier},
    {"clear", Button::Clear, Qt::Key_Delete, Qt::ControlModifier},
    {"conn", Button::Connect, Qt::Key_F2, Qt::NoModifier},
    {"start", Button::Start, Qt::Key_F5, Qt::NoModifier},
    {"file", Button::File, Qt::Key_F, Qt::ControlModifier},
};

} // namespace

// A key doing two things would run whichever Qt found first.
TEST(MainShortcutsKeysTest, everyKeyIsTakenOnce)
{
    // The picker, statistics and Ctrl+E keys join the commands' keys. QList::count must be 1 for
    // every entry, so a duplicate fails for both of its copies.
    QList<QKeySequence> keys{filesPickerKey(), statisticsKey(), QKeySequence(Qt::CTRL | Qt::Key_E)};
    for (const KeyCase& c : kKeys)
        keys << commandKey(c.button);
    for (qsizetype i = 0; i < keys.size(); ++i)
        EXPECT_EQ(keys.count(keys[i]), 1) << keys[i].toString().toStdString();
}

namespace {

class MainShortcutsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Key clicks reach the window's shortcuts only once it is shown and active. The ASSERT
        // stops the test if activation never happens.
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        // Whatever a click opens is closed again at once.
        QObject::connect(&closer, &QTimer::timeout, [] {
            // The timer polls every 5 ms and rejects any active modal dialog, so a key that opens
            // a dialog does not leave the test stuck in that dialog's loop.
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                dialog->reject();
        });
        closer.start(5);
    }
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(&window, key, modifiers);
    }
    void fill(int n)
    {
        // Readings 1 to n make each slot's value equal its reading number, which the step test
        // compares with top().
        std::vector<float> readings;
        for (int i = 1; i <= n; ++i)
            readings.push_back(float(i));
        state->currentGroup.replaceWithFile(1, readings);
    }
    WorkspaceDisplay* display() { return window.findChild<WorkspaceDisplay*>(); }
    QToolButton* filesButton() { return window.findChild<QToolButton*>(QStringLiteral("filesButton")); }

    // state is declared before window, which keeps a reference to it. Members are built in
    // declaration order and destroyed in reverse, so state outlives window.
    std::unique_ptr<RunState> state = std::make_unique<RunState>();
    test::FakeComPort port;
    test::FakeMessages messages;
    // The port lister returns an empty list, because no test here connects.
    MainWindow window{*state, port, messages, [] { return QList<PortEntry>{}; }};
    QTimer closer;
};

class CommandKeyTest : public MainShortcutsTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(CommandKeyTest, clicksOnceWhenEnabledAndNeverWhenDisabled)
{
    const KeyCase c = GetParam();
    SwitchLedButton* button = window.button(c.button);
    QSignalSpy clicks(button, &QAbstractButton::clicked);

    // A disabled button must ignore its key. The click count is then checked again after enabling
    // it.
    button->setEnabled(false);
    press(c.key, c.modifiers);
    EXPECT_EQ(clicks.count(), 0);

    button->setEnabled(true);
    press(c.key, c.modifiers);
    // One key press gives exactly one click, even with the button enabled.
    EXPECT_EQ(clicks.count(), 1);
}

TEST_P(CommandKeyTest, hintNamesTheKey)
{
    const KeyCase c = GetParam();
    // NativeText writes the key as the platform shows it, and the tooltip must end with it in
    // parentheses after a space.
    const QString key = QKeySequence(c.modifiers | c.key).toString(QKeySequence::NativeText);
    EXPECT_EQ(commandKey(c.button), QKeySequence(c.modifiers | c.key));
    EXPECT_TRUE(window.button(c.button)->toolTip().endsWith(QStringLiteral(" (%1)").arg(key)))
        << window.button(c.button)->toolTip().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Commands, CommandKeyTest, ::testing::ValuesIn(kKeys),
                         [](const ::testing::TestParamInfo<KeyCase>& info) { return info.param.name; });

TEST_F(MainShortcutsTest, hintsKeepNamingTheKeyWhenTheLinkChangesThem)
{
    // Moving the phase to Idle is what the window does once connected, and it retitles CONN. The
    // hint keeps its trailing space, so two spaces come before "(F2)".
    window.phaseChanged(LinkPhase::Idle);   // connected: CONN reads DISCON
    EXPECT_EQ(window.button(Button::Connect)->toolTip(), QStringLiteral("Disconnect  (F2)"));
    EXPECT_EQ(window.button(Button::Connect)->hint(), QStringLiteral("Disconnect "));
}

TEST_F(MainShortcutsTest, filesPickerKeyOpensThePickerOnlyOnceTheButtonShows)
{
    QSignalSpy clicks(filesButton(), &QAbstractButton::clicked);
    press(Qt::Key_O, Qt::ControlModifier);
    // While the files button is hidden, Ctrl+O must not click it.
    EXPECT_EQ(clicks.count(), 0);
    window.showFilesButton();
    press(Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_TRUE(filesButton()->toolTip().endsWith(QStringLiteral(" (Ctrl+O)")));
}

TEST_F(MainShortcutsTest, arrowAndPageKeysStepTheColumnLikeTheArrows)
{
    fill(35);
    // With 35 readings the column starts at top 10, showing readings 1 to 10 with reading 10 in
    // slot 10.
    ASSERT_EQ(display()->top(), 10);   // the first ten readings
    const struct {
        Qt::Key key;
        int top;
    } steps[] = {
        {Qt::Key_Down, 10},     // the first reading is already in the bottom slot
        {Qt::Key_Up, 11},
        {Qt::Key_PageUp, 21},
        {Qt::Key_PageUp, 31},
        {Qt::Key_PageUp, 35},   // stops at the newest reading
        {Qt::Key_Up, 35},
        {Qt::Key_Down, 34},
        {Qt::Key_PageDown, 24},
        {Qt::Key_PageDown, 14},
        {Qt::Key_PageDown, 10},
    };
    // top is held between 10 and 35; arrows move it by one and page keys by ten. For example, 31
    // plus a page would give 41, which is held at 35. Slot 10 always shows reading number top,
    // within float rounding.
    for (const auto& s : steps) {
        press(s.key);
        EXPECT_EQ(display()->top(), s.top) << QKeySequence(s.key).toString().toStdString();
        EXPECT_NEAR(display()->slot(10)->value(), double(s.top), 0.01);
    }
}

} // namespace

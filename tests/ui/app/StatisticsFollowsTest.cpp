// The statistics window follows the current group and shares the limits with
// LIMIT, whichever way the group or the limits change.

#include "app/MainShortcuts.h"
#include "app/MainWindow.h"
#include "measure/ui/BarChart.h"
#include "measure/ui/StatisticsWindow.h"
#include "platform/displays/CheckLed.h"
#include "platform/displays/NumericInput.h"
#include "platform/widgets/SwitchLedButton.h"

#include "FakeComPort.h"
#include "FakeMessages.h"
#include "StoreTestSupport.h"
#include "WhenModal.h"
#include "WindowRecordsSteps.h"
#include "records/RecordsStore.h"
#include "records/ui/GroupBrowser.h"
#include "records/ui/SaveGroupDialog.h"

#include <QAction>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

using namespace quorvel;
using quorvel::test::whenModal;
using Figure = StatisticsWindow::Figure;

namespace {

// Each test gets a fresh MainWindow over its own RunState, fake port and fake message sink, with a
// port lister that returns no ports. state, port and messages are declared before window, so they
// are built before it and destroyed after it.
class StatisticsFollowsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    // Readings are given in tenths so whole numbers state them exactly: reading(140) hands 14.0 to
    // the window.
    void reading(uint16_t tenths)
    {
        window.liveReading(float(tenths) / 10.0f);
    }
    StatisticsWindow* statistics()
    {
        window.showStatisticsWindow();
        return window.statisticsWindow();
    }
    // Goes through statisticsWindow() without opening it, so a test must call statistics() first;
    // the pointer is nullptr until then, as the first test asserts.
    QString count() { return window.statisticsWindow()->figureText(Figure::Count); }

    std::unique_ptr<RunState> state = std::make_unique<RunState>();
    test::FakeComPort port;
    test::FakeMessages messages;
    MainWindow window{*state, port, messages, [] { return QList<PortEntry>{}; }};
};

} // namespace

// The main window starts without a statistics window, and the shortcut creates one that is shown
// and not modal. After close, the chart's only context action brings back the very same object, so
// closing keeps the window for reuse.
TEST_F(StatisticsFollowsTest, ctrlTAndTheChartsMenuOpenOneWindow)
{
    ASSERT_EQ(window.statisticsWindow(), nullptr);
    QTest::keySequence(&window, statisticsKey());
    StatisticsWindow* opened = window.statisticsWindow();
    ASSERT_NE(opened, nullptr);
    EXPECT_TRUE(opened->isVisible());
    EXPECT_FALSE(opened->isModal());
    opened->close();

    // With ActionsContextMenu the chart's right-click menu is made of its actions(), so triggering
    // the single action is the same as choosing it there.
    BarChart* chart = window.findChild<BarChart*>();
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart->contextMenuPolicy(), Qt::ActionsContextMenu);
    ASSERT_EQ(chart->actions().size(), 1);
    chart->actions().first()->trigger();
    EXPECT_EQ(window.statisticsWindow(), opened);
    EXPECT_TRUE(opened->isVisible());
}

// Two readings, 10.0 and 14.0, give count 2 and mean 12.0; startsWith leaves the number of shown
// decimals to the window.
TEST_F(StatisticsFollowsTest, followsLiveReadingsAndClear)
{
    statistics();
    reading(100);
    reading(140);
    EXPECT_EQ(count(), QStringLiteral("2"));
    EXPECT_TRUE(window.statisticsWindow()->figureText(Figure::Mean).startsWith(QStringLiteral("12.0")));

    // The scripted true is the fake message sink's reply to what CLEAR asks, so the clear goes
    // ahead and both the group and the statistics drop to zero.
    messages.answers = {true};
    QTest::mouseClick(window.button(Button::Clear), Qt::LeftButton);
    EXPECT_EQ(state->currentGroup.count(), 0);
    EXPECT_EQ(count(), QStringLiteral("0"));

    reading(100);
    EXPECT_EQ(count(), QStringLiteral("1"));
}

TEST_F(StatisticsFollowsTest, followsADownloadALoadAndASave)
{
    test::ScratchDatabase scratch;
    QString why;
    ASSERT_TRUE(scratch.create(DatabaseConfig::Engine::SQLite, &why)) << why.toStdString();
    window.setDatabase(scratch.config());
    ASSERT_EQ(test::seedGroups(scratch.config(),
                               {{QDateTime(QDate(2024, 3, 4), QTime(9, 0)), 2, QStringLiteral("stored"), {1.5f, 2.5f, 3.5f}}},
                               &why)
                  .size(),
              1)
        << why.toStdString();
    statistics();

    // Slot 1 is set to five readings, with 77.7 at index 5; picking it makes those five the
    // current group, and the statistics follow to 5.
    state->storedFiles[1].count = 5;
    state->storedFiles[1].values[5] = 77.7f;
    window.showFilesButton();
    test::pickFile(window, 1);
    ASSERT_EQ(state->currentGroup.count(), 5);
    EXPECT_EQ(count(), QStringLiteral("5"));

    // The file is still in its slot: nothing would be lost, nothing is asked.
    test::loadFirstGroup(window);
    // Loading replaces the five file readings with the seeded group's three, whose mean is (1.5 +
    // 2.5 + 3.5) / 3 = 2.5.
    ASSERT_EQ(state->currentGroup.count(), 3);
    EXPECT_EQ(count(), QStringLiteral("3"));
    EXPECT_TRUE(window.statisticsWindow()->figureText(Figure::Mean).startsWith(QStringLiteral("2.5")));

    // A save (here a copy of the loaded group) leaves the same readings on
    // screen, now as the newly stored group.
    test::saveFromWindow(window);
    // The copy gets group number 2, after the seeded group 1; an empty messages.shown means no
    // message box appeared anywhere in the test.
    ASSERT_EQ(state->currentGroup.storedGroupNumber(), 2);
    EXPECT_EQ(count(), QStringLiteral("3"));
    EXPECT_TRUE(messages.shown.empty());
}

// Limits set in the statistics window mark the main window's readings at once.
TEST_F(StatisticsFollowsTest, nominalAndToleranceMarkTheMainWindow)
{
    reading(500);
    reading(700);
    StatisticsWindow* s = statistics();
    BarChart* chart = window.findChild<BarChart*>();
    ASSERT_EQ(chart->barCount(), 2);
    EXPECT_EQ(chart->barAt(1).colour, BarChart::kGreen);
    // Readings 50.0 and 70.0 were taken before the window opened. Nominal 55 with tolerance 10
    // gives lower 45 and upper 65, so 50.0 stays green, 70.0 turns red, and Outside reads 1 of 2,
    // that is 50.0 %.
    s->findChild<QDoubleSpinBox*>(QStringLiteral("nominalInput"))->setValue(55.0);
    s->findChild<QDoubleSpinBox*>(QStringLiteral("toleranceInput"))->setValue(10.0);
    QTest::mouseClick(s->findChild<QPushButton*>(QStringLiteral("applyLimitsButton")), Qt::LeftButton);

    EXPECT_TRUE(state->limits.markingOn);
    EXPECT_EQ(state->limits.lower, 45.0f);
    EXPECT_EQ(state->limits.upper, 65.0f);
    EXPECT_TRUE(window.button(Button::Limit)->isActive());
    EXPECT_EQ(chart->barAt(0).colour, BarChart::kGreen);
    EXPECT_EQ(chart->barAt(1).colour, QColor(0xFF, 0x00, 0x00));
    EXPECT_EQ(s->figureText(Figure::Outside), QStringLiteral("1 (50.0 %)"));
}

TEST_F(StatisticsFollowsTest, limitsFromTheLimitDialogShowInTheStatisticsWindow)
{
    StatisticsWindow* s = statistics();
    // The handler is armed before the click because the LIMIT dialog is modal and the click only
    // returns once it has closed.
    whenModal([](QWidget* w) {
        w->findChild<CheckLed*>(QStringLiteral("markingLed"))->setChecked(true);
        w->findChild<NumericInput*>(QStringLiteral("upperInput"))->setValue(60.0);
        w->findChild<NumericInput*>(QStringLiteral("lowerInput"))->setValue(40.0);
        QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("okButton")), Qt::LeftButton);
    });
    QTest::mouseClick(window.button(Button::Limit), Qt::LeftButton);
    // Upper 60 and lower 40 come back as nominal (60 + 40) / 2 = 50 and tolerance (60 - 40) / 2 =
    // 10.
    EXPECT_DOUBLE_EQ(s->findChild<QDoubleSpinBox*>(QStringLiteral("nominalInput"))->value(), 50.0);
    EXPECT_DOUBLE_EQ(s->findChild<QDoubleSpinBox*>(QStringLiteral("toleranceInput"))->value(), 10.0);
}

// Like LIMIT, which is off during a measurement or a download.
TEST_F(StatisticsFollowsTest, limitEntriesAreOffWhileLimitIs)
{
    StatisticsWindow* s = statistics();
    auto* apply = s->findChild<QPushButton*>(QStringLiteral("applyLimitsButton"));
    EXPECT_TRUE(apply->isEnabled());
    window.phaseChanged(LinkPhase::Measuring);
    EXPECT_FALSE(apply->isEnabled());
    window.phaseChanged(LinkPhase::Idle);
    EXPECT_TRUE(apply->isEnabled());
}

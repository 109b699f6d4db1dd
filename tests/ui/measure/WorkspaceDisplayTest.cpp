// The reading column, the chart window and the index labels through loads,
// live readings and the arrows.

#include "WorkspaceFixture.h"
#include <QApplication>
#include <QTest>
#include <functional>

using namespace quorvel;
using namespace quorvel::test;

namespace {

struct ColumnCase {
    const char* name;
    std::function<void(WorkspaceFixture&)> act;
    double windowMin, windowMax;
    int topReading;   // reading in seg10
    int top;          // the column's top
    const char* maxLabel;
    const char* minLabel;
};

class ColumnCases : public WorkspaceFixture, public ::testing::WithParamInterface<ColumnCase> {};

const ColumnCase kColumnCases[] = {
    {"FourLoadedFillTheTopSlotsAndArrowsDoNothing",
     [](WorkspaceFixture& f) {
         f.load(4);
         f.press("ArrowUp", 3);
         f.press("ArrowDown", 3);
     },
     0.5, 10.5, 4, 4, "4", ""},
    {"ExactlyTenLoaded", [](WorkspaceFixture& f) { f.load(10); },
     0.5, 10.5, 10, 10, "10", "1"},
    {"LiveReadingElevenOnEmptyGroup",
     [](WorkspaceFixture& f) { f.liveReadingsNumbered(1, 11); },
     1.5, 11.5, 11, 11, "11", "2"},
    {"ThirtyLoadedUpTwentyTimesReachesTheEnd",
     [](WorkspaceFixture& f) {
         f.load(30);
         f.press("ArrowUp", 20);
     },
     20.5, 30.5, 30, 30, "30", "21"},
    {"ThirtyLoadedTwentyFirstUpDoesNothing",
     [](WorkspaceFixture& f) {
         f.load(30);
         f.press("ArrowUp", 21);
     },
     20.5, 30.5, 30, 30, "30", "21"},
    {"ThirtyLoadedDownGoesBackToTenAndNoFurther",
     [](WorkspaceFixture& f) {
         f.load(30);
         f.press("ArrowUp", 20);
         f.press("ArrowDown", 25);
     },
     0.5, 10.5, 10, 10, "10", "1"},
    {"ScrolledToFifteenOfTwentyWhenReadingTwentyOneArrives",
     [](WorkspaceFixture& f) {
         f.liveReadingsNumbered(1, 20);
         f.press("ArrowDown", 5);
         f.liveReadingsNumbered(21, 21);
     },
     11.5, 21.5, 21, 21, "21", "12"},
};

} // namespace

TEST_P(ColumnCases, columnWindowAndLabelsAgree)
{
    const ColumnCase& c = GetParam();
    c.act(*this);
    expectWindow(c.windowMin, c.windowMax);
    expectColumnEndsAt(c.topReading);
    EXPECT_EQ(display->top(), c.top);
    EXPECT_EQ(label("maxIndexLabel"), QString::fromLatin1(c.maxLabel));
    EXPECT_EQ(label("minIndexLabel"), QString::fromLatin1(c.minLabel));
}

INSTANTIATE_TEST_SUITE_P(EdgeCases, ColumnCases, ::testing::ValuesIn(kColumnCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WorkspaceFixture, showAllPutsOneBarPerReadingAndTheStatistics)
{
    const float readings[] = {10.0f, 12.0f};
    data->replaceWithStored(3, readings, QDateTime(), QString(), 1);
    ASSERT_EQ(chart().barCount(), 2);
    EXPECT_DOUBLE_EQ(chart().barAt(1).x, 2.0);
    EXPECT_FLOAT_EQ(chart().barAt(1).y, 12.0f);
    EXPECT_EQ(stat("averageDisplay"), QStringLiteral(u"11.0 \u03BCm"));
    EXPECT_EQ(stat("stdDevDisplay"), QStringLiteral(u"1.4 \u03BCm"));
    EXPECT_EQ(stat("maximumDisplay"), QStringLiteral(u"12.0 \u03BCm"));
    EXPECT_EQ(stat("minimumDisplay"), QStringLiteral(u"10.0 \u03BCm"));
    EXPECT_EQ(stat("countDisplay"), QStringLiteral("2"));
}

// A stored group without readings: nothing to draw, so the old group stays up.
TEST_F(WorkspaceFixture, showAllOfAnEmptyGroupChangesNothing)
{
    load(12);
    press("ArrowUp", 2);
    data->replaceWithStored(2, {}, QDateTime(), QString(), 1);
    EXPECT_EQ(chart().barCount(), 12);
    expectWindow(2.5, 12.5);
    EXPECT_EQ(display->top(), 12);
    EXPECT_EQ(stat("countDisplay"), QStringLiteral("12"));
}

TEST_F(WorkspaceFixture, arrowsLightOnlyWhileHeld)
{
    load(20);
    ArrowButton& up = arrow("ArrowUp");
    EXPECT_FALSE(up.isLit());
    emit up.mousePressed();
    EXPECT_TRUE(up.isLit());
    emit up.mouseReleased();
    EXPECT_FALSE(up.isLit());
    up.animateClick();   // press, release and click through the button itself
    QApplication::processEvents();
    EXPECT_TRUE(up.isLit());
    QTest::qWait(250);
    EXPECT_FALSE(up.isLit());
    EXPECT_EQ(display->top(), 11);
}

// The arrows are mouse-only: neither clicking them nor tabbing reaches them,
// so the space bar never scrolls the column behind the user's back.
TEST_F(WorkspaceFixture, arrowsTakeNoKeyboardFocus)
{
    load(30);
    press("ArrowUp", 5);   // mid-group, so either arrow would scroll
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::mouseClick(&arrow("ArrowUp"), Qt::LeftButton);
    QTest::mouseClick(&arrow("ArrowDown"), Qt::LeftButton);
    QTest::keyClick(&window, Qt::Key_Tab);
    ASSERT_EQ(display->top(), 15);
    for (const char* name : {"ArrowUp", "ArrowDown"})
        EXPECT_FALSE(arrow(name).hasFocus()) << name;
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &window;
    QTest::keyClick(target, Qt::Key_Space);
    QTest::keyClick(target, Qt::Key_Space);
    EXPECT_EQ(display->top(), 15);
}

// The group is full and the user had scrolled down to top 65520: each
// further reading replaces 65530 and adds one more bar at 65530.
TEST_F(WorkspaceFixture, fullGroupKeepsTheWindowOnTheNewestBar)
{
    load(CurrentGroup::kMaxCount);
    for (int i = 10; i < 65520; ++i)
        display->scrollUp();
    ASSERT_EQ(display->top(), 65520);
    expectWindow(65510.5, 65520.5);

    for (unsigned reading : {123u, 456u, 789u}) {
        live(reading);
        EXPECT_EQ(data->count(), CurrentGroup::kMaxCount);
        EXPECT_EQ(display->top(), 65520);
        EXPECT_FLOAT_EQ(data->value(65529), float(reading / 10.0));
        expectWindow(65520.5, 65530.5);
        const Bar last = chart().barAt(chart().barCount() - 1);
        EXPECT_DOUBLE_EQ(last.x, 65530.0);
        EXPECT_FLOAT_EQ(last.y, float(reading / 10.0));
        for (int j = 1; j <= 9; ++j)
            EXPECT_EQ(readingInSlot(j), 65520 + j);
        EXPECT_EQ(slot(10).displayText(), QString::number(reading / 10.0, 'f', 1));
        EXPECT_EQ(label("maxIndexLabel"), QStringLiteral("65530"));
        EXPECT_EQ(label("minIndexLabel"), QStringLiteral("65521"));
    }
    EXPECT_EQ(chart().barCount(), CurrentGroup::kMaxCount + 3);
}

// At the cap the bar that shows is the newest one, so it is the one coloured.
TEST_F(WorkspaceFixture, fullGroupColoursTheBarThatShows)
{
    limits = {true, 50.0f, 20.0f};
    load(CurrentGroup::kMaxCount, 30.0f);
    live(999);   // 99.9, marked
    EXPECT_EQ(chart().barAt(chart().barCount() - 1).colour, WorkspaceDisplay::kRed);
    live(300);   // 30.0, in range
    EXPECT_EQ(chart().barAt(chart().barCount() - 1).colour, BarChart::kGreen);

    // New limits recolour the group, the shown bar at 65530 included.
    limits.upper = 25.0f;
    display->recolourAfterLimit();
    EXPECT_EQ(chart().barAt(0).colour, WorkspaceDisplay::kRed);
    EXPECT_EQ(chart().barAt(chart().barCount() - 1).colour, WorkspaceDisplay::kRed);
}

// After a save the saved bars stay up; the first new reading starts a new
// group and the chart afresh, so bars and readings agree.
TEST_F(WorkspaceFixture, firstReadingAfterSaveStartsTheChartAfresh)
{
    limits = {true, 50.0f, 20.0f};
    load(30);
    press("ArrowUp", 5);
    data->markStored(7, QDateTime(), 1, QString());
    live(999);
    ASSERT_EQ(chart().barCount(), 1);
    EXPECT_DOUBLE_EQ(chart().barAt(0).x, 1.0);
    EXPECT_FLOAT_EQ(chart().barAt(0).y, 99.9f);
    EXPECT_EQ(chart().barAt(0).colour, WorkspaceDisplay::kRed);
    expectWindow(0.5, 10.5);
    EXPECT_EQ(label("maxIndexLabel"), QStringLiteral("1"));
    EXPECT_EQ(label("minIndexLabel"), QString());
    EXPECT_EQ(stat("countDisplay"), QStringLiteral("1"));

    liveReadingsNumbered(2, 11);
    EXPECT_EQ(chart().barCount(), 11);
    expectWindow(1.5, 11.5);
    EXPECT_DOUBLE_EQ(chart().barAt(10).x, 11.0);
}

// CLEAR: the question, and what Yes and No leave behind.

#include "WorkspaceFixture.h"
#include "measure/ui/ClearCommand.h"
#include <vector>

using namespace quorvel;
using namespace quorvel::test;

namespace {

class ClearTest : public WorkspaceFixture {
protected:
    void runClear(bool answer)
    {
        messages.answers.push_back(answer);
        clearCommand(*data, messages, [this](bool on) { lamp.push_back(on); });
    }
    std::vector<bool> lamp;
};

const QString kQuestion =
    QStringLiteral("You will delete the measure data currently displayed! \r\n\r\nAre you sure?");

} // namespace

TEST_F(ClearTest, yesEmptiesTheGroupAndEveryDisplay)
{
    std::vector<float> readings(25, 25.0f);
    data->replaceWithStored(6, readings, QDateTime(QDate(2026, 3, 12), QTime(14, 5)), QStringLiteral("stored"), 4);
    press("ArrowUp", 3);

    runClear(true);

    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].caption, QStringLiteral("Data Delete"));
    EXPECT_EQ(messages.shown[0].text, kQuestion);
    EXPECT_EQ(messages.shown[0].icon, MsgIcon::Question);
    EXPECT_EQ(lamp, (std::vector<bool>{true, false}));

    EXPECT_EQ(data->count(), 0);
    EXPECT_EQ(display->top(), 0);
    EXPECT_EQ(data->probeType(), 1);
    EXPECT_EQ(data->storedGroupNumber(), 0);   // no longer the stored group

    EXPECT_EQ(chart().barCount(), 0);
    expectWindow(0.5, 10.5);
    expectColumnEndsAt(0);
    EXPECT_EQ(label("maxIndexLabel"), QString());
    EXPECT_EQ(label("minIndexLabel"), QString());
    for (const char* name : {"averageDisplay", "stdDevDisplay", "maximumDisplay", "minimumDisplay"})
        EXPECT_EQ(stat(name), QStringLiteral(u"0.0 \u03BCm")) << name;
    EXPECT_EQ(stat("countDisplay"), QStringLiteral("0"));
}

TEST_F(ClearTest, noChangesNothing)
{
    load(25);
    press("ArrowUp", 3);

    runClear(false);

    EXPECT_EQ(lamp, (std::vector<bool>{true, false}));
    EXPECT_EQ(data->count(), 25);
    EXPECT_EQ(display->top(), 13);
    EXPECT_EQ(chart().barCount(), 25);
    expectWindow(3.5, 13.5);
    expectColumnEndsAt(13);
    EXPECT_EQ(label("maxIndexLabel"), QStringLiteral("13"));
    EXPECT_EQ(stat("countDisplay"), QStringLiteral("25"));
}

TEST_F(ClearTest, aRedSlotShowsZeroAndStaysRedUntilRefilled)
{
    limits = {true, 50.0f, 20.0f};
    load(1, 60.0f);
    ASSERT_EQ(slot(10).segmentColor(), WorkspaceDisplay::kRed);

    runClear(true);
    EXPECT_EQ(slot(10).displayText(), QStringLiteral("0.0"));
    EXPECT_EQ(slot(10).segmentColor(), WorkspaceDisplay::kRed);

    live(300);   // 30.0 fills the top slot again
    EXPECT_EQ(slot(10).segmentColor(), WorkspaceDisplay::kLime);
}

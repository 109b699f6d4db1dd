// After SAVE the readings on screen are the stored group: every view of the
// group agrees with the window, SAVE does not store them twice, and the next
// live reading starts a new group. The status bar names the stored group on
// screen.

#include "app/MainWindow.h"
#include "measure/ui/StatisticsWindow.h"
#include "platform/DateTimeText.h"
#include "platform/displays/NumericDisplay.h"
#include "platform/widgets/SwitchLedButton.h"
#include "records/ui/GroupBrowser.h"
#include "records/ui/GroupTimeEdit.h"
#include "records/ui/SaveGroupDialog.h"
#include "report/ui/ReportPreview.h"

#include "FakeComPort.h"
#include "FakeMessages.h"
#include "Frames.h"
#include "StoreTestSupport.h"
#include "WhenModal.h"
#include "WindowRecordsSteps.h"

#include <QGroupBox>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <vector>

using namespace quorvel;
using quorvel::test::whenModal;
using Figure = StatisticsWindow::Figure;

namespace {

const QDateTime kSeedTime(QDate(2024, 3, 4), QTime(9, 0));
const QDateTime kSaveTime(QDate(2026, 3, 12), QTime(14, 5));

class GroupOnScreenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QString why;
        ASSERT_TRUE(scratch.create(DatabaseConfig::Engine::SQLite, &why)) << why.toStdString();
        ASSERT_EQ(test::seedGroups(scratch.config(), {{kSeedTime, 2, QStringLiteral("seed"), {1.5f, 2.5f}}}, &why).size(), 1)
            << why.toStdString();
        window.setDatabase(scratch.config());
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // A live measurement of these readings (tenths of a micrometre), START to STOP.
    void measure(const std::vector<uint8_t>& tenths)
    {
        if (window.linkMachine().phase() == LinkPhase::Closed) {
            window.linkMachine().startConnect(QStringLiteral("COM4"), QStringLiteral("COM4"));
            port.deliver(packetText('H'));
        }
        window.onStartClicked();
        for (uint8_t t : tenths)
            port.deliver(packetText('D', {t, 0x00}));
        window.onStartClicked();
    }
    void save() { test::saveFromWindow(window, kSaveTime); }
    void loadFirstGroup() { test::loadFirstGroup(window); }
    int savedGroups() { return test::storedGroupCount(scratch.config()); }
    QString countShown() { return window.findChild<NumericDisplay*>(QStringLiteral("countDisplay"))->text(); }
    // What PRINT's preview shows: Memo4 and the row texts of the first page.
    std::pair<QString, QStringList> printed()
    {
        std::pair<QString, QStringList> seen;
        whenModal([&seen](QWidget* w) {
            auto* preview = qobject_cast<ReportPreview*>(w);
            ASSERT_NE(preview, nullptr);
            for (const PageObject& o : preview->pages().pages.at(0).objects) {
                if (o.name == QLatin1String("Memo4"))
                    seen.first = o.text;
                else if (o.text.startsWith(QLatin1Char('[')))
                    seen.second << o.text.section(QLatin1Char(']'), 0, 0) + QLatin1Char(']');
            }
            preview->reject();
        });
        QTest::mouseClick(window.button(Button::Print), Qt::LeftButton);
        return seen;
    }

    std::unique_ptr<RunState> state = std::make_unique<RunState>();
    test::FakeComPort port;
    test::FakeMessages messages;
    test::ScratchDatabase scratch;
    MainWindow window{*state, port, messages, [] { return QList<PortEntry>{}; }};
};

} // namespace

TEST_F(GroupOnScreenTest, afterSaveEveryViewShowsTheSavedReadingsAsTheStoredGroup)
{
    measure({100, 110, 120, 130, 140});
    save();
    ASSERT_EQ(savedGroups(), 2);

    EXPECT_EQ(window.statusText(1), QStringLiteral("Group 2 of ") + dateTimeText(kSaveTime));
    EXPECT_EQ(countShown(), QStringLiteral("5"));

    window.showStatisticsWindow();
    StatisticsWindow* statistics = window.statisticsWindow();
    EXPECT_EQ(statistics->figureText(Figure::Count), QStringLiteral("5"));
    EXPECT_EQ(statistics->findChild<QGroupBox*>(QStringLiteral("figuresBox"))->title(), QStringLiteral("Group 2"));
    statistics->close();

    window.activateWindow();
    ASSERT_TRUE(window.button(Button::Print)->isEnabled());
    const auto [sensorLine, rows] = printed();
    EXPECT_TRUE(sensorLine.startsWith(QStringLiteral("Group 2    Sensor: "))) << sensorLine.toStdString();
    EXPECT_EQ(rows, (QStringList{"[1]", "[2]", "[3]", "[4]", "[5]"}));
}

TEST_F(GroupOnScreenTest, saveOnAJustSavedGroupSaysWhereItIsAndStoresNothing)
{
    measure({100, 110});
    save();
    ASSERT_EQ(savedGroups(), 2);

    int dialogs = 0;
    QTimer::singleShot(300, &window, [&dialogs] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            ++dialogs;
            modal->close();
        }
    });
    QTest::mouseClick(window.button(Button::Save), Qt::LeftButton);
    QTest::qWait(400);
    EXPECT_EQ(dialogs, 0);
    EXPECT_EQ(savedGroups(), 2);
    ASSERT_FALSE(messages.shown.empty());
    EXPECT_EQ(messages.shown.back().text, QStringLiteral("These readings are already stored as group 2."));
    EXPECT_EQ(messages.shown.back().icon, MsgIcon::Information);
}

TEST_F(GroupOnScreenTest, theNextLiveReadingAfterSaveStartsANewGroup)
{
    measure({100, 110, 120});
    save();
    measure({99});
    EXPECT_EQ(state->currentGroup.count(), 1);
    EXPECT_FLOAT_EQ(state->currentGroup.value(0), 9.9f);
    EXPECT_EQ(countShown(), QStringLiteral("1"));
    EXPECT_EQ(window.statusText(1), QString());   // no stored group on screen any more

    // The new group is saved as a group of its own.
    save();
    ASSERT_EQ(savedGroups(), 3);
    EXPECT_EQ(window.statusText(1), QStringLiteral("Group 3 of ") + dateTimeText(kSaveTime));
}

TEST_F(GroupOnScreenTest, theStatusBarNamesALoadedGroupUntilItIsChangedOrCleared)
{
    loadFirstGroup();
    const QString named = QStringLiteral("Group 1 of ") + dateTimeText(kSeedTime);
    EXPECT_EQ(window.statusText(1), named);

    // A measurement shows its activity and gives the panel back when it ends.
    window.linkMachine().startConnect(QStringLiteral("COM4"), QStringLiteral("COM4"));
    port.deliver(packetText('H'));
    window.onStartClicked();
    EXPECT_NE(window.statusText(1), named);
    window.onStartClicked();
    EXPECT_EQ(window.statusText(1), named);

    messages.answers = {true};
    QTest::mouseClick(window.button(Button::Clear), Qt::LeftButton);
    EXPECT_EQ(window.statusText(1), QString());

    // A reading measured onto the loaded group makes it a group of its own.
    loadFirstGroup();
    ASSERT_EQ(window.statusText(1), named);
    measure({50});
    EXPECT_EQ(state->currentGroup.count(), 3);
    EXPECT_EQ(window.statusText(1), QString());
}

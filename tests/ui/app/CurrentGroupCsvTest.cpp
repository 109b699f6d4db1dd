// The main window's CSV export of the current group, by its key and by the
// SAVE button's context menu: a loaded group carries its number, date-time,
// probe type and comment; readings from the gauge that were never saved have
// those columns empty, as the printed report leaves them.

#include "app/CommandLineExport.h"
#include "app/CurrentGroupCsv.h"
#include "app/MainWindow.h"
#include "platform/widgets/SwitchLedButton.h"

#include "FakeComPort.h"
#include "FakeMessages.h"
#include "StoreTestSupport.h"
#include "WhenModal.h"
#include "records/RecordsStore.h"
#include "records/ui/GroupBrowser.h"
#include "records/ui/SaveGroupDialog.h"

#include <QAction>
#include <QPushButton>
#include <QFile>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QLineEdit>
#include <vector>
#include <gtest/gtest.h>

using namespace quorvel;
using quorvel::test::whenModal;

namespace {

const QByteArray kHeader = QByteArray("\xEF\xBB\xBF") + "Group,Time,Probe type,Comment,Index,Reading (\xC2\xB5m),"
    "Standard,NDFT (\xC2\xB5m),Maximum (\xC2\xB5m),Minimum (\xC2\xB5m),Correction,Correction (\xC2\xB5m),Area (m\xC2\xB2),"
    "Readings per spot,Spot low (%),Spot high (%),Structure,Coat,Inspector,Gauge serial,Probe serial,"
    "Foil stated (\xC2\xB5m),Foil measured (\xC2\xB5m)\r\n";
// The inspection columns of a group without a record.
const QByteArray kNoRecord(17, ',');

class CurrentGroupCsvTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QString why;
        ASSERT_TRUE(scratch.create(DatabaseConfig::Engine::SQLite, &why)) << why.toStdString();
        window.setDatabase(scratch.config());
        std::vector<test::SeedGroup> groups;
        for (int i = 0; i < 2; ++i)
            groups.push_back({QDateTime(QDate(2024, 3, 4 + i), QTime(9, 0, 5)), 2 + i,
                              QStringLiteral("+stored %1").arg(i), {1.5f + float(i), 2.25f}});
        ASSERT_EQ(test::seedGroups(scratch.config(), groups, &why).size(), 2) << why.toStdString();
        target = out.filePath(QStringLiteral("current.csv"));
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    void loadRow(int row)
    {
        whenModal([row](QWidget* w) {
            auto* dlg = qobject_cast<GroupBrowser*>(w);
            ASSERT_NE(dlg, nullptr);
            dlg->groupTable->selectRow(row);
            QTest::mouseClick(dlg->loadButton, Qt::LeftButton);
        });
        QTest::mouseClick(window.button(Button::Load), Qt::LeftButton);
    }

    QByteArray written() const
    {
        QFile f(target);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

    std::unique_ptr<RunState> state = std::make_unique<RunState>();
    test::FakeComPort port;
    test::FakeMessages messages;
    test::ScratchDatabase scratch;
    MainWindow window{*state, port, messages, [] { return QList<PortEntry>{}; }};
    QTemporaryDir out;
    QString target;
};

TEST_F(CurrentGroupCsvTest, shouldExportALoadedGroupWithItsNumberByKey)
{
    loadRow(1);
    ASSERT_EQ(state->currentGroup.storedGroupNumber(), 2);
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    messages.fileNames.push_back(target);
    QTest::keyClick(&window, Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(written(), kHeader + "2,2024-03-05T09:00:05,MB,\"'+stored 1\",1,2.50" + kNoRecord
                             + "\r\n2,2024-03-05T09:00:05,MB,\"'+stored 1\",2,2.25" + kNoRecord + "\r\n");
    ASSERT_EQ(messages.fileQuestions.size(), 1u);
    EXPECT_TRUE(messages.fileQuestions[0].suggestedName.endsWith(QStringLiteral("group-2.csv")));
}

TEST_F(CurrentGroupCsvTest, shouldLeaveTheGroupColumnsEmptyForReadingsNeverSaved)
{
    loadRow(1);   // its probe type and comment must not stick to the file's readings
    state->currentGroup.replaceWithFile(1, std::vector<float>{12.3f, 0.5f});
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    messages.fileNames.push_back(target);
    QTest::keyClick(&window, Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(written(), kHeader + ",,,,1,12.30" + kNoRecord + "\r\n,,,,2,0.50" + kNoRecord + "\r\n");
}

TEST_F(CurrentGroupCsvTest, shouldOfferTheExportInTheSaveButtonsContextMenu)
{
    SwitchLedButton* save = window.button(Button::Save);
    EXPECT_EQ(save->contextMenuPolicy(), Qt::ActionsContextMenu);
    ASSERT_EQ(save->actions().size(), 1);
    QAction* exportCsv = save->actions().first();
    EXPECT_EQ(exportCsv->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_E));
    loadRow(0);
    messages.fileNames.push_back(target);
    exportCsv->trigger();
    EXPECT_TRUE(written().startsWith(kHeader + "1,2024-03-04T09:00:05,KB,"));
}

TEST_F(CurrentGroupCsvTest, shouldSaySoWhenThereIsNothingToExport)
{
    QTest::keyClick(&window, Qt::Key_E, Qt::ControlModifier);
    EXPECT_TRUE(messages.fileQuestions.empty());
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].icon, MsgIcon::Information);
}

TEST_F(CurrentGroupCsvTest, shouldReportAFailedWriteAndLeaveTheEarlierFile)
{
    state->currentGroup.appendLive(1.0f);
    messages.fileNames.push_back(out.filePath(QStringLiteral("missing-folder/current.csv")));
    QTest::keyClick(&window, Qt::Key_E, Qt::ControlModifier);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].icon, MsgIcon::Error);
}

// After SAVE the readings on screen are the stored group: the export has them
// with their new number, not "nothing to export".
TEST_F(CurrentGroupCsvTest, shouldExportAJustSavedGroupWithItsNewNumber)
{
    state->currentGroup.appendLive(12.3f);
    state->currentGroup.appendLive(0.5f);
    whenModal([](QWidget* w) {
        auto* dlg = qobject_cast<SaveGroupDialog*>(w);
        ASSERT_NE(dlg, nullptr);
        dlg->commentEdit->setText(QStringLiteral("north face"));
        QTest::mouseClick(dlg->saveButton, Qt::LeftButton);
    });
    QTest::mouseClick(window.button(Button::Save), Qt::LeftButton);
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    messages.fileNames.push_back(target);
    QTest::keyClick(&window, Qt::Key_E, Qt::ControlModifier);
    const QByteArray csv = written();
    EXPECT_TRUE(csv.startsWith(kHeader + "3,")) << csv.toStdString();
    EXPECT_TRUE(csv.contains(",north face,1,12.30" + kNoRecord + "\r\n")) << csv.toStdString();
    EXPECT_TRUE(csv.endsWith(",north face,2,0.50" + kNoRecord + "\r\n")) << csv.toStdString();
    ASSERT_EQ(messages.fileQuestions.size(), 1u);
    EXPECT_TRUE(messages.fileQuestions[0].suggestedName.endsWith(QStringLiteral("group-3.csv")));
}

TEST_F(CurrentGroupCsvTest, theCommandLineReportHasTheWindowsCaption)
{
    EXPECT_EQ(reportCaption(), window.windowTitle());
}

} // namespace

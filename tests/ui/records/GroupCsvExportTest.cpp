// The management dialog's CSV export: the groups picked with Ctrl/Shift in
// the grid go to one file, by key or by the grid's context menu, while Load
// Data keeps acting on the current row; a file that cannot be written is
// reported and leaves nothing behind.

#include "FakeMessages.h"
#include "StoreTestSupport.h"

#include "records/RecordsStore.h"
#include "records/ui/GroupBrowser.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace quorvel;

namespace {

// The group number column of each data row.
QStringList groupsIn(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {QStringLiteral("<missing>")};
    QStringList gids;
    const QList<QByteArray> lines = f.readAll().split('\n');
    for (qsizetype i = 1; i < lines.size(); ++i) {
        if (!lines[i].isEmpty())
            gids.append(QString::fromUtf8(lines[i].left(lines[i].indexOf(','))));
    }
    return gids;
}

class GroupCsvExportTest : public ::testing::Test {
protected:
    // Seeds four groups, each with probe type 3, one reading of i + 0.5, a comment c0 to c3, and
    // dates 2 to 5 January 2024 at 08:30. The tests below expect grid row i to hold group i + 1
    // (row 2 is group 3, comment "c2").
    void SetUp() override
    {
        QString why;
        ASSERT_TRUE(scratch.create(DatabaseConfig::Engine::SQLite, &why)) << why.toStdString();
        std::vector<test::SeedGroup> seeds;
        for (int i = 0; i < 4; ++i)
            seeds.push_back({QDateTime(QDate(2024, 1, 2 + i), QTime(8, 30)), 3, QStringLiteral("c%1").arg(i), {float(i) + 0.5f}});
        ASSERT_EQ(test::seedGroups(scratch.config(), seeds, &why).size(), 4) << why.toStdString();
        target = out.filePath(QStringLiteral("picked.csv"));
    }

    // Clicks the centre of column 1 through the viewport, the way a user would, so the view's own
    // selection handling applies the modifiers.
    void clickRow(GroupBrowser& dlg, int row, Qt::KeyboardModifiers modifiers)
    {
        const QRect cell = dlg.groupTable->visualRect(dlg.groupTable->model()->index(row, 1));
        QTest::mouseClick(dlg.groupTable->viewport(), Qt::LeftButton, modifiers, cell.center());
    }

    test::ScratchDatabase scratch;
    test::FakeMessages messages;
    QTemporaryDir out;
    QString target;
};

TEST_F(GroupCsvExportTest, shouldExportTheRowsPickedWithCtrlAndShiftInGridOrder)
{
    GroupBrowser dlg(scratch.config(), messages);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    clickRow(dlg, 3, Qt::NoModifier);
    clickRow(dlg, 0, Qt::ControlModifier);
    // Group 4 was clicked first, yet the list comes back in grid order.
    EXPECT_EQ(dlg.selectedGroups(), (QList<int>{1, 4}));
    messages.fileNames.push_back(target);
    QTest::keyClick(dlg.groupTable, Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(groupsIn(target), (QStringList{"1", "4"}));
    ASSERT_EQ(messages.fileQuestions.size(), 1u);
    EXPECT_TRUE(messages.fileQuestions[0].filter.contains(QStringLiteral("*.csv")));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].icon, MsgIcon::Information);

    // Shift+Down from the current row (1) adds the next one; Shift-click a range.
    clickRow(dlg, 1, Qt::NoModifier);
    QTest::keyClick(dlg.groupTable, Qt::Key_Down, Qt::ShiftModifier);
    // The anchor is row 1, so Shift-clicking row 3 spans rows 1 to 3, which are groups 2, 3 and 4.
    EXPECT_EQ(dlg.selectedGroups(), (QList<int>{2, 3}));
    clickRow(dlg, 3, Qt::ShiftModifier);
    EXPECT_EQ(dlg.selectedGroups(), (QList<int>{2, 3, 4}));
}

TEST_F(GroupCsvExportTest, shouldOfferTheExportInTheGridsContextMenu)
{
    GroupBrowser dlg(scratch.config(), messages);
    // With this policy the table's own actions make up its context menu, so the export action must
    // be one of them.
    EXPECT_EQ(dlg.groupTable->contextMenuPolicy(), Qt::ActionsContextMenu);
    ASSERT_TRUE(dlg.groupTable->actions().contains(dlg.exportCsvAction));
    EXPECT_TRUE(dlg.exportCsvAction->isEnabled());
    dlg.groupTable->selectRow(2);
    messages.fileNames.push_back(target);
    dlg.exportCsvAction->trigger();
    EXPECT_EQ(groupsIn(target), QStringList{"3"});
}

TEST_F(GroupCsvExportTest, shouldKeepLoadOnTheCurrentRowWhenSeveralArePicked)
{
    GroupBrowser dlg(scratch.config(), messages);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    clickRow(dlg, 0, Qt::NoModifier);
    clickRow(dlg, 2, Qt::ControlModifier);
    // The Ctrl-click made row 2 current while row 0 stays picked; Load has to take row 2, which
    // holds group 3 and comment "c2".
    ASSERT_EQ(dlg.groupTable->currentIndex().row(), 2);
    QTest::mouseClick(dlg.loadButton, Qt::LeftButton);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.loadedGroup().gid, 3);
    EXPECT_EQ(dlg.loadedGroup().comment, QStringLiteral("c2"));
}

TEST_F(GroupCsvExportTest, shouldWriteNothingWhenTheFileDialogIsCancelled)
{
    GroupBrowser dlg(scratch.config(), messages);
    dlg.exportCsvAction->trigger();   // no scripted name: cancelled
    EXPECT_EQ(messages.fileQuestions.size(), 1u);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_TRUE(QDir(out.path()).isEmpty());
}

TEST_F(GroupCsvExportTest, shouldReportAFileThatCannotBeWritten)
{
    GroupBrowser dlg(scratch.config(), messages);
    // The folder does not exist, so the write fails; the error must name the file, and nothing,
    // not even the folder, may be created.
    messages.fileNames.push_back(out.filePath(QStringLiteral("no-such-folder/picked.csv")));
    dlg.exportCsvAction->trigger();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].icon, MsgIcon::Error);
    EXPECT_TRUE(messages.shown[0].text.contains(QStringLiteral("picked.csv"))) << messages.shown[0].text.toStdString();
    EXPECT_TRUE(QDir(out.path()).isEmpty());
}

TEST_F(GroupCsvExportTest, shouldAddTheCsvEndingToANameWithoutOne)
{
    GroupBrowser dlg(scratch.config(), messages);
    messages.fileNames.push_back(out.filePath(QStringLiteral("plain")));
    dlg.exportCsvAction->trigger();
    // No row was clicked, yet the export writes group 1, the first row's group; the name "plain"
    // gets ".csv" added.
    EXPECT_EQ(groupsIn(out.filePath(QStringLiteral("plain.csv"))), QStringList{"1"});
}

TEST_F(GroupCsvExportTest, shouldKeepTheGridAndTheButtonRowAsTheyWere)
{
    GroupBrowser dlg(scratch.config(), messages);
    // Four push buttons in all, each on the same row as Load Data.
    EXPECT_EQ(dlg.groupTable->geometry(), QRect(0, 0, 550, 240));
    const QList<QPushButton*> buttons = dlg.findChildren<QPushButton*>();
    EXPECT_EQ(buttons.size(), 4);
    for (QPushButton* b : buttons)
        EXPECT_EQ(b->y(), dlg.loadButton->y()) << b->objectName().toStdString();
}

} // namespace

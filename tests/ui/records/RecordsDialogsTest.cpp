// The save, management and modify dialogs over a scratch SQLite database,
// offscreen, with scripted message boxes.

#include "FakeMessages.h"
#include "StoreTestSupport.h"

#include "platform/DateTimeText.h"
#include "records/RecordsStore.h"
#include "records/ui/StoreMessages.h"
#include "records/ui/ClippedTipDelegate.h"
#include "records/ui/GroupTableModel.h"
#include "records/ui/GroupTimeEdit.h"
#include "records/ui/GroupBrowser.h"
#include "records/ui/SaveGroupDialog.h"
#include "records/ui/EditGroupDialog.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

using namespace quorvel;
using quorvel::test::FakeMessages;

namespace {

// The exact text of the delete question, compared whole, line break \r\n included; the button and
// Ctrl+Delete must both show it.
const QString kQuestion = QStringLiteral("\u5e8f\u53f7\u4e3a 2 \u7684\u4e00\u7ec4\u6d4b\u91cf\u8bb0\u5f55\u5c06\u88ab\u5220\u9664\uff0c\r\n"
                                         "\u60a8\u786e\u8ba4\u5417\uff1f");

// Each test starts on an empty SQLite scratch database; cur is the group the save dialogs are
// given.
class RecordsDialogsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QString why;
        ASSERT_TRUE(scratch.create(DatabaseConfig::Engine::SQLite, &why)) << why.toStdString();
    }
    // Group i+1 is dated the 2nd+i of January 2024 at 8:30, with probe type 3 and comment "g1",
    // "g2" and so on, and holds the readings 12.3, 45.6 and 7.8.
    void saveGroups(int n)
    {
        std::vector<test::SeedGroup> seeds;
        for (int i = 0; i < n; ++i)
            seeds.push_back({QDateTime(QDate(2024, 1, 2 + i), QTime(8, 30)), 3, QStringLiteral("g%1").arg(i + 1),
                             {12.3f, 45.6f, 7.8f}});
        QString why;
        ASSERT_EQ(test::seedGroups(scratch.config(), seeds, &why).size(), n) << why.toStdString();
    }
    // Opens a store of its own at each call so that it sees what the dialogs wrote; EXPECT is used
    // because ASSERT cannot return a value, and a failure yields an empty list.
    QList<GroupRow> groups()
    {
        RecordsStore store(scratch.config());
        QString why;
        EXPECT_TRUE(openStore(store, &why)) << why.toStdString();
        const StoreResult<QList<GroupRow>> rows = store.listGroups();
        EXPECT_TRUE(rows.ok()) << debugText(rows.error()).toStdString();
        return rows.ok() ? *rows : QList<GroupRow>();
    }
    // The current group as the window would hand it to SAVE.
    void holdReadings(std::vector<float> readings, int probeType)
    {
        // A null time and an empty comment are given, so the dialog presets its own.
        cur.replaceWithStored(0, readings, QDateTime(), QString(), probeType);
    }
    // Follows the focus chain steps times, counting every widget, including those that take no
    // focus.
    static QWidget* nextInTabOrder(QWidget* w, int steps)
    {
        for (int i = 0; i < steps; ++i)
            w = w->nextInFocusChain();
        return w;
    }

    test::ScratchDatabase scratch;
    FakeMessages messages;
    CurrentGroup cur;
};

TEST_F(RecordsDialogsTest, saveDialogShouldOpenWithQuitFocusedAndTheCurrentProbe)
{
    holdReadings({}, 5);
    SaveGroupDialog dlg(cur, scratch.config(), messages);
    dlg.show();
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Save Data"));
    // Offscreen the application may report no focus widget, so the dialog's own is used instead.
    EXPECT_EQ(QApplication::focusWidget() ? QApplication::focusWidget() : dlg.focusWidget(), dlg.quitButton);
    EXPECT_EQ(dlg.probeBox->currentText(), QStringLiteral("KB-R"));
    EXPECT_EQ(dlg.probeBox->count(), 10);
    EXPECT_LE(qAbs(dlg.timeEdit->dateTime().secsTo(QDateTime::currentDateTime())), 5);
    EXPECT_TRUE(dlg.timeEdit->calendarPopup());
    EXPECT_EQ(dlg.commentEdit->maxLength(), 50);
    const QList<QWidget*> order = {dlg.quitButton, dlg.timeEdit, dlg.probeBox, dlg.commentEdit, dlg.saveButton};
    // Widgets that take no focus or are not in the list, such as labels, are skipped, so only the
    // relative order of the five is checked.
    for (int i = 0; i + 1 < order.size(); ++i) {
        QWidget* w = order[i];
        do
            w = w->nextInFocusChain();
        while (w->focusPolicy() == Qt::NoFocus || !order.contains(w));
        EXPECT_EQ(w, order[i + 1]) << "after " << i;
    }
}

TEST_F(RecordsDialogsTest, saveDialogShouldCloseSilentlyOnAnEmptyGroupAndSaveAFullOne)
{
    holdReadings({}, 2);
    {
        SaveGroupDialog dlg(cur, scratch.config(), messages);
        // Box index 6 is probe type 7: savedAs reports it below.
        dlg.probeBox->setCurrentIndex(6);
        QTest::mouseClick(dlg.saveButton, Qt::LeftButton);
        EXPECT_EQ(dlg.result(), QDialog::Accepted);
        // An empty group is accepted, but number 0 means nothing was stored.
        EXPECT_EQ(dlg.savedAs().number, 0);
    }
    EXPECT_TRUE(groups().isEmpty());

    holdReadings({1.5f, 2.5f}, 2);
    SaveGroupDialog dlg(cur, scratch.config(), messages);
    dlg.probeBox->setCurrentIndex(6);
    // The apostrophe checks that a quote goes through to the database intact.
    dlg.commentEdit->setText(QStringLiteral("o'clock"));
    QTest::mouseClick(dlg.saveButton, Qt::LeftButton);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    // The dialog only reads the group; the window marks it stored with these.
    EXPECT_EQ(cur.count(), 2);
    EXPECT_EQ(dlg.savedAs().number, 1);
    EXPECT_EQ(dlg.savedAs().probeType, 7);
    EXPECT_EQ(dlg.savedAs().comment, QStringLiteral("o'clock"));
    ASSERT_EQ(groups().size(), 1);
    EXPECT_EQ(groups()[0].time.toDateTime(), dlg.savedAs().time);
    EXPECT_EQ(groups()[0].comment.toString(), QStringLiteral("o'clock"));
    // The stored time has no milliseconds, matching the second-resolution "now" the editor showed.
    EXPECT_EQ(groups()[0].time.toDateTime().time().msec(), 0);   // the preset "now", as shown
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(RecordsDialogsTest, saveDialogShouldStayOpenAndKeepTheGroupWhenTheFileIsMissing)
{
    DatabaseConfig missing;
    missing.file = scratch.dir() + QStringLiteral("/none.mdb");
    holdReadings({1.0f, 2.0f, 3.0f}, 2);
    SaveGroupDialog dlg(cur, missing, messages);
    dlg.probeBox->setCurrentIndex(6);
    QTest::mouseClick(dlg.saveButton, Qt::LeftButton);
    // Rejected here means the dialog is still open: the error is shown, and the group keeps its
    // three readings.
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
    ASSERT_EQ(messages.shown.size(), 1u);
    // The caption is compared exactly, its trailing space included.
    EXPECT_EQ(messages.shown[0].caption, QStringLiteral("Quorvel "));
    EXPECT_TRUE(messages.shown[0].text.contains(QStringLiteral("does not exist")));
    EXPECT_EQ(dlg.savedAs().number, 0);
    EXPECT_EQ(cur.count(), 3);
}

TEST_F(RecordsDialogsTest, twoDigitYearsShouldBeReadFrom1950)
{
    // Values of 100 and above, such as 2024, pass through unchanged.
    const int cases[][2] = {{0, 2000}, {49, 2049}, {50, 1950}, {99, 1999}, {2024, 2024}};
    for (const auto& c : cases)
        EXPECT_EQ(GroupTimeEdit::fullYear(c[0]), c[1]) << c[0];
}

TEST_F(RecordsDialogsTest, managementDialogShouldListGroupsAndStartOnTheFirstRow)
{
    saveGroups(2);
    GroupBrowser dlg(scratch.config(), messages);
    dlg.show();
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Data Management"));
    const auto* model = dlg.groupTable->model();
    ASSERT_EQ(model->rowCount(), 2);
    EXPECT_EQ(model->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Time"));
    // Column 1 holds the time formatted by dateTimeText, and column 2 shows probe type 3 as "MB".
    EXPECT_EQ(model->index(0, 1).data().toString(), dateTimeText(QDateTime(QDate(2024, 1, 2), QTime(8, 30))));
    EXPECT_EQ(model->index(0, 2).data().toString(), QStringLiteral("MB"));
    EXPECT_EQ(dlg.groupTable->currentIndex().row(), 0);
    EXPECT_EQ(dlg.groupTable->size(), QSize(550, 240));
    EXPECT_EQ(dlg.loadButton->size(), QSize(100, 25));
    EXPECT_EQ(dlg.groupTable->editTriggers(), QAbstractItemView::NoEditTriggers);
    const auto* header = dlg.groupTable->horizontalHeader();
    // The Time column is about three times as wide as column 0.
    EXPECT_NEAR(double(header->sectionSize(1)) / header->sectionSize(0), 3.0, 0.1);
    EXPECT_GE(header->length(), 470);
}

TEST_F(RecordsDialogsTest, aCellShouldOfferItsTooltipOnlyWhenClipped)
{
    QStyleOptionViewItem option;
    option.fontMetrics = QFontMetrics(QApplication::font());
    const QString text = QStringLiteral("a comment of some length");
    // Half the text's advance clips it; the full advance plus 20 pixels leaves room.
    option.rect = QRect(0, 0, option.fontMetrics.horizontalAdvance(text) / 2, 20);
    EXPECT_TRUE(ClippedTipDelegate::isClipped(option, text));
    option.rect.setWidth(option.fontMetrics.horizontalAdvance(text) + 20);
    EXPECT_FALSE(ClippedTipDelegate::isClipped(option, text));
}

TEST_F(RecordsDialogsTest, sensorOutsideTheListShouldShowAnEmptyCell)
{
    GroupTableModel model;
    // Probe type 11 lies past the ten entries of the list, so its cell is empty while the time
    // cell is still filled.
    model.setRows({GroupRow{1, QDateTime(QDate(2024, 1, 1), QTime(0, 0)), 11, QStringLiteral("x")}});
    EXPECT_EQ(model.index(0, 2).data().toString(), QString());
    EXPECT_EQ(model.index(0, 1).data().toString(), dateTimeText(QDateTime(QDate(2024, 1, 1), QTime(0, 0))));
}

TEST_F(RecordsDialogsTest, deleteShouldAskAndKeepTheGroupOnNoAndDropItOnYes)
{
    saveGroups(3);
    GroupBrowser dlg(scratch.config(), messages);
    // Row 1 is group 2, the middle one of three.
    dlg.groupTable->selectRow(1);
    // Answers are consumed in order: No to the button, then Yes to Ctrl+Delete.
    messages.answers = {false, true};
    QTest::mouseClick(dlg.deleteButton, Qt::LeftButton);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].caption, QStringLiteral("\u5220\u9664\u786e\u8ba4"));
    EXPECT_EQ(messages.shown[0].text, kQuestion);
    EXPECT_EQ(dlg.groupTable->model()->rowCount(), 3);

    // Ctrl+Delete in the grid asks the same question.
    QTest::keyClick(dlg.groupTable, Qt::Key_Delete, Qt::ControlModifier);
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[1].text, kQuestion);
    EXPECT_EQ(dlg.groupTable->model()->rowCount(), 2);
    // The store is read after the dialog closes, so this checks the deletion reached the database,
    // not just the model.
    dlg.reject();
    const auto left = groups();
    ASSERT_EQ(left.size(), 2);
    // The rows left are groups 1 and 3, so the selected middle group was the one dropped.
    EXPECT_EQ(left[1].gid, 3);
}

TEST_F(RecordsDialogsTest, withNoGroupsTheButtonsShouldDoNothing)
{
    GroupBrowser dlg(scratch.config(), messages);
    QTest::mouseClick(dlg.deleteButton, Qt::LeftButton);
    QTest::mouseClick(dlg.loadButton, Qt::LeftButton);
    QTest::mouseClick(dlg.modifyButton, Qt::LeftButton);
    EXPECT_TRUE(messages.shown.empty());
    // No load happened: the result stays Rejected and loadedGroup has gid 0.
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
    EXPECT_EQ(dlg.loadedGroup().gid, 0);
}

TEST_F(RecordsDialogsTest, aFailedOpenShouldShowTheErrorAndLeaveOnlyQuit)
{
    DatabaseConfig missing;
    missing.file = scratch.dir() + QStringLiteral("/none.mdb");
    // The error is shown during construction, before the dialog is ever shown.
    GroupBrowser dlg(missing, messages);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].caption, QStringLiteral("Quorvel "));
    EXPECT_EQ(messages.shown[0].icon, MsgIcon::Error);
    EXPECT_FALSE(dlg.loadButton->isEnabled());
    EXPECT_FALSE(dlg.modifyButton->isEnabled());
    EXPECT_FALSE(dlg.deleteButton->isEnabled());
    EXPECT_TRUE(dlg.closeButton->isEnabled());
}

TEST_F(RecordsDialogsTest, loadButtonAndEnterShouldReadTheSelectedGroupAndEndAccepted)
{
    saveGroups(2);
    const std::function<void(GroupBrowser&)> ways[] = {
        [](GroupBrowser& d) { QTest::mouseClick(d.loadButton, Qt::LeftButton); },
        [](GroupBrowser& d) { QTest::keyClick(d.groupTable, Qt::Key_Return); },
    };
    // A fresh dialog for each way, so the first way's accepted result cannot carry into the
    // second.
    for (const auto& loadWith : ways) {
        GroupBrowser dlg(scratch.config(), messages);
        dlg.groupTable->selectRow(1);
        loadWith(dlg);
        EXPECT_EQ(dlg.result(), QDialog::Accepted);
        const LoadedGroup& g = dlg.loadedGroup();
        EXPECT_EQ(g.gid, 2);
        ASSERT_EQ(g.readings.size(), 3u);
        EXPECT_EQ(g.comment, QStringLiteral("g2"));
        EXPECT_FLOAT_EQ(g.readings[1], 45.6f);
    }
}

// Acts on the modify dialog once it runs modally, from inside its event loop.
void onModifyDialog(std::function<void(EditGroupDialog*)> act)
{
    // A modal dialog's exec() blocks the click that opened it, so the action is queued to run
    // inside that dialog's event loop; a dialog still visible afterwards is rejected so that
    // exec() returns and the test does not hang.
    QTimer::singleShot(0, [act] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* upd = qobject_cast<EditGroupDialog*>(w); upd && upd->isVisible()) {
                act(upd);
                if (upd->isVisible())
                    upd->reject();
                return;
            }
        }
        ADD_FAILURE() << "no modify dialog open";
    });
}

TEST_F(RecordsDialogsTest, modifyShouldShowTheRowSaveOnSaveAndKeepItOnQuit)
{
    saveGroups(1);
    GroupBrowser dlg(scratch.config(), messages);
    // Quit must discard the edited comment, so the grid still shows "g1" afterwards.
    onModifyDialog([](EditGroupDialog* upd) {
        EXPECT_EQ(upd->windowTitle(), QStringLiteral("Modify Parameters"));
        EXPECT_EQ(upd->probeBox->currentText(), QStringLiteral("MB"));
        EXPECT_EQ(upd->commentEdit->text(), QStringLiteral("g1"));
        EXPECT_EQ(upd->timeEdit->dateTime(), QDateTime(QDate(2024, 1, 2), QTime(8, 30)));
        upd->commentEdit->setText(QStringLiteral("discarded"));
        QTest::mouseClick(upd->quitButton, Qt::LeftButton);
    });
    QTest::mouseClick(dlg.modifyButton, Qt::LeftButton);
    EXPECT_EQ(dlg.groupTable->model()->index(0, 3).data().toString(), QStringLiteral("g1"));

    onModifyDialog([](EditGroupDialog* upd) {
        // Box index 9 is "MC", probe type 10, which the load below reads back.
        upd->probeBox->setCurrentIndex(9);
        upd->commentEdit->setText(QStringLiteral("changed"));
        upd->timeEdit->setDateTime(QDateTime(QDate(2023, 6, 7), QTime(9, 10, 11)));
        QTest::mouseClick(upd->saveButton, Qt::LeftButton);
    });
    QTest::mouseClick(dlg.modifyButton, Qt::LeftButton);
    EXPECT_EQ(dlg.groupTable->model()->index(0, 2).data().toString(), QStringLiteral("MC"));
    EXPECT_EQ(dlg.groupTable->model()->index(0, 3).data().toString(), QStringLiteral("changed"));

    // Shown so that visualRect gives real geometry for the clicks.
    dlg.show();
    // A double-click on a row loads it; a view sees a press first, as from a real mouse.
    const QPoint cell = dlg.groupTable->visualRect(dlg.groupTable->model()->index(0, 1)).center();
    QTest::mouseClick(dlg.groupTable->viewport(), Qt::LeftButton, {}, cell);
    QTest::mouseDClick(dlg.groupTable->viewport(), Qt::LeftButton, {}, cell);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    const LoadedGroup& g = dlg.loadedGroup();
    EXPECT_EQ(g.probeType, 10);
    EXPECT_EQ(g.comment, QStringLiteral("changed"));
    EXPECT_EQ(g.time, QDateTime(QDate(2023, 6, 7), QTime(9, 10, 11)));
    EXPECT_EQ(g.readings.size(), 3u);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(RecordsDialogsTest, modifyShouldKeepALongStoredCommentThatWasNotEditedAndLimitTypedOnes)
{
    saveGroups(1);
    // Longer than the 50 characters the comment box allows, written directly by SQL as another
    // program could; it has no apostrophe, so it goes into the literal as it stands.
    const QString longComment = QStringLiteral("written by another program, longer than fifty characters: %1")
                                .arg(QString(20, QLatin1Char('z')));
    ASSERT_TRUE(test::rawSql(scratch.config(), QStringLiteral("UPDATE \"group\" SET \"Rem\" = '%1'").arg(longComment)));
    GroupBrowser dlg(scratch.config(), messages);
    onModifyDialog([&](EditGroupDialog* upd) {
        EXPECT_EQ(upd->commentEdit->text(), longComment);
        upd->probeBox->setCurrentIndex(4);
        // The comment was not edited, so Save keeps it whole and closes.
        QTest::mouseClick(upd->saveButton, Qt::LeftButton);
        EXPECT_FALSE(upd->isVisible());
    });
    QTest::mouseClick(dlg.modifyButton, Qt::LeftButton);
    EXPECT_EQ(dlg.groupTable->model()->index(0, 3).data().toString(), longComment);
    EXPECT_EQ(dlg.groupTable->model()->index(0, 2).data().toString(), QStringLiteral("KB-R"));
    EXPECT_TRUE(messages.shown.empty());

    // What the user types is held to the limit: the dialog says so and stays open.
    onModifyDialog([&](EditGroupDialog* upd) {
        upd->commentEdit->setFocus();
        QTest::keyClick(upd->commentEdit, Qt::Key_End);
        // One Backspace makes the comment typed, but it stays over 50 characters, so Save shows a
        // message naming the limit and the dialog stays open until onModifyDialog rejects it.
        QTest::keyClick(upd->commentEdit, Qt::Key_Backspace);
        QTest::mouseClick(upd->saveButton, Qt::LeftButton);
        EXPECT_TRUE(upd->isVisible());
    });
    QTest::mouseClick(dlg.modifyButton, Qt::LeftButton);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_TRUE(messages.shown[0].text.contains(QStringLiteral("50"))) << messages.shown[0].text.toStdString();
    dlg.reject();
    // The rejected edit left the stored comment untouched.
    EXPECT_EQ(groups()[0].comment.toString(), longComment);
}

TEST_F(RecordsDialogsTest, saveDialogShouldStayOpenWhileAnotherStationHoldsTheDatabase)
{
    // Needs a PostgreSQL server, which SQLite cannot stand in for, and is skipped without one.
    if (test::pgTestUrl().isEmpty())
        GTEST_SKIP() << "no PostgreSQL server for this run";
    test::ScratchDatabase server;
    QString why;
    ASSERT_TRUE(server.create(DatabaseConfig::Engine::PostgreSQL, &why)) << why.toStdString();
    holdReadings({1.5f, 2.5f}, 1);
    SaveGroupDialog dlg(cur, server.config(), messages);
    {
        // The lock is held only inside this block; once other is gone, the second click below
        // saves group 1.
        test::StationHoldingTheLock other(server.config());
        ASSERT_TRUE(other.holds()) << other.error().toStdString();
        QTest::mouseClick(dlg.saveButton, Qt::LeftButton);
        EXPECT_EQ(dlg.result(), QDialog::Rejected);
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_TRUE(messages.shown[0].text.contains(QStringLiteral("another station"))) << messages.shown[0].text.toStdString();
        EXPECT_EQ(dlg.savedAs().number, 0);
    }
    QTest::mouseClick(dlg.saveButton, Qt::LeftButton);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.savedAs().number, 1);
}

} // namespace

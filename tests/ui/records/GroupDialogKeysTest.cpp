// The save and modify dialogs from the keyboard: a character typed while
// Quit holds the focus goes to the comment and never closes the dialog, Space
// and Return press the focused button; Tab and Shift+Tab follow Quit, Time,
// Sensor, Comments, Save round in both directions, Return in any editor
// presses Save; Tab passes the date-time editor in one step, Left and Right
// go from field to field inside it.

#include "FakeMessages.h"
#include "StoreTestSupport.h"

#include "measure/ProbeTypes.h"
#include "records/RecordsStore.h"
#include "records/ui/StoreMessages.h"
#include "records/ui/GroupTimeEdit.h"
#include "records/ui/SaveGroupDialog.h"
#include "records/ui/EditGroupDialog.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using namespace quorvel;

namespace {

// The editors and buttons both dialogs share.
struct Editors {
    QDialog* dialog;
    QPushButton* quitButton;
    GroupTimeEdit* timeEdit;
    QComboBox* probeBox;
    QLineEdit* commentEdit;
    QPushButton* saveButton;
};

class GroupDialogKeysTest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        QString why;
        ASSERT_TRUE(scratch.create(DatabaseConfig::Engine::SQLite, &why)) << why.toStdString();
        store = std::make_unique<RecordsStore>(scratch.config());
        if (QByteArray(GetParam()) == "save") {
            auto* d = new SaveGroupDialog(cur, scratch.config(), messages);
            dialog.reset(d);
            e = {d, d->quitButton, d->timeEdit, d->probeBox, d->commentEdit, d->saveButton};
        } else {
            // The group being modified is stored, so that Save has a row to write.
            ASSERT_TRUE(openStore(*store, &why)) << why.toStdString();
            const std::vector<float> reading{10.0f};
            const StoreResult<int> gid = store->saveGroup({reading, QDateTime(QDate(2024, 1, 2), QTime(8, 30)), 3, QStringLiteral("old")});
            ASSERT_TRUE(gid.ok()) << debugText(gid.error()).toStdString();
            GroupRow row;
            row.gid = *gid;
            row.time = QDateTime(QDate(2024, 1, 2), QTime(8, 30));
            row.probeType = 3;
            row.comment = QStringLiteral("old");
            auto* d = new EditGroupDialog(*store, row, messages);
            dialog.reset(d);
            e = {d, d->quitButton, d->timeEdit, d->probeBox, d->commentEdit, d->saveButton};
        }
        dialog->show();
        dialog->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
        ASSERT_EQ(QApplication::focusWidget(), e.quitButton);
    }
    QWidget* focus() const { return QApplication::focusWidget(); }
    // The editor holding the focus: the date-time editor's and the probe box's
    // own line edits count as their editors.
    QWidget* focusedEditor() const
    {
        QWidget* f = focus();
        return f && (f->parentWidget() == e.timeEdit || f->parentWidget() == e.probeBox) ? f->parentWidget() : f;
    }
    const char* nameOf(const QWidget* w) const
    {
        if (w == e.quitButton) return "Quit";
        if (w == e.timeEdit) return "Time";
        if (w == e.probeBox) return "Sensor";
        if (w == e.commentEdit) return "Comments";
        if (w == e.saveButton) return "Save";
        return w ? "another widget" : "nothing";
    }
    // Opens the dialog again after a key closed it, Quit holding the focus.
    void reopen()
    {
        dialog->setResult(0);
        dialog->show();
        dialog->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
        e.quitButton->setFocus();
    }

    test::ScratchDatabase scratch;
    std::unique_ptr<RecordsStore> store;
    test::FakeMessages messages;
    CurrentGroup cur;
    std::unique_ptr<QDialog> dialog;
    Editors e{};
};

TEST_P(GroupDialogKeysTest, aCharacterTypedOnQuitGoesToTheCommentAndTheDialogStaysOpen)
{
    // "Q" could be taken for Quit's key.
    for (const char typed : {'a', 'Q', '7', '-', '.'}) {
        const QString text(QLatin1Char{typed});
        SCOPED_TRACE(text.toStdString());
        e.commentEdit->clear();
        e.quitButton->setFocus();
        QTest::keyClick(e.quitButton, typed);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(dialog->result(), 0);
        EXPECT_EQ(focus(), e.commentEdit);
        EXPECT_EQ(e.commentEdit->text(), text);
        if (focus())
            QTest::keyClicks(focus(), QStringLiteral("bc"));
        EXPECT_EQ(e.commentEdit->text(), text + QStringLiteral("bc"));
    }
}

TEST_P(GroupDialogKeysTest, enterSpaceAndEscapeOnQuitStillQuit)
{
    const QString comment = e.commentEdit->text();
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space, Qt::Key_Escape}) {
        SCOPED_TRACE(QTest::toString(QKeySequence(key)));
        reopen();
        QTest::keyClick(focus(), key);
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(dialog->result(), QDialog::Rejected);
        EXPECT_EQ(e.commentEdit->text(), comment);
    }
}

TEST_P(GroupDialogKeysTest, tabAndShiftTabGoRoundQuitTimeSensorCommentsSave)
{
    const std::vector<QWidget*> forwards = {e.timeEdit, e.probeBox, e.commentEdit, e.saveButton, e.quitButton};
    const std::vector<QWidget*> backwards = {e.saveButton, e.commentEdit, e.probeBox, e.timeEdit, e.quitButton};
    const struct {
        Qt::Key key;
        const std::vector<QWidget*>& order;
    } rounds[] = {{Qt::Key_Tab, forwards}, {Qt::Key_Backtab, backwards}};
    for (const auto& round : rounds) {
        ASSERT_EQ(focus(), e.quitButton);
        for (QWidget* expected : round.order) {
            QTest::keyClick(focus(), round.key);
            EXPECT_STREQ(nameOf(focusedEditor()), nameOf(expected))
                << (round.key == Qt::Key_Tab ? "Tab" : "Shift+Tab");
        }
    }
}

TEST_P(GroupDialogKeysTest, returnInEveryEditorPressesSave)
{
    // Reached backwards from Quit too, so that no editor is a dead end.
    QSignalSpy saves(e.saveButton, &QPushButton::clicked);
    QSignalSpy quits(e.quitButton, &QPushButton::clicked);
    const struct {
        int backtabs;
        QWidget* editor;
    } cases[] = {{1, e.saveButton}, {2, e.commentEdit}, {3, e.probeBox}, {4, e.timeEdit}};
    for (const auto& c : cases) {
        SCOPED_TRACE(nameOf(c.editor));
        reopen();
        for (int i = 0; i < c.backtabs; ++i)
            QTest::keyClick(focus(), Qt::Key_Backtab);
        ASSERT_STREQ(nameOf(focusedEditor()), nameOf(c.editor));
        const int before = int(saves.count());
        QTest::keyClick(focus(), Qt::Key_Return);
        EXPECT_EQ(saves.count(), before + 1);
        EXPECT_EQ(quits.count(), 0);
        if (dialog->isVisible())
            dialog->hide();
    }
}

TEST_P(GroupDialogKeysTest, returnInTheSensorBoxSavesTheProbeTyped)
{
    cur.appendLive(12.5f);
    QTest::keyClick(focus(), Qt::Key_Tab);
    QTest::keyClick(focus(), Qt::Key_Tab);
    ASSERT_EQ(focusedEditor(), e.probeBox);
    // "CQ" is completed to "CQ5" in the box, the completion still selected.
    QTest::keyClicks(focus(), probeName(4).left(2));
    ASSERT_EQ(e.probeBox->currentText(), probeName(4));
    QTest::keyClick(focus(), Qt::Key_Return);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(e.probeBox->currentData().toInt(), 4);
    EXPECT_TRUE(messages.shown.empty()) << messages.shown.front().text.toStdString();
}

TEST_P(GroupDialogKeysTest, tabPassesTheDateTimeEditorInOneStep)
{
    QTest::keyClick(focus(), Qt::Key_Tab);
    EXPECT_EQ(focusedEditor(), e.timeEdit);
    QTest::keyClick(focus(), Qt::Key_Tab);
    EXPECT_TRUE(focus() == e.probeBox || focus() == e.probeBox->lineEdit());
    QTest::keyClick(focus(), Qt::Key_Backtab);
    EXPECT_EQ(focusedEditor(), e.timeEdit);
    QTest::keyClick(focus(), Qt::Key_Backtab);
    EXPECT_EQ(focus(), e.quitButton);
}

// The editor's fields follow the locale's order (day, month or year first, an
// AM/PM field or none), so the walk goes by the order the editor reports.
TEST_P(GroupDialogKeysTest, leftAndRightGoFromFieldToFieldInTheDateTimeEditor)
{
    e.timeEdit->setDateTime(QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7)));
    e.timeEdit->setFocus();
    const int last = e.timeEdit->sectionCount() - 1;
    ASSERT_GE(last, 5);   // year, month, day, hour, minute, second at least
    e.timeEdit->setCurrentSectionIndex(0);
    QTest::keyClick(e.timeEdit, Qt::Key_Left);   // already the first field
    EXPECT_EQ(e.timeEdit->currentSectionIndex(), 0);
    for (int k = 1; k <= last + 1; ++k) {   // one Right more than there are fields
        QTest::keyClick(e.timeEdit, Qt::Key_Right);
        EXPECT_EQ(e.timeEdit->currentSectionIndex(), std::min(k, last)) << "after Right " << k;
        EXPECT_EQ(focusedEditor(), e.timeEdit);
    }
    // Back to the minutes, whichever field they are; the field reached takes
    // what is typed next.
    const int minutes = [&] {
        for (int k = 0; k <= last; ++k)
            if (e.timeEdit->sectionAt(k) == QDateTimeEdit::MinuteSection)
                return k;
        return -1;
    }();
    ASSERT_GE(minutes, 0);
    for (int k = last; k > minutes; --k)
        QTest::keyClick(e.timeEdit, Qt::Key_Left);
    EXPECT_EQ(e.timeEdit->currentSection(), QDateTimeEdit::MinuteSection);
    QTest::keyClicks(e.timeEdit, QStringLiteral("42"));
    QTest::keyClick(e.timeEdit, Qt::Key_Tab);
    EXPECT_EQ(e.timeEdit->dateTime(), QDateTime(QDate(2026, 3, 4), QTime(5, 42, 7)));
}

TEST_P(GroupDialogKeysTest, aTwoDigitYearStillReadsFrom1950AfterLeftAndRight)
{
    e.timeEdit->setDateTime(QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7)));
    e.timeEdit->setFocus();
    int year = -1;
    for (int k = 0; k < e.timeEdit->sectionCount(); ++k)
        if (e.timeEdit->sectionAt(k) == QDateTimeEdit::YearSection)
            year = k;
    ASSERT_GE(year, 0);
    ASSERT_LT(year + 1, e.timeEdit->sectionCount());   // the time follows the date
    // Into the year from the field after it, a two-digit year typed, and out again.
    e.timeEdit->setCurrentSectionIndex(year + 1);
    QTest::keyClick(e.timeEdit, Qt::Key_Left);
    EXPECT_EQ(e.timeEdit->currentSection(), QDateTimeEdit::YearSection);
    QTest::keyClicks(e.timeEdit, QStringLiteral("87"));
    QTest::keyClick(e.timeEdit, Qt::Key_Right);
    EXPECT_EQ(e.timeEdit->currentSectionIndex(), year + 1);
    EXPECT_EQ(e.timeEdit->fullDateTime().date(), QDate(1987, 3, 4));
}

INSTANTIATE_TEST_SUITE_P(Dialogs, GroupDialogKeysTest, ::testing::Values("save", "modify"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

} // namespace

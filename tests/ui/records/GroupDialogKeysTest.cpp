// The save and modify dialogs from the keyboard: a character typed while
// Quit holds the focus goes to the comment and never closes the dialog; Tab
// passes the date-time editor in one step, Left and Right go from field to
// field inside it.

#include "FakeMessages.h"
#include "StoreTestSupport.h"

#include "records/RecordsStore.h"
#include "records/ui/GroupTimeEdit.h"
#include "records/ui/SaveGroupDialog.h"
#include "records/ui/EditGroupDialog.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace quorvel;

namespace {

// The editors and buttons both dialogs share.
struct Editors {
    QDialog* dialog;
    QPushButton* quitButton;
    GroupTimeEdit* timeEdit;
    QComboBox* probeBox;
    QLineEdit* commentEdit;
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
            e = {d, d->quitButton, d->timeEdit, d->probeBox, d->commentEdit};
        } else {
            GroupRow row;
            row.gid = 1;
            row.time = QDateTime(QDate(2024, 1, 2), QTime(8, 30));
            row.probeType = 3;
            row.comment = QStringLiteral("old");
            auto* d = new EditGroupDialog(*store, row, messages);
            dialog.reset(d);
            e = {d, d->quitButton, d->timeEdit, d->probeBox, d->commentEdit};
        }
        dialog->show();
        dialog->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
        ASSERT_EQ(QApplication::focusWidget(), e.quitButton);
    }
    QWidget* focus() const { return QApplication::focusWidget(); }
    // The editor holding the focus: the date-time editor's own line edit counts as it.
    QWidget* focusedEditor() const
    {
        QWidget* f = focus();
        return f && f->parentWidget() == e.timeEdit ? e.timeEdit : f;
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
    // A space would press Quit; "Q" could be taken for Quit's key.
    for (const char typed : {'a', ' ', 'Q', '7'}) {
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

TEST_P(GroupDialogKeysTest, enterAndEscapeOnQuitStillQuit)
{
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        dialog->show();
        e.quitButton->setFocus();
        QTest::keyClick(e.quitButton, key);
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(dialog->result(), QDialog::Rejected);
    }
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

TEST_P(GroupDialogKeysTest, leftAndRightGoFromFieldToFieldInTheDateTimeEditor)
{
    e.timeEdit->setDateTime(QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7)));
    e.timeEdit->setFocus();
    e.timeEdit->setSelectedSection(QDateTimeEdit::YearSection);
    const struct {
        Qt::Key key;
        QDateTimeEdit::Section section;
    } steps[] = {
        {Qt::Key_Left, QDateTimeEdit::YearSection},   // already the first field
        {Qt::Key_Right, QDateTimeEdit::MonthSection},
        {Qt::Key_Right, QDateTimeEdit::DaySection},
        {Qt::Key_Right, QDateTimeEdit::HourSection},
        {Qt::Key_Right, QDateTimeEdit::MinuteSection},
        {Qt::Key_Right, QDateTimeEdit::SecondSection},
        {Qt::Key_Right, QDateTimeEdit::SecondSection},   // already the last
        {Qt::Key_Left, QDateTimeEdit::MinuteSection},
    };
    for (const auto& s : steps) {
        QTest::keyClick(e.timeEdit, s.key);
        EXPECT_EQ(e.timeEdit->currentSection(), s.section);
        EXPECT_EQ(focusedEditor(), e.timeEdit);
    }
    // The field reached takes what is typed next.
    QTest::keyClicks(e.timeEdit, QStringLiteral("42"));
    QTest::keyClick(e.timeEdit, Qt::Key_Tab);
    EXPECT_EQ(e.timeEdit->dateTime(), QDateTime(QDate(2026, 3, 4), QTime(5, 42, 7)));
}

TEST_P(GroupDialogKeysTest, aTwoDigitYearStillReadsFrom1950AfterLeftAndRight)
{
    e.timeEdit->setDateTime(QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7)));
    e.timeEdit->setFocus();
    e.timeEdit->setSelectedSection(QDateTimeEdit::MonthSection);
    QTest::keyClick(e.timeEdit, Qt::Key_Left);
    QTest::keyClicks(e.timeEdit, QStringLiteral("87"));
    QTest::keyClick(e.timeEdit, Qt::Key_Right);
    EXPECT_EQ(e.timeEdit->currentSection(), QDateTimeEdit::MonthSection);
    EXPECT_EQ(e.timeEdit->fullDateTime().date(), QDate(1987, 3, 4));
}

INSTANTIATE_TEST_SUITE_P(Dialogs, GroupDialogKeysTest, ::testing::Values("save", "modify"));

} // namespace

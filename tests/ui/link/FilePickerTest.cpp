/*
 * Tests the file picker over a StoredFiles table. The fixture fills slot 1 with 37 readings and
 * slot 2 with 12, leaving the rest empty, and the list shows a prompt entry followed by one entry
 * per slot. OK refuses the prompt and empty slots by staying open, and accepts a filled slot by
 * copying its readings as they are at that moment. Cancel and Escape reject without picking.
 */
#include "link/ui/FilePicker.h"

#include "WhenModal.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using namespace quorvel;
using quorvel::test::child;
using quorvel::test::whenModal;

namespace {

struct FilePickerTest : ::testing::Test {
    FilePickerTest()
    {
        fill(1, 37, 10.0f);
        fill(2, 12, 50.0f);
    }
    // Slots are filled from index 1: fill(1, 37, 10.0f) sets values[1] to values[37] to 11.0
    // through 47.0.
    void fill(int slot, int count, float base)
    {
        files[slot].count = uint8_t(count);
        for (int i = 1; i <= count; ++i)
            files[slot].values[size_t(i)] = base + float(i);
    }
    QComboBox* list(FilePicker& d) { return child<QComboBox>(&d, "fileBox"); }

    StoredFiles files;
};

TEST_F(FilePickerTest, listsSelectAFileThenEverySlotWithItsCount)
{
    FilePicker picker(files);
    // Combo index n is slot n while the labels count from zero, so index 1, slot 1, reads File0 -
    // 37.
    const QStringList expected = {QStringLiteral("Select a file"), QStringLiteral("File0 - 37"),
                                  QStringLiteral("File1 - 12"), QStringLiteral("File2 - 0"),
                                  QStringLiteral("File3 - 0"), QStringLiteral("File4 - 0"),
                                  QStringLiteral("File5 - 0")};
    QStringList shown;
    for (int i = 0; i < list(picker)->count(); ++i)
        shown << list(picker)->itemText(i);
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(list(picker)->currentIndex(), 0);
    EXPECT_EQ(picker.windowTitle(), QStringLiteral("Display Data Files"));
    EXPECT_EQ(child<QLabel>(&picker, "promptLabel")->text(), QString::fromUtf8("Select File\xEF\xBC\x9A"));
}

TEST_F(FilePickerTest, refusesTheFirstEntryAndEmptyFilesByStayingOpen)
{
    FilePicker picker(files);
    picker.show();
    // Index 0 is the prompt, and 3 and 6 are empty slots; each OK resets the list to the prompt
    // and leaves nothing picked.
    for (int index : {0, 3, 6}) {
        list(picker)->setCurrentIndex(index);
        picker.onOkClicked();
        EXPECT_TRUE(picker.isVisible()) << index;
        EXPECT_EQ(list(picker)->currentIndex(), 0) << index;
    }
    EXPECT_EQ(picker.pickedSlot(), 0);
    EXPECT_TRUE(picker.pickedReadings().empty());
}

TEST_F(FilePickerTest, okCopiesTheSlotAsItIsWhenOkIsPressed)
{
    FilePicker picker(files);
    // Index 2 is slot 2. The readings taken are the 14 values 71.0 through 84.0 present at OK, not
    // the 12 listed, and a later refill leaves them as they were.
    list(picker)->setCurrentIndex(2);
    fill(2, 14, 70.0f);   // a download still running has grown the file since the list was made
    picker.onOkClicked();
    EXPECT_EQ(picker.result(), QDialog::Accepted);
    EXPECT_EQ(picker.pickedSlot(), 2);
    ASSERT_EQ(picker.pickedReadings().size(), 14u);
    EXPECT_EQ(picker.pickedReadings().front(), 71.0f);
    EXPECT_EQ(picker.pickedReadings().back(), 84.0f);
    fill(2, 20, 90.0f);   // and keeps them when the slot changes later
    EXPECT_EQ(picker.pickedReadings().front(), 71.0f);
}

TEST_F(FilePickerTest, listHasTheFocusAndReturnPressesOk)
{
    FilePicker picker(files);
    QWidget* focused = nullptr;
    // The handler is armed before exec, which blocks. It records the focus and presses Return,
    // which accepts slot 1's 37 readings ending at 47.0.
    whenModal([&](QWidget* w) {
        focused = w->focusWidget();
        w->findChild<QComboBox*>(QStringLiteral("fileBox"))->setCurrentIndex(1);
        QTest::keyClick(w->focusWidget(), Qt::Key_Return);
    });
    EXPECT_EQ(picker.exec(), QDialog::Accepted);
    EXPECT_EQ(focused, list(picker));
    EXPECT_EQ(picker.pickedSlot(), 1);
    ASSERT_EQ(picker.pickedReadings().size(), 37u);
    EXPECT_EQ(picker.pickedReadings().back(), 47.0f);
}

TEST_F(FilePickerTest, cancelAndEscapeGiveResult2AndChangeNothing)
{
    FilePicker picker(files);
    // Both runs use one picker; after a Cancel with slot 1 selected, nothing is picked.
    whenModal([](QWidget* w) { QTest::keyClick(w->focusWidget(), Qt::Key_Escape); });
    EXPECT_EQ(picker.exec(), QDialog::Rejected);
    whenModal([](QWidget* w) {
        w->findChild<QComboBox*>(QStringLiteral("fileBox"))->setCurrentIndex(1);
        QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("cancelButton")), Qt::LeftButton);
    });
    EXPECT_EQ(picker.exec(), QDialog::Rejected);
    EXPECT_EQ(picker.pickedSlot(), 0);
}

} // namespace

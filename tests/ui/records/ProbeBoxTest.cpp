// The probe type boxes of the save and modify dialogs: an edit field, and a
// list that drops down eight rows whatever the style makes of the maximum.

#include "records/ui/GroupEditorsLayout.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <memory>
#include <gtest/gtest.h>

using namespace quorvel;

namespace {

// Styles differ in whether they drop down a list of the maximum's height.
TEST(ProbeBox, shouldDropDownEightRowsOfTheTenInEveryStyle)
{
    for (const QString& styleName : QStyleFactory::keys()) {
        SCOPED_TRACE(styleName.toStdString());
        std::unique_ptr<QStyle> style(QStyleFactory::create(styleName));
        QWidget window;
        auto* box = new QComboBox(&window);
        box->setStyle(style.get());
        fillProbeBox(box, 3);
        window.show();
        QApplication::setActiveWindow(&window);
        box->showPopup();
        QAbstractItemView* list = box->view();
        ASSERT_TRUE(list->isVisible());
        const int rowHeight = list->visualRect(box->model()->index(0, 0)).height();
        ASSERT_GT(rowHeight, 0);
        EXPECT_EQ(list->viewport()->height() / rowHeight, 8) << "list " << list->viewport()->height() << ", row " << rowHeight;
        box->hidePopup();
    }
}

TEST(ProbeBox, shouldTakeATypedNameAndPutBackTextThatNamesNoProbe)
{
    QWidget window;
    auto* box = new QComboBox(&window);
    auto* other = new QLineEdit(&window);
    fillProbeBox(box, 3);
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(box->isEditable());
    ASSERT_NE(box->lineEdit(), nullptr);

    const struct {
        const char* typed;
        const char* shown;
        int number;
    } cases[] = {{"MC", "MC", 10}, {"kb-r", "KB-R", 5}, {"XYZ", "KB-R", 5}, {"", "KB-R", 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        box->setFocus();
        box->lineEdit()->selectAll();
        QTest::keyClick(box->lineEdit(), Qt::Key_Backspace);
        QTest::keyClicks(box->lineEdit(), QString::fromLatin1(c.typed));
        other->setFocus();   // leaving the box, as a click on Save does
        EXPECT_EQ(box->currentText(), QString::fromLatin1(c.shown));
        EXPECT_EQ(box->currentData().toInt(), c.number);
    }
}

} // namespace

/*
 * Tests the serial port dialog over a port source it is given as a function. The fixture's source
 * keeps COM1 and COM4 of three system ports. The tests check the listing, accepting by OK or
 * Return, rejecting by Escape or Cancel, an empty source that warns and rejects without showing,
 * the cap on listed ports, and an entry the user may not open.
 */
#include "link/ui/PortDialog.h"

#include "FakeMessages.h"
#include "WhenModal.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace quorvel;
using quorvel::test::child;
using quorvel::test::whenModal;

namespace {

// COM1 and COM4 free, COM2 held by another program.
QList<PortEntry> threeSystemPorts()
{
    const QList<PortEntry> system = {{QStringLiteral("COM1"), QStringLiteral("COM1")},
                                     {QStringLiteral("COM2"), QStringLiteral("COM2")},
                                     {QStringLiteral("COM4"), QStringLiteral("COM4")}};
    // The predicate is false for COM2, so availablePortsFrom drops it and COM1 and COM4 remain in
    // their order.
    return availablePortsFrom({}, system, [](const QString& device) { return device != QStringLiteral("COM2"); });
}

struct PortDialogTest : ::testing::Test {
    test::FakeMessages messages;
    // The dialog gets the function itself; the tests that call exec do not fill the list first.
    PortDialog dialog{threeSystemPorts, messages};
    QComboBox* list() { return child<QComboBox>(&dialog, "portBox"); }
};

TEST_F(PortDialogTest, listsTheFreePortsInOrderWithTheFirstSelected)
{
    dialog.fillPortList();
    ASSERT_EQ(list()->count(), 2);
    EXPECT_EQ(list()->itemText(0), QStringLiteral("COM1"));
    EXPECT_EQ(list()->itemText(1), QStringLiteral("COM4"));
    EXPECT_EQ(list()->currentIndex(), 0);
    EXPECT_FALSE(list()->isEditable());
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Comm Port"));
    EXPECT_EQ(child<QLabel>(&dialog, "promptLabel")->text(), QStringLiteral("Please Select the Port:"));
    EXPECT_TRUE(dialog.windowFlags() & Qt::WindowStaysOnTopHint);
}

TEST_F(PortDialogTest, choosingCom4AndOkGivesCom4WithResult1)
{
    // Index 1 is COM4, the second free port.
    whenModal([](QWidget* w) {
        w->findChild<QComboBox*>(QStringLiteral("portBox"))->setCurrentIndex(1);
        QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("okButton")), Qt::LeftButton);
    });
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_EQ(dialog.chosen().name, QStringLiteral("COM4"));
    EXPECT_EQ(dialog.chosen().device, QStringLiteral("COM4"));
}

TEST_F(PortDialogTest, listHasTheFocusAndReturnTakesTheSelectedPort)
{
    QWidget* focused = nullptr;
    whenModal([&](QWidget* w) {
        focused = w->focusWidget();
        // The list holds the focus, so Return accepts its selection, COM1 by default.
        QTest::keyClick(w->focusWidget(), Qt::Key_Return);
    });
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_EQ(focused, list());
    EXPECT_EQ(dialog.chosen().name, QStringLiteral("COM1"));
}

TEST_F(PortDialogTest, escapeAndCancelBothGiveResult2)
{
    // Both rejections run on one dialog, and neither leaves a port chosen.
    whenModal([](QWidget* w) { QTest::keyClick(w->focusWidget(), Qt::Key_Escape); });
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
    whenModal([](QWidget* w) {
        QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("cancelButton")), Qt::LeftButton);
    });
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
    EXPECT_TRUE(dialog.chosen().name.isEmpty());
}

TEST(PortDialogEmptyTest, noPortTellsTheUserAndReturnsAsCancelWithoutShowing)
{
    test::FakeMessages messages;
    // No handler is armed: with no ports, the dialog is not expected to show, only to raise a
    // single warning.
    PortDialog dialog([] { return QList<PortEntry>{}; }, messages);
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
    EXPECT_FALSE(dialog.isVisible());
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, texts::kNoPort);
    EXPECT_EQ(messages.shown[0].icon, MsgIcon::Warning);
}

TEST(PortDialogEmptyTest, okWithNothingSelectedIsTakenAsCancel)
{
    test::FakeMessages messages;
    PortDialog dialog([] { return QList<PortEntry>{}; }, messages);
    dialog.fillPortList();
    // OK on an empty list rejects rather than accepting with no port.
    dialog.onOkClicked();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

TEST(PortDialogListTest, neverOffersMoreThanSixteenPorts)
{
    test::FakeMessages messages;
    PortDialog dialog(
        [] {
            QList<PortEntry> many;
            // Twenty ports are offered, ttyS1 to ttyS20, and the dialog keeps only kMaxListedPorts
            // of them.
            for (int n = 1; n <= 20; ++n)
                many.append({QStringLiteral("ttyS%1").arg(n), QStringLiteral("/dev/ttyS%1").arg(n)});
            return many;
        },
        messages);
    dialog.fillPortList();
    EXPECT_EQ(dialog.portEntries().size(), kMaxListedPorts);
}

// The only port is one this user may not open: it is offered, marked, and
// not answered with the advice to plug in the cable.
TEST(PortDialogListTest, aPortTheUserMayNotOpenIsOfferedAndMarked)
{
    test::FakeMessages messages;
    PortDialog dialog(
        [] {
            // A denied port with its group set still appears, labelled as lacking permission. It
            // is chosen on OK and raises no message.
            PortEntry denied(QStringLiteral("ttyUSB0"), QStringLiteral("/dev/ttyUSB0"));
            denied.accessDenied = true;
            denied.group = QStringLiteral("dialout");
            return QList<PortEntry>{denied};
        },
        messages);
    whenModal([](QWidget* w) {
        QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("okButton")), Qt::LeftButton);
    });
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(child<QComboBox>(&dialog, "portBox")->itemText(0), QStringLiteral("ttyUSB0 (no permission)"));
    EXPECT_EQ(dialog.chosen().device, QStringLiteral("/dev/ttyUSB0"));
}

} // namespace

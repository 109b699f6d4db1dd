/*
 * Checks that the connecting notice has its fixed title, label text and stay-on-top flag and is
 * not modal when shown, and that closing it only hides it, so showNotice shows the same notice
 * again.
 */
#include "link/ui/ConnectingNotice.h"

#include <QLabel>
#include <gtest/gtest.h>

using quorvel::ConnectingNotice;

namespace {

TEST(ConnectingNoticeTest, isANonModalNoticeKeptOnTopThatClosingOnlyHides)
{
    QWidget owner;
    owner.setGeometry(100, 100, 800, 514);
    ConnectingNotice notice(&owner);
    EXPECT_EQ(notice.windowTitle(), QStringLiteral("Connecting"));
    auto* label = notice.findChild<QLabel*>(QStringLiteral("noticeLabel"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QStringLiteral("Trying to connect the instrument via serial interface..."));
    EXPECT_TRUE(notice.windowFlags() & Qt::WindowStaysOnTopHint);

    notice.showNotice();
    EXPECT_TRUE(notice.isVisible());
    EXPECT_FALSE(notice.isModal());
    notice.close();
    EXPECT_FALSE(notice.isVisible());
    notice.showNotice();   // the same notice serves the next connect
    EXPECT_TRUE(notice.isVisible());
}

} // namespace

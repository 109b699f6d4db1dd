#include "app/DesktopIdentity.h"

#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <gtest/gtest.h>

namespace {

TEST(DesktopIdentityTest, windowsCarryTheIconAndBelongToTheMenuEntry)
{
    quorvel::setDesktopIdentity();
    const QIcon icon = QGuiApplication::windowIcon();
    EXPECT_EQ(QGuiApplication::desktopFileName(), QStringLiteral("quorvel"));
    // Every installed size is there, drawn rather than scaled from one picture.
    for (const int size : {16, 32, 48, 64, 128, 256}) {
        const QPixmap p = icon.pixmap(QSize(size, size));
        EXPECT_EQ(p.size(), QSize(size, size)) << size;
        EXPECT_EQ(p.toImage().pixelColor(size / 2, size / 2).alpha(), 255) << size;   // the gauge's face
    }
    EXPECT_EQ(icon.availableSizes().size(), 6);
}

} // namespace

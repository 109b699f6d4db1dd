#include "app/DesktopIdentity.h"

#include <QGuiApplication>
#include <QIcon>

namespace quorvel {

void setDesktopIdentity()
{
    // The PNG drawings of the SVG icon, so no SVG image plugin is needed.
    QIcon icon;
    for (const int size : {16, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/%1x%1/quorvel.png").arg(size), QSize(size, size));
    QGuiApplication::setWindowIcon(icon);
    QGuiApplication::setDesktopFileName(QStringLiteral("quorvel"));
}

} // namespace quorvel

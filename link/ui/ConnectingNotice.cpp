/*
 * Builds a fixed-size, non-modal notice that stays on top, filled by one centred label, and shows
 * it centred over its owner's top-level window.
 */
#include "link/ui/ConnectingNotice.h"

#include "platform/widgets/Fonts.h"

#include <QLabel>

namespace quorvel {

ConnectingNotice::ConnectingNotice(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("connectingNotice"));
    setWindowTitle(tr("Connecting"));
    // With CustomizeWindowHint and only the title hint, the title bar carries no close button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);
    setModal(false);
    setFont(fonts::smallSans());
    setFixedSize(330, 64);

    auto* label = new QLabel(tr("Trying to connect the instrument via serial interface..."), this);
    label->setObjectName(QStringLiteral("noticeLabel"));
    label->setAlignment(Qt::AlignCenter);
    // Two lines where a translation is longer than the notice is wide.
    label->setWordWrap(true);
    label->setGeometry(0, 0, width(), height());
}

void ConnectingNotice::showNotice()
{
    // Without a parent the notice stays where the system places it.
    if (QWidget* owner = parentWidget()) {
        const QRect frame = owner->window()->geometry();
        // Puts the notice's centre on the centre of the owner window's frame.
        move(frame.center() - rect().center());
    }
    show();
    raise();
}

} // namespace quorvel

#include "records/ui/TypingGoesToComment.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>

namespace quorvel {

TypingGoesToComment::TypingGoesToComment(QAbstractButton* quit, QLineEdit* comment)
    : QObject(quit), m_comment(comment)
{
    quit->installEventFilter(this);
}

bool TypingGoesToComment::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return QObject::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    const QString text = key->text();
    // Space presses the focused button, as everywhere else.
    const bool printable = key->key() != Qt::Key_Space && !text.isEmpty() && text.at(0).isPrint()
                           && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (!printable)
        return QObject::eventFilter(watched, event);
    // The release of a key whose press went to the comment is dropped too, so
    // that Quit never sees half a key.
    if (event->type() == QEvent::KeyRelease)
        return true;
    m_comment->setFocus(Qt::OtherFocusReason);
    QKeyEvent copy(key->type(), key->key(), key->modifiers(), text, key->isAutoRepeat(), ushort(key->count()));
    QCoreApplication::sendEvent(m_comment, &copy);
    return true;
}

} // namespace quorvel

#pragma once
// Quit holds the focus when the save and modify dialogs open, so the first
// character typed, meant for the comment, would otherwise land on Quit. This
// hands a printable key typed on Quit to the comment field, with the focus;
// Space, Return, Enter and Escape keep their meaning and press Quit.

#include <QObject>

class QAbstractButton;
class QLineEdit;

namespace quorvel {

class TypingGoesToComment : public QObject {
    Q_OBJECT
public:
    // Watches quit for as long as it lives; parented to it.
    TypingGoesToComment(QAbstractButton* quit, QLineEdit* comment);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* m_comment;
};

} // namespace quorvel

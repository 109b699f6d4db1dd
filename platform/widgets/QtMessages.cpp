/*
 * Puts the program's messages and questions in modal QMessageBox dialogs, and asks for a save file
 * name with QFileDialog. Each box first passes its text through boxText and shows it as plain
 * text, then maps the button chosen back to the answer types of Messages. Boxes are centred on
 * m_parent, which is null once that widget is gone; the file dialog prefers the active window.
 */
#include "platform/widgets/QtMessages.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace quorvel {

namespace {

QMessageBox::Icon boxIcon(MsgIcon icon)
{
    switch (icon) {
    case MsgIcon::Information: return QMessageBox::Information;
    case MsgIcon::Warning: return QMessageBox::Warning;
    case MsgIcon::Error: return QMessageBox::Critical;
    case MsgIcon::Question: return QMessageBox::Question;
    }
    // Reached only for a value outside MsgIcon's four named ones, which the switch covers.
    return QMessageBox::NoIcon;
}

} // namespace

QString QtMessages::boxText(const QString& text)
{
    QString plain = text;
    // "a\r\nb" becomes "a\nb"; a lone CR is left as it is.
    plain.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return plain;
}

void QtMessages::show(const QString& caption, const QString& text, MsgIcon icon)
{
    QMessageBox box(boxIcon(icon), caption, boxText(text), QMessageBox::Ok, m_parent);
    // Plain text, so a '<' in a reading or file name is shown as it is and not taken for rich
    // text.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

bool QtMessages::askYesNo(const QString& caption, const QString& text)
{
    QMessageBox box(QMessageBox::Question, caption, boxText(text), QMessageBox::Yes | QMessageBox::No, m_parent);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Yes);
    // Escape or closing the box answers No.
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

SaveAnswer QtMessages::askSaveDiscardCancel(const QString& caption, const QString& text)
{
    QMessageBox box(QMessageBox::Question, caption, boxText(text),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, m_parent);
    box.setTextFormat(Qt::PlainText);
    // Enter keeps the readings; Escape or the title bar's close changes nothing.
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Save: return SaveAnswer::Save;
    case QMessageBox::Discard: return SaveAnswer::Discard;
    default: return SaveAnswer::Cancel;
    }
}

bool QtMessages::askRestoreOrDiscard(const QString& caption, const QString& text)
{
    QMessageBox box(QMessageBox::Question, caption, boxText(text), QMessageBox::NoButton, m_parent);
    box.setTextFormat(Qt::PlainText);
    QPushButton* restore = box.addButton(QCoreApplication::translate("QtMessages", "Restore"), QMessageBox::AcceptRole);
    restore->setObjectName(QStringLiteral("restoreButton"));
    QPushButton* discard =
        box.addButton(QCoreApplication::translate("QtMessages", "Discard"), QMessageBox::DestructiveRole);
    discard->setObjectName(QStringLiteral("discardButton"));
    box.setDefaultButton(restore);
    // Escape and the title bar's close count as Restore: only a click on Discard returns false.
    box.setEscapeButton(restore);
    box.exec();
    return box.clickedButton() != discard;
}

QString QtMessages::askSaveFileName(const QString& caption, const QString& suggestedName, const QString& filter)
{
    // Over the window that asked (a dialog may be open above the main window).
    QWidget* parent = QApplication::activeWindow() ? QApplication::activeWindow() : m_parent.data();
    // Empty when the user cancels the dialog.
    return QFileDialog::getSaveFileName(parent, caption, suggestedName, filter);
}

} // namespace quorvel

/*
 * Lays out a fixed 226×112 choice dialog on absolute coordinates: a label, a list beneath it, and
 * OK and Cancel side by side on one row. The widgets are children of the dialog, which deletes
 * them; the caller gets the raw pointers to connect signals and fill the list.
 */
#include "link/ui/ChoiceDialogLayout.h"

#include <QCoreApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>

namespace quorvel {

namespace {
QPushButton* makeButton(QDialog* dialog, const QString& text, const QString& name, int x)
{
    auto* b = new QPushButton(text, dialog);
    b->setObjectName(name);
    // Every button shares y 72 and size 75×25; only x differs, 30 for OK and 121 for Cancel.
    b->setGeometry(x, 72, 75, 25);
    return b;
}
} // namespace

ChoiceDialogWidgets buildChoiceDialog(QDialog* dialog, const QString& labelText, const QString& listName)
{
    dialog->setFixedSize(226, 112);
    ChoiceDialogWidgets w;
    w.label = new QLabel(labelText, dialog);
    w.label->setObjectName(QStringLiteral("promptLabel"));
    w.label->setGeometry(16, 12, 194, 16);

    w.list = new QComboBox(dialog);   // not editable: choose only
    w.list->setObjectName(listName);
    w.list->setGeometry(16, 34, 194, 22);

    w.okButton = makeButton(dialog, QCoreApplication::translate("ChoiceDialog", "OK"), QStringLiteral("okButton"), 30);
    w.okButton->setDefault(true);
    w.cancelButton = makeButton(dialog, QCoreApplication::translate("ChoiceDialog", "Cancel"), QStringLiteral("cancelButton"), 121);

    // Tab runs from the list to OK to Cancel, skipping the label.
    QWidget::setTabOrder(w.list, w.okButton);
    QWidget::setTabOrder(w.okButton, w.cancelButton);
    return w;
}

} // namespace quorvel

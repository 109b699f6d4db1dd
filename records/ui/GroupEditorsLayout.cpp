#include "records/ui/GroupEditorsLayout.h"

#include "measure/ProbeTypes.h"
#include "records/ui/GroupTimeEdit.h"
#include "records/ui/TypingGoesToComment.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace quorvel {

void fillProbeBox(QComboBox* box, int selected)
{
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    for (int n = 1; n <= probeNames().size(); ++n)
        box->addItem(probeName(n), n);
    box->setCurrentIndex(box->findData(selected));
    box->setMaxVisibleItems(8);
    // A typed name chooses its probe, in any case; a text that names none puts
    // back the probe chosen before, so the box never shows what is not stored.
    QObject::connect(box->lineEdit(), &QLineEdit::editingFinished, box, [box] {
        const int typed = box->findText(box->currentText(), Qt::MatchFixedString);
        if (typed >= 0)
            box->setCurrentIndex(typed);
        else
            box->setEditText(box->itemText(box->currentIndex()));
    });
}

void layOutGroupEditors(QDialog* dialog, const GroupEditors& e, const QString& remLabel, bool buttonsRight)
{
    e.quitButton->setObjectName(QStringLiteral("quitButton"));
    e.timeEdit->setObjectName(QStringLiteral("timeEdit"));
    e.probeBox->setObjectName(QStringLiteral("probeBox"));
    e.commentEdit->setObjectName(QStringLiteral("commentEdit"));
    e.saveButton->setObjectName(QStringLiteral("saveGroupButton"));

    auto* grid = new QGridLayout(dialog);
    grid->addWidget(new QLabel(QCoreApplication::translate("GroupEditors", "Time:"), dialog), 0, 0);
    grid->addWidget(e.timeEdit, 0, 1);
    grid->addWidget(new QLabel(QCoreApplication::translate("GroupEditors", "Sensor:"), dialog), 1, 0);
    grid->addWidget(e.probeBox, 1, 1);
    grid->addWidget(new QLabel(remLabel, dialog), 2, 0);
    grid->addWidget(e.commentEdit, 2, 1);
    auto* buttons = new QHBoxLayout;
    if (buttonsRight)
        buttons->addStretch();
    buttons->addWidget(e.saveButton);
    buttons->addWidget(e.quitButton);
    grid->addLayout(buttons, 3, 0, 1, 2);
    grid->setSizeConstraint(QLayout::SetFixedSize);

    QWidget::setTabOrder(e.quitButton, e.timeEdit);
    QWidget::setTabOrder(e.timeEdit, e.probeBox);
    QWidget::setTabOrder(e.probeBox, e.commentEdit);
    QWidget::setTabOrder(e.commentEdit, e.saveButton);
    e.quitButton->setFocus();
    new TypingGoesToComment(e.quitButton, e.commentEdit);
}

} // namespace quorvel

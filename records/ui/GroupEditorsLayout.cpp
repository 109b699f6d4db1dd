#include "records/ui/GroupEditorsLayout.h"

#include "measure/ProbeTypes.h"
#include "records/ui/GroupTimeEdit.h"
#include "records/ui/TypingGoesToComment.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <array>

namespace quorvel {

namespace {

// Tab and Shift+Tab go round the editors in their order, Quit first, both
// ways. Qt's own focus chain cannot be trusted with this: the probe box's
// line edit, made when the box turns editable, sits at the chain's end, so
// Shift+Tab from Quit went to the probe box and never reached Save or the
// comment. Return in the probe box first drops the selected completion, or
// the completer would take the key and Return would press nothing there.
class GroupEditorsKeys : public QObject {
public:
    GroupEditorsKeys(QDialog* dialog, const GroupEditors& e)
        : QObject(dialog), m_order{e.quitButton, e.timeEdit, e.probeBox, e.commentEdit, e.saveButton}, m_probeBox(e.probeBox)
    {
        for (QWidget* w : m_order) {
            w->installEventFilter(this);
            for (QWidget* inner : w->findChildren<QWidget*>())
                inner->installEventFilter(this);
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
            return false;
        if (key->key() == Qt::Key_Backtab || (key->key() == Qt::Key_Tab && (key->modifiers() & Qt::ShiftModifier)))
            return step(watched, false);
        if (key->key() == Qt::Key_Tab)
            return step(watched, true);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && m_probeBox->lineEdit()
            && (watched == m_probeBox || watched == m_probeBox->lineEdit()))
            m_probeBox->lineEdit()->deselect();
        return false;
    }

private:
    bool step(QObject* from, bool forwards)
    {
        const int n = int(m_order.size());
        const auto at = std::find_if(m_order.begin(), m_order.end(),
                                     [from](QWidget* w) { return w == from || w->isAncestorOf(qobject_cast<QWidget*>(from)); });
        if (at == m_order.end())
            return false;
        const int i = int(at - m_order.begin());
        for (int k = 1; k < n; ++k) {
            QWidget* next = m_order[size_t((i + (forwards ? k : n - k)) % n)];
            if (next->isEnabled() && next->isVisible() && (next->focusPolicy() & Qt::TabFocus)) {
                next->setFocus(forwards ? Qt::TabFocusReason : Qt::BacktabFocusReason);
                return true;
            }
        }
        return false;
    }

    std::array<QWidget*, 5> m_order;
    QComboBox* m_probeBox;
};

} // namespace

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
    new GroupEditorsKeys(dialog, e);
    e.quitButton->setFocus();
    new TypingGoesToComment(e.quitButton, e.commentEdit);
}

} // namespace quorvel

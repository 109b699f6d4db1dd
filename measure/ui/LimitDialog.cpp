#include "measure/ui/LimitDialog.h"

#include "platform/Messages.h"
#include "platform/displays/CheckLed.h"
#include "platform/displays/NumericInput.h"
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace quorvel {

LimitDialog::LimitDialog(Limits& limits, Messages& messages, QWidget* parent)
    : QDialog(parent), m_limits(limits), m_messages(messages)
{
    setObjectName(QStringLiteral("limitDialog"));
    setWindowTitle(tr("Set OverBound Prompt"));
    // A fixed dialog without title-bar buttons; Esc still cancels.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    buildWidgets();
    showLimits();
}

void LimitDialog::buildWidgets()
{
    m_markingLed = new CheckLed(tr("Set Prompt"), this);
    m_markingLed->setObjectName(QStringLiteral("markingLed"));
    m_upperLabel = new QLabel(tr("Upper Limit:"), this);
    m_upperLabel->setObjectName(QStringLiteral("upperLabel"));
    m_upperInput = new NumericInput(this);
    m_upperInput->setObjectName(QStringLiteral("upperInput"));
    m_upperLabel->setBuddy(m_upperInput);
    m_lowerLabel = new QLabel(tr("Lower Limit:"), this);
    m_lowerLabel->setObjectName(QStringLiteral("lowerLabel"));
    m_lowerInput = new NumericInput(this);
    m_lowerInput->setObjectName(QStringLiteral("lowerInput"));
    m_lowerLabel->setBuddy(m_lowerInput);
    m_okButton = new QPushButton(tr("OK"), this);
    m_okButton->setObjectName(QStringLiteral("okButton"));
    m_okButton->setDefault(true);
    m_cancelButton = new QPushButton(tr("Cancel"), this);
    m_cancelButton->setObjectName(QStringLiteral("cancelButton"));

    auto* grid = new QGridLayout(this);
    grid->addWidget(m_markingLed, 0, 0, 1, 2);
    grid->addWidget(m_upperLabel, 1, 0);
    grid->addWidget(m_upperInput, 1, 1);
    grid->addWidget(m_lowerLabel, 2, 0);
    grid->addWidget(m_lowerInput, 2, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_okButton);
    buttons->addWidget(m_cancelButton);
    grid->addLayout(buttons, 3, 0, 1, 2);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    m_upperInput->setMinimumWidth(120);

    connect(m_markingLed, &CheckLed::toggled, this, &LimitDialog::onMarkingToggled);
    connect(m_okButton, &QPushButton::clicked, this, &LimitDialog::onOkClicked);
    connect(m_cancelButton, &QPushButton::clicked, this, &LimitDialog::onCancelClicked);
}

void LimitDialog::showLimits()
{
    m_markingLed->setChecked(m_limits.markingOn);
    onMarkingToggled();
    m_upperInput->setValue(m_limits.upper);
    m_lowerInput->setValue(m_limits.lower);
}

void LimitDialog::onMarkingToggled()
{
    const bool on = m_markingLed->isChecked();
    m_upperInput->setEnabled(on);
    m_lowerInput->setEnabled(on);
}

void LimitDialog::onOkClicked()
{
    const bool on = m_markingLed->isChecked();
    const double hi = m_upperInput->value();
    const double lo = m_lowerInput->value();
    if (on && hi < lo) {
        m_messages.show(tr("错误"),
                        tr("高限值不能小于低限值，请重新输入"), MsgIcon::Error);
        return;
    }
    m_limits.markingOn = on;
    m_limits.upper = float(hi);
    m_limits.lower = float(lo);
    accept();
}

void LimitDialog::onCancelClicked()
{
    reject();
}

} // namespace quorvel

#include "link/ui/PortDialog.h"

#include "link/ui/ChoiceDialogLayout.h"
#include "platform/Messages.h"
#include "platform/widgets/Fonts.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace quorvel {

PortDialog::PortDialog(PortProvider ports, Messages& messages, QWidget* parent)
    : QDialog(parent), m_ports(std::move(ports)), m_messages(messages)
{
    setObjectName(QStringLiteral("portDialog"));
    setWindowTitle(tr("Comm Port"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);
    setFont(fonts::smallSans());
    buildLayout();
}

void PortDialog::buildLayout()
{
    const ChoiceDialogWidgets w =
        buildChoiceDialog(this, tr("Please Select the Port:"), QStringLiteral("portBox"));
    m_label = w.label;
    m_portBox = w.list;
    m_okButton = w.okButton;
    m_cancelButton = w.cancelButton;
    connect(m_okButton, &QPushButton::clicked, this, &PortDialog::onOkClicked);
    connect(m_cancelButton, &QPushButton::clicked, this, &PortDialog::onCancelClicked);
}

void PortDialog::fillPortList()
{
    m_portList = m_ports ? m_ports() : QList<PortEntry>{};
    if (m_portList.size() > kMaxListedPorts)
        m_portList.resize(kMaxListedPorts);
    m_portBox->clear();
    for (const PortEntry& port : m_portList)
        m_portBox->addItem(port.label());
    m_portBox->setCurrentIndex(m_portList.isEmpty() ? -1 : 0);
    m_portBox->setFocus();
}

int PortDialog::exec()
{
    fillPortList();
    if (m_portList.isEmpty()) {
        m_messages.show(texts::kNoPortCaption, texts::kNoPort, MsgIcon::Warning);
        setResult(QDialog::Rejected);
        return QDialog::Rejected;
    }
    return QDialog::exec();
}

void PortDialog::onOkClicked()
{
    const int i = m_portBox->currentIndex();
    if (i < 0 || i >= m_portList.size()) {
        onCancelClicked();   // nothing to take: as Cancel
        return;
    }
    m_chosen = m_portList[i];
    done(QDialog::Accepted);
}

void PortDialog::onCancelClicked()
{
    done(QDialog::Rejected);
}

} // namespace quorvel

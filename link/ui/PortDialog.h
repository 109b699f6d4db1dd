#pragma once
// The port dialog: the serial ports that can be opened right now (and, marked,
// those this user may not open), one to choose. Accepted with a port chosen,
// Rejected on Cancel.

#include "platform/TranslatableText.h"
#include "platform/serial/PortList.h"

#include <QDialog>
#include <functional>

class QComboBox;
class QLabel;
class QPushButton;

namespace quorvel {

class Messages;

using PortProvider = std::function<QList<PortEntry>()>;

class PortDialog : public QDialog {
    Q_OBJECT
public:
    PortDialog(PortProvider ports, Messages& messages, QWidget* parent = nullptr);

    // Fills the list afresh; an empty list tells the user and returns as Cancel.
    int exec() override;

    // Refills the port entries and the list, first entry selected.
    void fillPortList();
    void onOkClicked();
    void onCancelClicked();

    const QList<PortEntry>& portEntries() const { return m_portList; }
    // The port chosen with OK.
    const PortEntry& chosen() const { return m_chosen; }

    void reject() override { onCancelClicked(); }

private:
    void buildLayout();

    PortProvider m_ports;
    Messages& m_messages;
    QList<PortEntry> m_portList;
    PortEntry m_chosen;
    QLabel* m_label = nullptr;
    QComboBox* m_portBox = nullptr;
    QPushButton* m_okButton = nullptr;
    QPushButton* m_cancelButton = nullptr;
};

// The texts of the dialog's failure.
namespace texts {
inline constexpr TranslatableText kNoPortCaption{"PortDialog", QT_TRANSLATE_NOOP("PortDialog", "Comm Port")};
inline constexpr TranslatableText kNoPort{"PortDialog", QT_TRANSLATE_NOOP("PortDialog",
    "No serial port could be opened.\r\n\r\n"
    "Plug in the cable or the USB serial adapter, close any other program that uses the port, "
    "and press CONN again.")};
} // namespace texts

} // namespace quorvel

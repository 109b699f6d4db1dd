#pragma once
// The limit dialog: switches marking on or off and sets the two limits.

#include "measure/Limits.h"
#include <QDialog>

class QLabel;
class QPushButton;

namespace quorvel {

class CheckLed;
class Messages;
class NumericInput;

class LimitDialog : public QDialog {
    Q_OBJECT
public:
    // Edits limits in place, and only when OK accepts the entries.
    LimitDialog(Limits& limits, Messages& messages, QWidget* parent = nullptr);

    void showLimits();
    void onMarkingToggled();
    void onOkClicked();
    void onCancelClicked();

private:
    void buildWidgets();

    Limits& m_limits;
    Messages& m_messages;
    CheckLed* m_markingLed = nullptr;
    QLabel* m_upperLabel = nullptr;
    NumericInput* m_upperInput = nullptr;
    QLabel* m_lowerLabel = nullptr;
    NumericInput* m_lowerInput = nullptr;
    QPushButton* m_okButton = nullptr;
    QPushButton* m_cancelButton = nullptr;
};

} // namespace quorvel

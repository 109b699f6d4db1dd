#pragma once
// The SAVE dialog: date-time, probe type and comment of the current group,
// which is stored under the next group number.

#include "measure/CurrentGroup.h"
#include "records/DatabaseConfig.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace quorvel {

class GroupTimeEdit;
class Messages;

class SaveGroupDialog : public QDialog {
    Q_OBJECT
public:
    SaveGroupDialog(CurrentGroup& currentGroup, DatabaseConfig db, Messages& messages, QWidget* parent = nullptr);

    void onSaveClicked();

    QPushButton* quitButton;
    GroupTimeEdit* timeEdit;
    QComboBox* probeBox;
    QLineEdit* commentEdit;
    QPushButton* saveButton;

private:
    CurrentGroup& m_cur;
    DatabaseConfig m_db;
    Messages& m_messages;
};

} // namespace quorvel

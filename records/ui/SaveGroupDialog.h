#pragma once
// The SAVE dialog: date-time, probe type and comment of the current group,
// which is stored under the next group number.

#include "measure/CurrentGroup.h"
#include "records/DatabaseConfig.h"
#include "records/ui/RecordsCommands.h"

#include <QDialog>
#include <optional>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace quorvel {

class GroupTimeEdit;
class Messages;

class SaveGroupDialog : public QDialog {
    Q_OBJECT
public:
    // Reads the group; the caller applies savedAs() to it once the dialog has closed.
    SaveGroupDialog(const CurrentGroup& currentGroup, DatabaseConfig db, Messages& messages, QWidget* parent = nullptr);

    // Stored with the group; none: the group has no inspection record.
    void setInspection(const std::optional<InspectionRecord>& inspection) { m_inspection = inspection; }
    void onSaveClicked();
    // What the last successful Save stored; number 0 when nothing was stored.
    const SavedGroup& savedAs() const { return m_saved; }

    QPushButton* quitButton;
    GroupTimeEdit* timeEdit;
    QComboBox* probeBox;
    QLineEdit* commentEdit;
    QPushButton* saveButton;

private:
    const CurrentGroup& m_cur;
    SavedGroup m_saved;
    std::optional<InspectionRecord> m_inspection;
    DatabaseConfig m_db;
    Messages& m_messages;
};

} // namespace quorvel

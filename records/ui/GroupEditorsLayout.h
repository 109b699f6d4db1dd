#pragma once
// What the save and modify dialogs share: the probe list and the layout of
// the three editors (time, probe, comment) over the Save and Quit buttons,
// with Quit first in the tab order and holding the focus; a character typed
// on Quit goes to the comment.

#include <QString>

class QComboBox;
class QDialog;
class QLineEdit;
class QPushButton;

namespace quorvel {

class GroupTimeEdit;

struct GroupEditors {
    QPushButton* quitButton = nullptr;
    GroupTimeEdit* timeEdit = nullptr;
    QComboBox* probeBox = nullptr;
    QLineEdit* commentEdit = nullptr;
    QPushButton* saveButton = nullptr;
};

// Fills the list with the probe names (number as item data) and selects `selected`.
void fillProbeBox(QComboBox* box, int selected);

// Names the editors, lays them out with their labels and sets the tab order,
// which Tab and Shift+Tab follow round; Return in any editor presses the
// default button (Save). buttonsRight pushes the two buttons to the right edge.
void layOutGroupEditors(QDialog* dialog, const GroupEditors& e, const QString& remLabel, bool buttonsRight);

} // namespace quorvel

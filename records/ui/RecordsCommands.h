#pragma once
// What the main window's SAVE and LOAD buttons run.

#include "measure/CurrentGroup.h"
#include "records/DatabaseConfig.h"
#include "records/RecordsStore.h"

#include <QDateTime>
#include <QString>
#include <optional>

class QWidget;

namespace quorvel {

class Messages;

// Caption of every error box about the records database: the program's title.
inline constexpr const char* kErrorCaption = "Quorvel ";

// What a save stored: the group's number and the details chosen in the dialog.
struct SavedGroup {
    int number = 0;   // 0: nothing was stored
    QDateTime time;
    int probeType = 1;
    QString comment;
};

// The SAVE dialog; it only reads the group. An empty group closes the dialog
// without a word. True when the dialog closed that way (saved, or nothing to
// save), with saved telling what was stored; false on Quit or when the save
// failed. The caller marks the group stored. The inspection record, if any,
// is stored with the group.
bool runSaveDialog(QWidget* parent, const CurrentGroup& currentGroup, const DatabaseConfig& db, Messages& messages,
                   SavedGroup* saved, const std::optional<InspectionRecord>& inspection = std::nullopt);

// The data management dialog. True when a group was loaded into loaded; the
// caller then makes it the current group.
bool runGroupBrowser(QWidget* parent, const DatabaseConfig& db, Messages& messages, LoadedGroup* loaded);

} // namespace quorvel

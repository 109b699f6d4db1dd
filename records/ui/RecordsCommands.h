#pragma once
// What the main window's SAVE and LOAD buttons run.

#include "measure/CurrentGroup.h"
#include "records/DatabaseConfig.h"

class QWidget;

namespace quorvel {

class Messages;

// Caption of every error box about the records database: the program's title.
inline constexpr const char* kErrorCaption = "Quorvel ";

// The SAVE dialog. A saved group leaves currentGroup with count 0 and the chosen
// probe type; an empty group closes the dialog without a word. True when the
// dialog closed that way (saved, or nothing to save); false on Quit or
// when the save failed.
bool runSaveDialog(QWidget* parent, CurrentGroup& currentGroup, const DatabaseConfig& db, Messages& messages);

// The data management dialog. True when a group was loaded into currentGroup
// (probeType, comment, time, readings, count); the caller then sets source to 2,
// enables PRINT and redraws. loadedGid, when given, gets the loaded group's number.
bool runGroupBrowser(QWidget* parent, CurrentGroup& currentGroup, const DatabaseConfig& db, Messages& messages,
                 int* loadedGid = nullptr);

} // namespace quorvel

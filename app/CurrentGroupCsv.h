#pragma once
// The main window's CSV export of the current group. What the CSV shows of
// the group follows the printed report: a stored group (loaded, or just
// saved) has its number, date-time, probe type and comment; a group from the
// gauge, never saved, has its readings only (the other columns empty). The
// current inspection record fills the inspection columns whatever the group.

#include "measure/CurrentGroup.h"
#include "measure/inspection/InspectionRecord.h"
#include "records/GroupCsv.h"

class QAbstractButton;
class QAction;
class QWidget;

namespace quorvel {

class Messages;

CsvGroup csvGroupOfCurrent(const CurrentGroup& cur, const InspectionRecord& inspection = {});

// Asks where, writes, and tells the user how it went.
void exportCurrentGroupCsv(const CurrentGroup& cur, const InspectionRecord& inspection, Messages& messages);

// The export's key on window and its entry in menuButton's context menu.
QAction* addCurrentGroupCsvAction(QWidget* window, QAbstractButton* menuButton);

} // namespace quorvel

#pragma once
// Logging categories a user can switch on for a bug report, e.g.
//   QT_LOGGING_RULES="quorvel.link.debug=true;quorvel.records.debug=true" quorvel
// Each layer logs under its own name; nothing is printed unless switched on.

#include <QLoggingCategory>

namespace quorvel {

Q_DECLARE_LOGGING_CATEGORY(lcLink)      // quorvel.link: tasks, phases, frames sent and received
Q_DECLARE_LOGGING_CATEGORY(lcSerial)    // quorvel.serial: the port itself: open, close, errors
Q_DECLARE_LOGGING_CATEGORY(lcRecords)   // quorvel.records: opening, checking, saving and loading
Q_DECLARE_LOGGING_CATEGORY(lcMeasure)   // quorvel.measure: changes of the current group
Q_DECLARE_LOGGING_CATEGORY(lcReport)    // quorvel.report: preparing, printing and writing reports
Q_DECLARE_LOGGING_CATEGORY(lcApp)       // quorvel.app: start, command line, window decisions

} // namespace quorvel

#pragma once
// quorvel --check GROUP...: each saved group judged against a standard, with
// no window, port or one-instance guard. The standard and its figures come
// from the command line, or else from each group's inspection record. Each
// judged group gets a block on stdout, each problem one line on stderr, and
// the exit status says how it went.

#include "app/AppOptions.h"
#include "measure/inspection/InspectionInputs.h"
#include "records/DatabaseConfig.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace quorvel {

// When several groups meet different ends, the status is the first of these
// that any group met: 3, 2, 4, 1, 0. A wrong group number and the database
// failing stop the run at once (the groups already judged keep their blocks);
// any other problem is told and the run goes on with the next group.
enum CheckExit {
    kCheckConforms = 0,          // every group conforms
    kCheckDoesNotConform = 1,    // a group does not conform, or its readings cannot be judged
    kCheckUsage = 2,             // a wrong group number; a group with no record and no --standard;
                                 // a record (or figures) that cannot be judged with
    kCheckDatabase = 3,          // the database is missing, in use or cannot be read
    kCheckNoSuchGroup = 4,
};

struct CheckRun {
    int exitCode = kCheckConforms;
    QStringList output;     // stdout's lines: per judged group "Group N: outcome", then the verdict indented
    QStringList problems;   // stderr's lines, one per problem
};

// groups as given on the command line, judged in that order (once each);
// inputs from the command line, or none to take each group's record.
CheckRun checkGroups(const QStringList& groups, const std::optional<InspectionInputs>& inputs,
                     const DatabaseConfig& db);

// The run of the program's main(): --data-folder reads the database in the
// user's data folder. Prints the blocks to stdout and the problems to stderr;
// returns the exit status.
int runCommandLineCheck(const AppOptions& options, const DatabaseConfig& db);

} // namespace quorvel

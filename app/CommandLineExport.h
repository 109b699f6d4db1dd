#pragma once
// quorvel --export GROUP... --to FILE: saved groups into a CSV file, or one
// group's data, summary or inspection report into a PDF file, with no window, port or one-instance
// guard. Whatever goes wrong is told in one line, and the exit status says
// what kind of problem it was.

#include "app/AppOptions.h"
#include "records/DatabaseConfig.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>

namespace quorvel {

enum ExportExit {
    kExportDone = 0,
    kExportUsage = 2,          // a wrong group number or file name, several groups for a PDF, a summary or
                               // inspection as CSV, an inspection of a group without a standard
    kExportDatabase = 3,       // the database is missing, in use or cannot be read
    kExportNoSuchGroup = 4,
    kExportCannotWrite = 5,
};

struct ExportRun {
    int exitCode = kExportDone;
    QString problem;   // one line, empty when done
};

// groups as given on the command line; target ends in .csv or .pdf (any case).
// now is the print time of a PDF report; report chooses which report a PDF
// holds (a CSV file holds readings only).
// limits are the summary's (marking off: none set). The inspection report
// judges the group against its stored inspection record; inputs, when
// given, take the place of the record's standard and figures.
ExportRun exportGroups(const QStringList& groups, const QString& target, const DatabaseConfig& db,
                       const QDateTime& now, ReportKind report = ReportKind::Data, const Limits& limits = {},
                       std::optional<InspectionInputs> inputs = {});

// The run of the program's main(): --data-folder reads the database in the
// user's data folder (the target stays relative to where the program was
// started). Prints the problem, if any, to stderr; returns the exit status.
int runCommandLineExport(const AppOptions& options, const DatabaseConfig& db);

// Before the application is made for a run without a window (--export,
// --import-access, --init-database): keeps Qt's notes off stderr, which then
// holds at most the one line of a failure.
void prepareCommandLineExport();

// The caption the main window has, which PRINT puts into the report.
QString reportCaption();

} // namespace quorvel

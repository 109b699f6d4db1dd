#pragma once
// What the command line asks of this run.

#include "measure/Limits.h"
#include "measure/inspection/InspectionInputs.h"
#include "records/DatabaseConfig.h"
#include "report/ReportKind.h"
#include <QString>
#include <QStringList>
#include <optional>

class QCommandLineParser;

namespace quorvel {

struct AppOptions {
    QStringList ports;            // --port DEVICE, in order: shown first in the port dialog
    QString databaseUrl;          // --database URL; empty: the default database file
    bool initDatabase = false;    // --init-database [FILE]
    QString initDatabaseFile;     //   its FILE, empty when none was given
    QString importAccessFile;     // --import-access FILE: import an old Access records file and exit
    bool dataFolder = false;      // --data-folder: work in the user's data folder (the menu entry)
    QString screenshotFile;       // --screenshot FILE: grab the shown window and quit
    QString statisticsScreenshotFile;   // --screenshot-statistics FILE: the same of the statistics window
    QString instanceName;         // where the one-instance guard listens (tests give their own)
    QStringList exportGroups;     // --export GROUP [GROUP...]: the group numbers as given
    QString exportTarget;         // --to FILE of --export
    ReportKind exportReport = ReportKind::Data;   // --report data|summary|inspection: a PDF's report
    Limits exportLimits;          // --limits LOW,HIGH: marking on with these limits (summary only)
    QStringList checkGroups;      // --check GROUP [GROUP...]: the group numbers as given
    // --standard and its figures (--nominal, --maximum, --minimum, --correction,
    // --area, --spot-size), for --check and --export with --report inspection;
    // checked with checkInputs. None: each group's inspection record gives them.
    std::optional<InspectionInputs> inspectionInputs;

    bool exportRequested() const { return !exportGroups.isEmpty(); }
    bool checkRequested() const { return !checkGroups.isEmpty(); }
};

// What this run is. Decided from the command line alone, before anything
// needs a display.
enum class RunMode {
    Window,          // the main window (the default)
    Export,          // --export GROUP... --to FILE
    ImportAccess,    // --import-access FILE
    InitDatabase,    // --init-database [FILE]
    Check,           // --check GROUP...: the groups judged against a standard
    HelpOrVersion,   // --help, --help-all or --version: printed by printHelpOrVersion
    UsageError,      // a wrong use: its one line in CommandLine::usageError, exit status 2
};

// True for the runs that open no window and so need no display.
bool runsWithoutWindow(RunMode mode);

struct CommandLine {
    static constexpr int kUsageExit = 2;

    RunMode mode = RunMode::Window;
    AppOptions options;
    std::optional<DatabaseConfig> database;   // set for every mode but HelpOrVersion and UsageError
    QString usageError;                      // one line, UsageError only
};

// Reads the arguments (the program's name first): the options, the database
// (--database, else QUORVEL_DATABASE, else the default file; --init-database's
// FILE when given), and what kind of run they ask for. A wrong use comes back
// as UsageError with one line naming what is wrong: an unknown option, a
// missing value, a stray argument, options that do not fit together, two runs
// at once or a database address that cannot be read.
CommandLine parseCommandLine(const QStringList& arguments);

// Prints the help or the version asked for on the command line, as Qt's
// parser does, and ends the program with status 0.
[[noreturn]] void printHelpOrVersion(const QStringList& arguments);

// Declares the options on the parser (with --help and --version).
void addAppOptions(QCommandLineParser& parser);

} // namespace quorvel

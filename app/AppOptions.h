#pragma once
// What the command line asks of this run.

#include "measure/Limits.h"
#include "report/ReportKind.h"
#include <QString>
#include <QStringList>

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
    ReportKind exportReport = ReportKind::Data;   // --report data|summary: a PDF's report
    Limits exportLimits;          // --limits LOW,HIGH: marking on with these limits (summary only)

    bool exportRequested() const { return !exportGroups.isEmpty(); }
};

// Declares the options on the parser (with --help and --version).
void addAppOptions(QCommandLineParser& parser);

// Parses arguments (the program's name first) with a parser addAppOptions
// has prepared, and reads the options. False with one line in error for a
// wrong use: an unknown option, a missing value, a stray argument, options
// that do not fit together or two runs at once. True with options untouched
// when --help or --version was asked for (see asksForHelpOrVersion).
bool parseAppOptions(QCommandLineParser& parser, const QStringList& arguments, AppOptions* options, QString* error);

// True when the parsed line asks for --help, --help-all or --version, which
// the parser's process() prints before it ends the program.
bool asksForHelpOrVersion(const QCommandLineParser& parser);

} // namespace quorvel

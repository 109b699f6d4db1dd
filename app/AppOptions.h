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

// Reads the parsed options. False with a message when they do not fit together.
bool readAppOptions(const QCommandLineParser& parser, AppOptions* options, QString* error);

} // namespace quorvel

#include "app/AppOptions.h"

#include "app/InspectionOptions.h"
#include "records/ui/StoreMessages.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cmath>
#include <cstdlib>

namespace quorvel {

namespace {

// Every option, the hidden ones too: addAppOptions declares them, and the
// walk that keeps the group numbers in order needs to know which take a value.
QList<QCommandLineOption> declaredOptions()
{
    QList<QCommandLineOption> options{
        QCommandLineOption{QStringLiteral("port"),
                           QStringLiteral("Offer DEVICE first in the port dialog (a serial device or a "
                                          "pseudo-terminal); may be given more than once. With a copy "
                                          "already running, its port dialog offers DEVICE."),
                           QStringLiteral("DEVICE")},
        QCommandLineOption{QStringLiteral("database"),
                           QStringLiteral("Keep the saved groups in the database at URL instead of the default file."),
                           QStringLiteral("URL")},
        QCommandLineOption{QStringLiteral("init-database"),
                           QStringLiteral("Create the records database (in FILE when given) and fill it with "
                                          "its empty tables.")},
        QCommandLineOption{QStringLiteral("import-access"),
                           QStringLiteral("Import the groups of an old Access records file FILE into the records "
                                          "database (which is made when it is the default file and missing), print "
                                          "what was imported and exit. FILE is only read."),
                           QStringLiteral("FILE")},
        QCommandLineOption{QStringLiteral("data-folder"),
                           QStringLiteral("Work in the user's data folder ($XDG_DATA_HOME/quorvel, by default "
                                          "~/.local/share/quorvel): make it and an empty records database there "
                                          "when missing. The desktop menu entry starts the program this way.")},
        QCommandLineOption{QStringLiteral("export"),
                           QStringLiteral("Write the saved groups GROUP... (the numbers after --export) to the file "
                                          "of --to, without opening a window, and quit. A .csv file takes one or "
                                          "more groups, a .pdf file one group's report (see --report; its inspection "
                                          "report takes --standard and its figures). Exit status: 0 done, "
                                          "2 wrong use, 3 database missing or unreadable, 4 no such group, "
                                          "5 file not writable. Example: quorvel --export 3 5 7 --to out.csv"),
                           QStringLiteral("GROUP")},
        QCommandLineOption{QStringLiteral("to"), QStringLiteral("The file --export writes (ending in .csv or .pdf)."),
                           QStringLiteral("FILE")},
        QCommandLineOption{QStringLiteral("report"),
                           QStringLiteral("The report --export writes into a .pdf file: data (the readings, the "
                                          "default), summary (the figures, a histogram and the readings outside "
                                          "the limits of --limits; without them Cp and Cpk are not defined) or "
                                          "inspection (the verdict against the standard of --standard, or else of "
                                          "the group's inspection record). Examples: quorvel --export 3 --to g3.pdf "
                                          "--report summary; quorvel --export 3 --to g3.pdf --report inspection "
                                          "--standard iso19840 --nominal 120"),
                           QStringLiteral("KIND")},
        QCommandLineOption{QStringLiteral("limits"),
                           QStringLiteral("The lower and upper limit in µm for --report summary, which then counts the "
                                          "readings outside them and gives Cp and Cpk. Example: quorvel --export 3 --to "
                                          "g3.pdf --report summary --limits 40,60"),
                           QStringLiteral("LOW,HIGH")},
        QCommandLineOption{QStringLiteral("check"),
                           QStringLiteral("Judge the saved groups GROUP... (the numbers after --check) against a "
                                          "standard without opening a window, print each group's verdict and quit. "
                                          "--standard and its figures give what to judge against, or else each "
                                          "group's inspection record. Exit status: 0 every group conforms, 1 a group "
                                          "does not conform or cannot be judged from its readings, 2 wrong use "
                                          "(also a group with no inspection record and no --standard), 3 database "
                                          "missing or unreadable, 4 no such group. Example: quorvel --check 3 5 "
                                          "--standard iso19840 --nominal 120 --maximum 300"),
                           QStringLiteral("GROUP")}
    };
    options << inspectionOptions();
    QCommandLineOption screenshot(QStringLiteral("screenshot"),
                                  QStringLiteral("Save a picture of the main window to FILE and quit."),
                                  QStringLiteral("FILE"));
    screenshot.setFlags(QCommandLineOption::HiddenFromHelp);
    options << screenshot;
    QCommandLineOption statisticsShot(QStringLiteral("screenshot-statistics"),
                                      QStringLiteral("Save a picture of the statistics window, on a made-up group "
                                                     "of readings, to FILE and quit."),
                                      QStringLiteral("FILE"));
    statisticsShot.setFlags(QCommandLineOption::HiddenFromHelp);
    options << statisticsShot;
    QCommandLineOption instance(QStringLiteral("instance-name"),
                                QStringLiteral("Name of the one-instance guard's channel."), QStringLiteral("NAME"));
    instance.setFlags(QCommandLineOption::HiddenFromHelp);
    options << instance;
    return options;
}

} // namespace

void addAppOptions(QCommandLineParser& parser)
{
    parser.setApplicationDescription(QStringLiteral("Companion program for a coating thickness gauge."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOptions(declaredOptions());
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("The database file of --init-database."),
                                 QStringLiteral("[FILE]"));
}

namespace {

// "LOW,HIGH" in µm, as the LIMIT dialog takes them: numbers, the upper not below the lower.
bool readExportLimits(const QString& text, ReportKind report, Limits* limits, QString* error)
{
    if (report != ReportKind::Summary) {
        *error = QStringLiteral("--limits applies to --report summary; the %1 report shows no limits.")
                     .arg(report == ReportKind::Inspection ? QStringLiteral("inspection") : QStringLiteral("data"));
        return false;
    }
    const QStringList parts = text.split(QLatin1Char(','));
    bool lowOk = false;
    bool highOk = false;
    const float low = parts.size() == 2 ? parts[0].trimmed().toFloat(&lowOk) : 0.0f;
    const float high = parts.size() == 2 ? parts[1].trimmed().toFloat(&highOk) : 0.0f;
    if (!lowOk || !highOk || !std::isfinite(low) || !std::isfinite(high)) {
        *error = QStringLiteral("--limits takes two numbers in µm, LOW,HIGH (e.g. 40,60), not \"%1\".").arg(text);
        return false;
    }
    if (high < low) {
        *error = QStringLiteral("--limits %1: the upper limit is below the lower one.").arg(text);
        return false;
    }
    *limits = Limits{true, high, low};
    return true;
}

// The options that take a value (the argument after them is theirs), as
// declared by addAppOptions.
QStringList optionsWithValues()
{
    QStringList names;
    for (const QCommandLineOption& option : declaredOptions())
        if (!option.valueName().isEmpty())
            names << option.names();
    return names;
}

// The numbers after --export (or --check: run names it) come as its values
// (when repeated) and as the positional arguments that follow: "--export 3 5 7"
// gives 3, 5 and 7, and "--export 5 7 --export 3" gives 5, 7 and 3, in the
// order they were given.
QStringList groupsInOrder(const QCommandLineParser& parser, const QStringList& arguments, const QString& run)
{
    const QStringList valued = optionsWithValues();
    QStringList groups;
    bool optionsEnded = false;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        if (optionsEnded || !a.startsWith(QLatin1Char('-')) || a == QLatin1String("-")) {
            groups << a;
            continue;
        }
        if (a == QLatin1String("--")) {
            optionsEnded = true;
            continue;
        }
        const QString name = a.mid(a.startsWith(QLatin1String("--")) ? 2 : 1).section(QLatin1Char('='), 0, 0);
        const bool isRun = name == run;
        if (a.contains(QLatin1Char('='))) {
            if (isRun)
                groups << a.section(QLatin1Char('='), 1);
            continue;
        }
        if (!valued.contains(name))
            continue;   // a switch such as --data-folder
        ++i;            // the value, which may start with "-"
        if (isRun && i < arguments.size())
            groups << arguments[i];
    }
    // Should the walk ever read the line differently from the parser, the
    // parser's reading wins: values of the run's option first, then the rest.
    const QStringList parsed = parser.values(run) + parser.positionalArguments();
    QStringList sortedGroups = groups;
    QStringList sortedParsed = parsed;
    sortedGroups.sort();
    sortedParsed.sort();
    return sortedGroups == sortedParsed ? groups : parsed;
}

bool readExportOptions(const QCommandLineParser& parser, const QStringList& arguments, AppOptions* options,
                       AppOptions o, QString* error)
{
    o.exportGroups = groupsInOrder(parser, arguments, QStringLiteral("export"));
    o.exportTarget = parser.value(QStringLiteral("to"));
    // "--export --to x.csv" hands "--to" to --export as its value.
    for (const QString& group : std::as_const(o.exportGroups)) {
        if (group.startsWith(QLatin1Char('-'))) {
            *error = QStringLiteral("--export needs the group numbers before %1, e.g. --export 3 5 7 --to out.csv.").arg(group);
            return false;
        }
    }
    if (o.exportTarget.isEmpty()) {
        *error = QStringLiteral("--export needs --to FILE (a .csv or .pdf file).");
        return false;
    }
    if (parser.isSet(QStringLiteral("report"))) {
        const QString kind = parser.value(QStringLiteral("report"));
        if (kind == QLatin1String("summary")) {
            o.exportReport = ReportKind::Summary;
        } else if (kind == QLatin1String("inspection")) {
            o.exportReport = ReportKind::Inspection;
        } else if (kind != QLatin1String("data")) {
            *error = QStringLiteral("--report takes data, summary or inspection, not \"%1\".").arg(kind);
            return false;
        }
    }
    if (o.exportReport == ReportKind::Inspection) {
        if (!readInspectionOptions(parser, &o.inspectionInputs, error))
            return false;
    } else if (const QString given = firstInspectionOption(parser); !given.isEmpty()) {
        *error = QStringLiteral("%1 belongs to --report inspection (or to --check); see --help.").arg(given);
        return false;
    }
    if (parser.isSet(QStringLiteral("limits"))
        && !readExportLimits(parser.value(QStringLiteral("limits")), o.exportReport, &o.exportLimits, error))
        return false;
    *options = o;
    return true;
}

// --export, --check, --import-access and --init-database are runs of their
// own: with two, one of them would be left undone without a word.
bool oneModeOnly(const QCommandLineParser& parser, QString* error)
{
    QStringList modes;
    for (const char* mode : {"export", "check", "import-access", "init-database"})
        if (parser.isSet(QString::fromLatin1(mode)))
            modes << QStringLiteral("--") + QString::fromLatin1(mode);
    if (modes.size() < 2)
        return true;
    *error = QCoreApplication::translate("AppOptions", "%1 and %2 cannot be used together; each is a run of its own.")
                 .arg(modes[0], modes[1]);
    return false;
}

bool readCheckOptions(const QCommandLineParser& parser, const QStringList& arguments, AppOptions* options,
                      AppOptions o, QString* error)
{
    o.checkGroups = groupsInOrder(parser, arguments, QStringLiteral("check"));
    // "--check --standard pspc 3" hands "--standard" to --check as its value.
    for (const QString& group : std::as_const(o.checkGroups)) {
        if (group.startsWith(QLatin1Char('-'))) {
            *error = QStringLiteral("--check needs the group numbers before %1, e.g. --check 3 5 --standard pspc "
                                    "--nominal 250.")
                         .arg(group);
            return false;
        }
    }
    for (const char* exportOnly : {"to", "report", "limits"}) {
        if (parser.isSet(QString::fromLatin1(exportOnly))) {
            *error = QStringLiteral("--%1 belongs to --export; --check prints its verdicts.").arg(QString::fromLatin1(exportOnly));
            return false;
        }
    }
    if (!readInspectionOptions(parser, &o.inspectionInputs, error))
        return false;
    *options = o;
    return true;
}

bool readAppOptions(const QCommandLineParser& parser, const QStringList& arguments, AppOptions* options,
                    QString* error)
{
    if (!oneModeOnly(parser, error))
        return false;
    AppOptions o;
    o.ports = parser.values(QStringLiteral("port"));
    o.databaseUrl = parser.value(QStringLiteral("database"));
    o.initDatabase = parser.isSet(QStringLiteral("init-database"));
    o.importAccessFile = parser.value(QStringLiteral("import-access"));
    o.dataFolder = parser.isSet(QStringLiteral("data-folder"));
    o.screenshotFile = parser.value(QStringLiteral("screenshot"));
    o.statisticsScreenshotFile = parser.value(QStringLiteral("screenshot-statistics"));
    o.instanceName = parser.value(QStringLiteral("instance-name"));

    const QStringList extra = parser.positionalArguments();
    if (parser.isSet(QStringLiteral("export")))
        return readExportOptions(parser, arguments, options, o, error);
    if (parser.isSet(QStringLiteral("check")))
        return readCheckOptions(parser, arguments, options, o, error);
    if (parser.isSet(QStringLiteral("to"))) {
        *error = QStringLiteral("--to names the file of --export; see --help.");
        return false;
    }
    if (parser.isSet(QStringLiteral("report"))) {
        *error = QStringLiteral("--report chooses the report --export writes into a PDF file; see --help.");
        return false;
    }
    if (parser.isSet(QStringLiteral("limits"))) {
        *error = QStringLiteral("--limits belongs to --export with --report summary; see --help.");
        return false;
    }
    if (const QString given = firstInspectionOption(parser); !given.isEmpty()) {
        *error = QStringLiteral("%1 belongs to --check, or to --export with --report inspection; see --help.").arg(given);
        return false;
    }
    if (!extra.isEmpty() && !o.initDatabase) {
        *error = QStringLiteral("Unexpected argument \"%1\"; see --help.").arg(extra.first());
        return false;
    }
    if (extra.size() > 1) {
        *error = QStringLiteral("--init-database takes one FILE, not %1.").arg(extra.size());
        return false;
    }
    if (o.initDatabase && !extra.isEmpty())
        o.initDatabaseFile = extra.first();
    *options = o;
    return true;
}

// True when the parsed line asks for --help, --help-all or --version, which
// the parser's process() prints before it ends the program.
bool asksForHelpOrVersion(const QCommandLineParser& parser)
{
    for (const QString& name : parser.optionNames())
        if (name == QLatin1String("help") || name == QLatin1String("h") || name == QLatin1String("?")
            || name == QLatin1String("help-all") || name == QLatin1String("version") || name == QLatin1String("v"))
            return true;
    return false;
}

RunMode modeOf(const AppOptions& options)
{
    if (options.initDatabase)
        return RunMode::InitDatabase;
    if (options.exportRequested())
        return RunMode::Export;
    if (options.checkRequested())
        return RunMode::Check;
    if (!options.importAccessFile.isEmpty())
        return RunMode::ImportAccess;
    return RunMode::Window;
}

// --database / QUORVEL_DATABASE, and the FILE of --init-database when given.
std::optional<DatabaseConfig> readDatabase(const AppOptions& options, QString* error)
{
    return options.initDatabase && !options.initDatabaseFile.isEmpty()
        ? databaseFromUrl(options.initDatabaseFile, error)
        : databaseFromOptions(options.databaseUrl, error);
}

CommandLine usageError(const QString& line)
{
    CommandLine commandLine;
    commandLine.mode = RunMode::UsageError;
    commandLine.usageError = line;
    return commandLine;
}

} // namespace

bool runsWithoutWindow(RunMode mode)
{
    switch (mode) {
    case RunMode::Export:
    case RunMode::ImportAccess:
    case RunMode::InitDatabase:
    case RunMode::Check:
    case RunMode::HelpOrVersion:
    case RunMode::UsageError:
        return true;
    case RunMode::Window:
        break;
    }
    return false;
}

CommandLine parseCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    addAppOptions(parser);
    if (!parser.parse(arguments))
        return usageError(parser.errorText());
    CommandLine commandLine;
    if (asksForHelpOrVersion(parser)) {
        commandLine.mode = RunMode::HelpOrVersion;
        return commandLine;
    }
    QString error;
    if (!readAppOptions(parser, arguments, &commandLine.options, &error))
        return usageError(error);
    commandLine.database = readDatabase(commandLine.options, &error);
    if (!commandLine.database)
        return usageError(error);
    commandLine.mode = modeOf(commandLine.options);
    return commandLine;
}

void printHelpOrVersion(const QStringList& arguments)
{
    QCommandLineParser parser;
    addAppOptions(parser);
    parser.process(arguments);   // prints and exits on --help, --help-all and --version
    std::exit(0);                // not reached
}

} // namespace quorvel

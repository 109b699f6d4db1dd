// Start-up: the command line decides the run. The runs without a window
// (export, check, import, making a database) end here; the window's run is
// runWindow's.

#include "app/AppOptions.h"
#include "app/CommandLineCheck.h"
#include "app/CommandLineExport.h"
#include "app/DesktopIdentity.h"
#include "app/ImportAccessMain.h"
#include "app/WindowRun.h"
#include "app/Translations.h"
#include "platform/LogCategories.h"
#include "records/ui/SchemaMessages.h"

#include <QApplication>
#include <cstdio>
#include <optional>

using namespace quorvel;

namespace {

int runInitDatabase(const DatabaseConfig& db)
{
    QString message;
    const int rc = initDatabase(db, &message);
    if (rc == 0)
        std::fprintf(stdout, "%s\n", qPrintable(message));
    else   // one line, as every other failure without a window
        std::fprintf(stderr, "quorvel: %s\n", qPrintable(message.replace(QLatin1Char('\n'), QLatin1Char(' '))));
    return rc;
}

void setApplicationNames()
{
    QCoreApplication::setApplicationName(QStringLiteral("quorvel"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUORVEL_VERSION));
}

// Qt ends a program that finds no display with an abort and a core dump; a
// window start from an ssh session or a service should get a sentence instead.
bool displayAvailable()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || !qEnvironmentVariableIsEmpty("DISPLAY")
        || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
#else
    return true;
#endif
}

const char* modeName(RunMode mode)
{
    switch (mode) {
    case RunMode::Window: return "window";
    case RunMode::Export: return "export";
    case RunMode::ImportAccess: return "import-access";
    case RunMode::InitDatabase: return "init-database";
    case RunMode::Check: return "check";
    case RunMode::HelpOrVersion: return "help-or-version";
    case RunMode::UsageError: return "usage-error";
    }
    return "?";
}

// The command line is read once, before anything needs a display, so that a
// wrong use gets its one line and status 2 on any machine; --help and
// --version are printed here and end the program. Returns the exit status
// when the program ends here (2 for a wrong use, 1 for a window with no
// display to open on), nothing when it goes on.
std::optional<int> readCommandLine(int argc, char** argv, CommandLine* commandLine)
{
    QCoreApplication core(argc, argv);
    setApplicationNames();
    installTranslations(QLocale::system());
    const QStringList arguments = QCoreApplication::arguments();
    *commandLine = parseCommandLine(arguments);
    qCDebug(lcApp) << "run mode" << modeName(commandLine->mode);
    if (commandLine->mode == RunMode::HelpOrVersion)
        printHelpOrVersion(arguments);
    if (commandLine->mode == RunMode::UsageError) {
        std::fprintf(stderr, "quorvel: %s\n", qPrintable(commandLine->usageError));
        return CommandLine::kUsageExit;
    }
    if (!runsWithoutWindow(commandLine->mode) && !displayAvailable()) {
        std::fprintf(stderr, "quorvel: %s\n",
                     qPrintable(QCoreApplication::translate(
                         "AppOptions", "There is no display to open the window on (DISPLAY and WAYLAND_DISPLAY are not "
                                 "set). --export, --check, --import-access and --init-database run without one.")));
        return 1;
    }
    return std::nullopt;
}

} // namespace

int main(int argc, char** argv)
{
    CommandLine commandLine;
    if (const std::optional<int> endsHere = readCommandLine(argc, argv, &commandLine))
        return *endsHere;
    const AppOptions& options = commandLine.options;
    const std::optional<DatabaseConfig>& db = commandLine.database;
    // Making a database, importing, exporting and checking need no window: let them run
    // where there is no display.
    const bool windowless = runsWithoutWindow(commandLine.mode);
    if (windowless && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (windowless)
        prepareCommandLineExport();   // Qt's own notes stay off a script's stderr
    QApplication app(argc, argv);
    setApplicationNames();
    setDesktopIdentity();
    installTranslations(QLocale::system());

    switch (commandLine.mode) {
    case RunMode::InitDatabase: return runInitDatabase(*db);
    case RunMode::Export: return runCommandLineExport(options, *db);
    case RunMode::Check: return runCommandLineCheck(options, *db);
    case RunMode::ImportAccess: return runImportAccess(options, *db);
    case RunMode::Window: break;
    case RunMode::HelpOrVersion:   // ended in readCommandLine
    case RunMode::UsageError: return CommandLine::kUsageExit;
    }

    return runWindow(commandLine);
}

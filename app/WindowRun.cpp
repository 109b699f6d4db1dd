// The main window's run: the data folder, the one-instance guard, the
// window with its port and boxes, the journal of unsaved readings and what
// ends the run from outside, then the message loop.

#include "app/WindowRun.h"

#include "app/DataFolder.h"
#include "app/EventLogNotice.h"
#include "app/JournalStart.h"
#include "app/MainWindow.h"
#include "app/RunState.h"
#include "app/SingleInstance.h"
#include "app/StatisticsScreenshot.h"
#include "app/StopRequests.h"
#include "measure/journal/UnsavedJournal.h"
#include "platform/LogCategories.h"
#include "platform/serial/PortList.h"
#include "platform/serial/SerialComPort.h"
#include "platform/widgets/QtMessages.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QTimer>
#include <cstdio>
#include <memory>

namespace quorvel {

namespace {

// Long enough for the banner to have scrolled its greeting into view.
constexpr int kScreenshotDelayMs = 7000;

void scheduleScreenshot(MainWindow& window, const QString& file)
{
    QTimer::singleShot(kScreenshotDelayMs, &window, [&window, file] {
        const bool saved = window.grab().save(file);
        if (!saved)
            std::fprintf(stderr, "quorvel: could not write the screenshot to %s\n", qPrintable(file));
        QCoreApplication::exit(saved ? 0 : 1);
    });
}

} // namespace

int runWindow(const CommandLine& commandLine, const WhenShown& whenShown)
{
    const AppOptions& options = commandLine.options;
    const std::optional<DatabaseConfig>& db = commandLine.database;
    // Before anything opens a file: a menu start works in the user's data folder.
    QString dataFolderProblem;
    if (options.dataFolder && !enterUserDataFolder(*db, &dataFolderProblem))
        std::fprintf(stderr, "quorvel: %s\n", qPrintable(dataFolderProblem));
    qCDebug(lcApp) << "working in" << QDir::currentPath();

    // Before any port or database is touched: a running copy comes to the front instead.
    SingleInstance guard(options.instanceName.isEmpty() ? SingleInstance::defaultName() : options.instanceName);
    if (!guard.start(options.ports)) {
        qCDebug(lcApp) << (guard.handedOver() ? "handed over to the running copy" : "the running copy did not answer");
        if (!guard.message().isEmpty())
            std::fprintf(stderr, "quorvel: %s\n", qPrintable(guard.message()));
        return guard.handedOver() ? 0 : 1;
    }

    auto state = std::make_unique<RunState>();
    SerialComPort port;
    QtMessages messages;
    const QStringList extraPorts = options.ports;
    MainWindow window(*state, port, messages, [extraPorts] { return availablePorts(extraPorts); });
    messages.setParentWidget(&window);

    QObject::connect(&port, &SerialComPort::receiveActivity, &window, &MainWindow::setReceiveLamp);
    QObject::connect(&port, &SerialComPort::transmitActivity, &window, &MainWindow::setTransmitLamp);
    showEventLogFailures(port, window);
    QObject::connect(&guard, &SingleInstance::activationRequested, &window, [&window](const QStringList& ports) {
        std::fprintf(stderr, "quorvel: activated by a second start\n");
        window.activateFromSecondStart(ports);
    });

    window.setDatabase(*db);   // opened only when SAVE or LOAD needs it
    if (!dataFolderProblem.isEmpty())
        window.setRecordsUnavailable(dataFolderProblem);   // never a Qr.mdb in whatever folder this is

    // The unsaved readings of this run go to a journal; an earlier run's are
    // offered back once the window shows. A run that only takes a picture
    // measures nothing and asks nothing.
    const bool forPicture = !options.screenshotFile.isEmpty() || !options.statisticsScreenshotFile.isEmpty();
    const std::unique_ptr<UnsavedJournal> journal =
        forPicture ? nullptr : startJournal(options.instanceName, state->currentGroup, window, messages);
    // A signal ends the run without a question nobody can answer; at a
    // logout the session manager ends it, and no question holds it up.
    StopRequests stopRequests;
    QObject::connect(&stopRequests, &StopRequests::sessionEnding, &window, &MainWindow::sessionEnding);
    QObject::connect(&stopRequests, &StopRequests::stopRequested, &window, [&window](const QString& why) {
        window.closeWithoutQuestion(why);
        // Every dialog and question still open returns as cancelled: exit
        // ends every event loop, the nested ones of modal boxes too.
        QCoreApplication::exit(0);
    });
    // Qt ends the program with exit() when the X server goes away: the
    // journal goes to the disk and an open link says goodbye even then.
    // No widget is touched then: the connection they would draw on is gone.
    StopRequests::setLastWords([&window, journal = journal.get()] {
        std::fprintf(stderr, "quorvel: ending abruptly; unsaved readings are kept for the next start\n");
        if (journal)
            journal->keepForNextStart();
        if (window.linkMachine().phase() != LinkPhase::Closed)
            window.linkMachine().closeLink();
    });

    window.show();
    if (whenShown)
        whenShown(window, *state);
    qCDebug(lcApp) << "window shown; database" << (db->isPostgres() ? "on a server" : qPrintable(db->file));
    window.checkRecordsInBackground();
    if (!dataFolderProblem.isEmpty())
        window.setStatusText(1, dataFolderProblem);
    if (!options.screenshotFile.isEmpty())
        scheduleScreenshot(window, options.screenshotFile);
    else if (!options.statisticsScreenshotFile.isEmpty())
        scheduleStatisticsScreenshot(window, options.statisticsScreenshotFile);
    const int status = QApplication::exec();
    StopRequests::clearLastWords();
    return status;
}

} // namespace quorvel

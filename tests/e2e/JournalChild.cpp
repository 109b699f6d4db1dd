// The program's window run, as main() runs it, with a user played in code:
//   journal_child --measure DEVICE QUORVEL-OPTIONS...
//       connects to DEVICE, starts a live measurement and prints
//       "reading N VALUE" for each reading the group takes, until it is ended
//       from outside;
//   journal_child --answer-return QUORVEL-OPTIONS...
//       presses Return on the first box once the window shows ("box TEXT"
//       first; "no question" when none comes), then prints the current group
//       ("value VALUE" lines, then "end") and ends at once, leaving the
//       journal as it is.

#include "app/AppOptions.h"
#include "app/MainWindow.h"
#include "app/RunState.h"
#include "app/WindowRun.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

using namespace quorvel;

namespace {

void printLine(const char* format, auto... values)
{
    std::printf(format, values...);
    std::printf("\n");
    std::fflush(stdout);
}

void printGroup(const CurrentGroup& group)
{
    for (const float v : group.readings())
        printLine("value %.9g", double(v));
    printLine("end");
}

void measure(MainWindow& window, RunState& state, const QString& device)
{
    QObject::connect(&state.currentGroup, &CurrentGroup::changed, [&state](GroupChange change) {
        if (change == GroupChange::Appended || change == GroupChange::LastOverwritten)
            printLine("reading %d %.9g", state.currentGroup.count(), double(state.currentGroup.value(state.currentGroup.count() - 1)));
    });
    window.linkMachine().startConnect(QStringLiteral("sim"), device);
    auto* poll = new QTimer(&window);
    QObject::connect(poll, &QTimer::timeout, [&window, poll] {
        if (window.linkMachine().phase() != LinkPhase::Idle)
            return;
        poll->stop();
        window.onStartClicked();
        printLine("measuring");
    });
    poll->start(10);
}

void answerReturn(MainWindow& window, RunState& state)
{
    auto* poll = new QTimer(&window);
    auto* deadline = new QDeadlineTimer(3000);
    QObject::connect(poll, &QTimer::timeout, [&state, poll, deadline] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal && deadline->hasExpired()) {
            poll->stop();
            printLine("no question");
            printGroup(state.currentGroup);
            std::_Exit(0);
        }
        if (!modal)
            return;
        poll->stop();
        if (auto* box = qobject_cast<QMessageBox*>(modal))
            printLine("box %s", qPrintable(box->text().replace(QLatin1Char('\n'), QLatin1Char(' '))));
        QTest::keyClick(modal, Qt::Key_Return);
        QTimer::singleShot(50, [&state] {
            printGroup(state.currentGroup);
            std::_Exit(0);
        });
    });
    poll->start(10);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("quorvel"));
    QStringList arguments = QCoreApplication::arguments();
    QString device;
    bool answer = false;
    if (arguments.size() > 2 && arguments[1] == QLatin1String("--measure")) {
        device = arguments[2];
        arguments.remove(1, 2);
    } else if (arguments.size() > 1 && arguments[1] == QLatin1String("--answer-return")) {
        answer = true;
        arguments.remove(1);
    }
    const CommandLine commandLine = parseCommandLine(arguments);
    if (commandLine.mode != RunMode::Window) {
        std::fprintf(stderr, "journal_child: %s\n", qPrintable(commandLine.usageError));
        return 2;
    }
    return runWindow(commandLine, [&](MainWindow& window, RunState& state) {
        if (!device.isEmpty())
            measure(window, state, device);
        else if (answer)
            answerReturn(window, state);
    });
}

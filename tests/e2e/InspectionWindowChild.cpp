// The program's window run, as main() runs it, with a user played in code
// through the statistics window's inspection:
//   inspection_window_child DEVICE SCREENSHOT READINGS QUORVEL-OPTIONS...
// connects to DEVICE, opens the statistics window with Ctrl+T, chooses
// ISO 19840 and types its figures and the record's details by keyboard,
// measures READINGS live readings, stops, saves the group with SAVE, and
// saves a picture of the statistics window as the X server shows it to
// SCREENSHOT. It prints what it saw:
//   "verdict OUTCOME" (0 conforms, 1 does not, 2 cannot judge),
//   "clause KIND MET", "breaking INDEX..." (0-based), "marks N" (the
//   histogram's marks), "value VALUE" for each reading judged,
//   "saved NUMBER", "note TEXT", "screenshot PATH", then "done".

#include "app/AppOptions.h"
#include "app/MainWindow.h"
#include "app/RunState.h"
#include "app/WindowRun.h"
#include "measure/ui/HistogramView.h"
#include "measure/ui/InspectionPanel.h"
#include "measure/ui/StatisticsWindow.h"
#include "platform/widgets/SwitchLedButton.h"
#include "records/ui/SaveGroupDialog.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

using namespace quorvel;

namespace {

constexpr int kGiveUpMs = 60000;
constexpr int kRenderMs = 800;   // for the X server to draw the window before the picture

void printLine(const char* format, auto... values)
{
    std::printf(format, values...);
    std::printf("\n");
    std::fflush(stdout);
}

[[noreturn]] void fail(const char* why)
{
    printLine("failed %s", why);
    std::_Exit(3);
}

// After a step has run its course: polls until ready() holds, then runs next.
void when(QObject* context, std::function<bool()> ready, std::function<void()> next)
{
    auto* poll = new QTimer(context);
    QObject::connect(poll, &QTimer::timeout, [poll, ready = std::move(ready), next = std::move(next)] {
        if (!ready())
            return;
        poll->stop();
        poll->deleteLater();
        next();
    });
    poll->start(20);
}

// Ctrl+T on the main window, once it has the keyboard.
void openStatistics(MainWindow& window, std::function<void(StatisticsWindow&)> next)
{
    window.activateWindow();
    when(&window, [&window] { return window.isActiveWindow(); }, [&window, next = std::move(next)] {
        QTest::keyClick(&window, Qt::Key_T, Qt::ControlModifier);
        StatisticsWindow* statistics = window.statisticsWindow();
        if (!statistics)
            fail("Ctrl+T opened no statistics window");
        statistics->resize(1180, 860);
        statistics->showInspection();
        statistics->activateWindow();
        when(statistics, [statistics] { return statistics->isActiveWindow(); },
             [statistics, next] { next(*statistics); });
    });
}

// The inspection by keyboard: to the standard, Down to ISO 19840, Tab to the
// nominal and on through the inputs and the record.
void fillInspection(StatisticsWindow& statistics)
{
    auto* standard = statistics.findChild<QComboBox*>(QStringLiteral("standardBox"));
    standard->setFocus(Qt::ShortcutFocusReason);
    QTest::keyClick(standard, Qt::Key_Down);
    const auto typeThenTab = [](const QString& text) {
        QTest::keyClicks(QApplication::focusWidget(), text);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    };
    QTest::keyClick(standard, Qt::Key_Tab);
    typeThenTab(QStringLiteral("250"));        // NDFT
    typeThenTab(QStringLiteral("400"));        // maximum
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);   // no roughness correction
    typeThenTab(QStringLiteral("2"));          // the area, m²
    typeThenTab(QStringLiteral("Ballast tank 3, port side"));
    typeThenTab(QStringLiteral("primer"));
    typeThenTab(QStringLiteral("Inspector One"));
    typeThenTab(QStringLiteral("G-4711"));
    typeThenTab(QStringLiteral("P-0815"));
    typeThenTab(QStringLiteral("250"));        // the foil as stated
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("252"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
}

void printVerdict(const InspectionPanel& panel, const StatisticsWindow& statistics, const CurrentGroup& group)
{
    const InspectionVerdict& v = panel.verdict();
    printLine("verdict %d", int(v.outcome));
    for (const InspectionClause& c : v.clauses)
        printLine("clause %d %d", int(c.kind), c.met ? 1 : 0);
    QStringList breaking;
    for (const int r : v.breakingReadings())
        breaking << QString::number(r);
    printLine("breaking %s", qPrintable(breaking.join(QLatin1Char(' '))));
    printLine("marks %d", int(statistics.histogramView()->breakingReadings().size()));
    for (const float value : group.readings())
        printLine("value %.9g", double(value));
}

// SAVE, answered with the dialog's Save.
void save(MainWindow& window)
{
    when(&window, [] { return qobject_cast<SaveGroupDialog*>(QApplication::activeModalWidget()) != nullptr; },
         [] { qobject_cast<SaveGroupDialog*>(QApplication::activeModalWidget())->saveButton->click(); });
    QTimer::singleShot(0, &window, [&window] { window.button(Button::Save)->click(); });
}

void takePicture(StatisticsWindow& statistics, const QString& file)
{
    statistics.raise();
    QTimer::singleShot(kRenderMs, &statistics, [&statistics, file] {
        // What the X server shows, not only what the widgets would paint.
        QPixmap picture = statistics.screen()->grabWindow(statistics.winId());
        if (picture.isNull())
            picture = statistics.grab();
        if (!picture.save(file))
            fail("the picture could not be saved");
        printLine("screenshot %s", qPrintable(file));
        printLine("done");
        QCoreApplication::exit(0);
    });
}

void play(MainWindow& window, RunState& state, const QString& device, const QString& screenshot, int readings)
{
    QTimer::singleShot(kGiveUpMs, [] { fail("the run took too long"); });
    window.linkMachine().startConnect(QStringLiteral("sim"), device);
    when(&window, [&window] { return window.linkMachine().phase() == LinkPhase::Idle; }, [&window] {
        openStatistics(window, [&window](StatisticsWindow& statistics) {
            fillInspection(statistics);
            window.onStartClicked();   // START
        });
    });
    when(&window, [&state, readings] { return state.currentGroup.count() >= readings; }, [&, screenshot] {
        window.onStartClicked();   // STOP
        when(&window, [&window] { return window.linkMachine().phase() == LinkPhase::Idle; }, [&, screenshot] {
            StatisticsWindow& statistics = *window.statisticsWindow();
            printVerdict(*statistics.inspectionPanel(), statistics, state.currentGroup);
            save(window);
            when(&window, [&state] { return state.currentGroup.storedGroupNumber() > 0; }, [&, screenshot] {
                printLine("saved %d", state.currentGroup.storedGroupNumber());
                printLine("note %s", qPrintable(statistics.findChild<QLabel*>(QStringLiteral("recordNote"))->text()));
                takePicture(statistics, screenshot);
            });
        });
    });
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("quorvel"));
    QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 4) {
        std::fprintf(stderr, "usage: inspection_window_child DEVICE SCREENSHOT READINGS QUORVEL-OPTIONS...\n");
        return 2;
    }
    const QString device = arguments[1];
    const QString screenshot = arguments[2];
    const int readings = arguments[3].toInt();
    arguments.remove(1, 3);
    const CommandLine commandLine = parseCommandLine(arguments);
    if (commandLine.mode != RunMode::Window) {
        std::fprintf(stderr, "inspection_window_child: %s\n", qPrintable(commandLine.usageError));
        return 2;
    }
    return runWindow(commandLine, [&](MainWindow& window, RunState& state) {
        play(window, state, device, screenshot, readings);
    });
}

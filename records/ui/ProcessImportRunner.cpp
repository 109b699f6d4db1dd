#include "records/ui/ProcessImportRunner.h"

#include "records/access/AccessImportCommand.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QProgressDialog>

namespace quorvel {

namespace {

// How long a child still at work is given once the wait has ended early
// (the program is quitting) before it is stopped.
constexpr int kFinishWaitMs = 60000;
constexpr int kKillWaitMs = 5000;

// The child makes its database under the Access file's name with
// ".import-PID" (and perhaps ".N") added, and SQLite's journal beside it;
// a child that did not finish normally may have left them.
void removeLeftovers(const QString& accessFile, qint64 pid)
{
    if (pid <= 0)
        return;
    const QFileInfo info(accessFile);
    const QString stem = importStemName(info.fileName(), pid);
    QDir folder = info.absoluteDir();
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        const QString rest = name.mid(stem.size());
        if (name.startsWith(stem) && (rest.isEmpty() || rest.startsWith(QLatin1Char('.')) || rest.startsWith(QLatin1Char('-'))))
            folder.remove(name);
    }
}

} // namespace

ProcessImportRunner::ProcessImportRunner(QString program) : m_program(std::move(program)) {}

bool ProcessImportRunner::run(const QString& accessFile, QWidget* parent, QString* summary, QString* error)
{
    QProcess child;
    child.setProgram(m_program.isEmpty() ? QCoreApplication::applicationFilePath() : m_program);
    child.setArguments({QStringLiteral("--import-access"), accessFile, QStringLiteral("--database"), accessFile});

    QProgressDialog wait(QCoreApplication::translate("AccessImport", "Importing the groups of \"%1\"\u2026").arg(accessFile),
                         QString(), 0, 0, parent);
    wait.setWindowTitle(QCoreApplication::translate("AccessImport", "Import"));
    wait.setWindowModality(Qt::ApplicationModal);   // the window repaints and its timers run; no other command starts
    wait.setMinimumDuration(0);
    wait.setCancelButton(nullptr);

    // Only the child's end, or its failure to start, ends the wait; a start
    // that takes long is still a start.
    QEventLoop loop;
    QObject::connect(&child, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&child, &QProcess::errorOccurred, &loop, [&loop](QProcess::ProcessError e) {
        if (e == QProcess::FailedToStart)
            loop.quit();
    });
    child.start();
    const qint64 pid = child.processId();
    if (child.state() != QProcess::NotRunning) {
        wait.show();
        loop.exec();
    }
    // The wait also ends when the program is told to quit. The child is
    // left to finish: stopped midway it may leave its half-made file.
    if (child.state() != QProcess::NotRunning && !child.waitForFinished(kFinishWaitMs)) {
        child.kill();
        child.waitForFinished(kKillWaitMs);
    }
    wait.hide();

    if (child.error() == QProcess::FailedToStart) {
        *error = QCoreApplication::translate("AccessImport", "The import could not be started: %1").arg(child.errorString());
        return false;
    }
    const QString out = QString::fromUtf8(child.readAllStandardOutput()).trimmed();
    QString err = QString::fromUtf8(child.readAllStandardError()).trimmed();
    if (child.state() != QProcess::NotRunning || child.exitStatus() != QProcess::NormalExit) {
        removeLeftovers(accessFile, pid);
        *error = QCoreApplication::translate("AccessImport", "The import of \"%1\" stopped unexpectedly; the file may be "
                                                             "damaged. Nothing was changed.").arg(accessFile);
        return false;
    }
    if (child.exitCode() != 0) {
        removeLeftovers(accessFile, pid);
        const QString prefix = QStringLiteral("quorvel: ");
        const qsizetype at = err.lastIndexOf(prefix);
        *error = at >= 0 ? err.mid(at + prefix.size()) : err;
        if (error->isEmpty())
            *error = QCoreApplication::translate("AccessImport", "The import of \"%1\" failed.").arg(accessFile);
        return false;
    }
    *summary = out;
    return true;
}

} // namespace quorvel

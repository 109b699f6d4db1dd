#include "records/ui/ProcessImportRunner.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QProgressDialog>

namespace quorvel {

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

    QEventLoop loop;
    QObject::connect(&child, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&child, &QProcess::errorOccurred, &loop, [&loop, &child](QProcess::ProcessError e) {
        if (e == QProcess::FailedToStart)
            loop.quit();
    });
    child.start();
    qint64 pid = 0;
    if (child.waitForStarted(10000)) {
        pid = child.processId();
        wait.show();
        if (child.state() != QProcess::NotRunning)
            loop.exec();
    }
    wait.hide();

    if (child.error() == QProcess::FailedToStart) {
        *error = QCoreApplication::translate("AccessImport", "The import could not be started: %1").arg(child.errorString());
        return false;
    }
    const QString out = QString::fromUtf8(child.readAllStandardOutput()).trimmed();
    QString err = QString::fromUtf8(child.readAllStandardError()).trimmed();
    if (child.exitStatus() == QProcess::CrashExit) {
        // The child may have left its half-made file behind.
        const QString temporary = accessFile + QStringLiteral(".import-%1").arg(pid);
        QFile::remove(temporary);
        QFile::remove(temporary + QStringLiteral("-journal"));
        *error = QCoreApplication::translate("AccessImport", "The import of \"%1\" stopped unexpectedly; the file may be "
                                                             "damaged. Nothing was changed.").arg(accessFile);
        return false;
    }
    if (child.exitCode() != 0) {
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

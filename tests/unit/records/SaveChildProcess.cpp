/*
 * Runs the save-child program in a process of its own and reads what it prints. start launches it
 * with the database URL and the three counts, then blocks until its stdout holds "open". go writes
 * the line the child waits for on stdin. finish or kill ends it, and savedGroups picks out the
 * "saved N" lines. All stdout read so far collects in m_out, so savedGroups also sees lines that
 * start or finish already read.
 */
#include "SaveChildProcess.h"

#include "StoreTestSupport.h"

namespace quorvel::test {

namespace {
constexpr int kStartMs = 60000;   // a loaded machine starts programs slowly
constexpr int kFinishMs = 240000;
} // namespace

bool SaveChildProcess::start(const DatabaseConfig& config, int readings, int groups, float mark, QString* why)
{
    m_process.start(QStringLiteral(QUORVEL_SAVE_CHILD),
                    {urlOf(config), QString::number(readings), QString::number(groups), QString::number(mark)});
    // Output can arrive in pieces, so reading goes on until the whole line is in; it stops only
    // when no more comes within the wait.
    while (!m_out.contains("open\n")) {
        if (!m_process.waitForReadyRead(kStartMs)) {
            *why = QStringLiteral("the child did not open the database: ") + QString::fromLocal8Bit(m_process.readAllStandardError());
            return false;
        }
        m_out += m_process.readAllStandardOutput();
    }
    return true;
}

void SaveChildProcess::go()
{
    m_process.write("go\n");
    m_process.waitForBytesWritten(kStartMs);
}

void SaveChildProcess::kill()
{
    m_process.kill();   // SIGKILL: no clean-up of any kind
    m_process.waitForFinished(kFinishMs);
}

bool SaveChildProcess::finish(QString* why)
{
    const bool ended = m_process.waitForFinished(kFinishMs);
    m_out += m_process.readAllStandardOutput();
    // A crash or a kill ends with CrashExit, so only a normal exit with code 0 counts as having
    // saved everything.
    if (ended && m_process.exitStatus() == QProcess::NormalExit && m_process.exitCode() == 0)
        return true;
    *why = QStringLiteral("the child failed: ") + QString::fromLocal8Bit(m_process.readAllStandardError());
    return false;
}

QList<int> SaveChildProcess::savedGroups()
{
    m_out += m_process.readAllStandardOutput();
    QList<int> gids;
    for (const QByteArray& line : m_out.split('\n')) {
        if (line.startsWith("saved "))
            gids << line.mid(6).toInt();
    }
    return gids;
}

} // namespace quorvel::test

#include "GaugeSimProcess.h"

#include "Wait.h"
#include "link/FrameCodec.h"

#include <csignal>
#include <sys/types.h>

namespace quorvel::test {

QString received(char letter)
{
    Frame frame;
    frame.command = letter;
    uint8_t buffer[kFrameBufferSize];
    const uint8_t len = encodeFrame(frame, buffer);
    return QStringLiteral("<- ") + QString::fromLatin1(reinterpret_cast<const char*>(buffer), len - 2);
}

GaugeSimProcess::~GaugeSimProcess()
{
    stop();
}

bool GaugeSimProcess::start(const QStringList& arguments)
{
    QObject::connect(&m_process, &QProcess::readyReadStandardError, [this] { collectLog(); });
    m_process.start(QStringLiteral(GAUGE_SIM_PATH), QStringList{QStringLiteral("--log")} + arguments);
    if (!m_process.waitForStarted(5000)) {
        m_error = m_process.errorString();
        return false;
    }
    while (!m_process.canReadLine()) {
        if (!m_process.waitForReadyRead(5000)) {
            m_error = QStringLiteral("no device from gauge-sim: ") + QString::fromLocal8Bit(m_process.readAllStandardError());
            return false;
        }
    }
    m_device = QString::fromLocal8Bit(m_process.readLine()).trimmed();
    return !m_device.isEmpty();
}

void GaugeSimProcess::stop()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.terminate();
    if (!m_process.waitForFinished(3000)) {
        m_process.kill();
        m_process.waitForFinished(3000);
    }
    collectLog();
}

void GaugeSimProcess::collectLog()
{
    m_partial += m_process.readAllStandardError();
    qsizetype nl;
    while ((nl = m_partial.indexOf('\n')) >= 0) {
        m_log.append(QString::fromLatin1(m_partial.left(nl)));
        m_partial.remove(0, nl + 1);
    }
}

void GaugeSimProcess::pause()
{
    ::kill(pid_t(m_process.processId()), SIGSTOP);
}

void GaugeSimProcess::resume()
{
    ::kill(pid_t(m_process.processId()), SIGCONT);
}

void GaugeSimProcess::drainLog(int quietMs)
{
    while (m_process.waitForReadyRead(quietMs))
        collectLog();
    collectLog();
}

std::vector<float> GaugeSimProcess::sentReadings() const
{
    std::vector<float> readings;
    const QString sent = QStringLiteral("-> :");
    for (const QString& line : m_log) {
        if (!line.startsWith(sent))
            continue;
        Frame frame;
        const QByteArray text = line.mid(sent.size()).toLatin1();
        if (decodeFrame(std::string_view(text.constData(), size_t(text.size())), frame) && frame.command == 'D')
            if (const auto reading = readingOf(frame))
                readings.push_back(*reading);
    }
    return readings;
}

bool GaugeSimProcess::waitForCount(const QString& line, int n, int timeoutMs)
{
    return waitUntil([&] { return count(line) >= n; }, timeoutMs);
}

} // namespace quorvel::test

#pragma once
// gauge-sim run as a child process with --log: its device path, and the
// lines it logs of what it received ("<- :0700H4f") and sent ("-> ...").

#include <QProcess>
#include <QStringList>
#include <vector>

namespace quorvel::test {

class GaugeSimProcess {
public:
    GaugeSimProcess() = default;
    ~GaugeSimProcess();

    // Starts the simulator; false (with the reason in error()) when it gives no device.
    bool start(const QStringList& arguments);
    void stop();

    const QString& device() const { return m_device; }
    const QString& error() const { return m_error; }
    // Log lines so far (pumps nothing: the caller's event loop collects them).
    const QStringList& log() const { return m_log; }
    int count(const QString& line) const { return int(m_log.count(line)); }
    bool waitForCount(const QString& line, int n, int timeoutMs);
    // Pauses and resumes the simulator (SIGSTOP, SIGCONT): nothing more is sent meanwhile.
    void pause();
    void resume();
    // Reads what the simulator logged until nothing more comes for quietMs.
    void drainLog(int quietMs);
    // The live readings it sent so far, from its log.
    std::vector<float> sentReadings() const;

private:
    void collectLog();

    QProcess m_process;
    QString m_device;
    QString m_error;
    QByteArray m_partial;
    QStringList m_log;
};

// The log line of a received command frame: "<- :0700H4f" for 'H'.
QString received(char letter);

} // namespace quorvel::test

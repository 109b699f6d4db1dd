#pragma once
// The port the link talks through: QSerialPort at the gauge's line settings,
// a packet collector on the received bytes, the transmit/receive lamps and
// the link's event log. All on the GUI thread: QSerialPort and QTimer deliver
// their signals there.

#include "platform/ComPort.h"
#include "platform/PacketCollector.h"
#include "platform/serial/EventLog.h"

#include <QElapsedTimer>
#include <QObject>
#include <QSerialPort>
#include <QTimer>

namespace quorvel {

class SerialComPort : public QObject, public ComPort {
    Q_OBJECT
public:
    static constexpr int kBaud = 2400;
    static constexpr int kTransmitBuffer = 4096;
    static constexpr int kLampHoldMs = 100;   // long enough for a lamp to be seen

    explicit SerialComPort(QObject* parent = nullptr);
    ~SerialComPort() override;

    // Where the event log is written ("APRO.LOG" in the working directory by default).
    void setEventLogPath(const QString& path) { m_log.setPath(path); }
    void setEventLogEnabled(bool on) { m_log.setEnabled(on); }
    const EventLog& eventLog() const { return m_log; }

    // Bytes moved since construction, for speed figures.
    quint64 bytesSent() const { return m_bytesSent; }
    quint64 bytesReceived() const { return m_bytesReceived; }

    // ComPort
    void setListener(ComPortListener* listener) override { m_listener = listener; }
    bool open(const QString& device, QString* error) override;
    void close() override;
    bool isOpen() const override { return m_open && m_port.isOpen(); }
    int outBuffFree() const override;
    void write(const uint8_t* data, int len) override;
    void flush(int maxMs) override;

signals:
    void transmitActivity(bool lit);
    void receiveActivity(bool lit);
    // The event log could not be written when the port closed (at most once
    // a run, since only the first connection is written).
    void eventLogNotWritten(const QString& path, const QString& reason);

private:
    void onReadyRead();
    void onBytesWritten();
    void onError(QSerialPort::SerialPortError error);
    void onTxHoldEnded();
    void lightTx();
    void lightRx();
    void lampsOff();
    bool configure(QString* error);
    void drainDriver(qint64 untilMs);
    void waitForLine(qint64 untilMs);
    static qint64 wireTimeMs(int bytes);
    qint64 nowMs() const { return m_clock.elapsed(); }

    QSerialPort m_port;
    ComPortListener* m_listener = nullptr;
    bool m_open = false;   // ours, since QSerialPort closes itself on a lost device
    PacketCollector m_collector;
    QElapsedTimer m_clock;
    EventLog m_log;
    QTimer m_txHold;
    QTimer m_rxHold;
    bool m_txLit = false;
    bool m_rxLit = false;
    quint64 m_bytesSent = 0;
    quint64 m_bytesReceived = 0;
    qint64 m_lineBusyUntilMs = 0;   // when the last byte written will have left, by the baud rate
};

} // namespace quorvel

#include "SerialComPort.h"

#include "DeviceAccess.h"
#include "platform/LogCategories.h"

#include <QDeadlineTimer>
#include <algorithm>
#include <chrono>
#include <thread>

#ifdef Q_OS_UNIX
#include <sys/ioctl.h>
#include <termios.h>
#endif

namespace quorvel {

SerialComPort::SerialComPort(QObject* parent) : QObject(parent)
{
    m_clock.start();
    m_txHold.setSingleShot(true);
    m_rxHold.setSingleShot(true);
    m_txHold.setInterval(kLampHoldMs);
    m_rxHold.setInterval(kLampHoldMs);
    // A coarse timer may fire up to 5 % early; a lamp must stay lit its whole hold.
    m_txHold.setTimerType(Qt::PreciseTimer);
    m_rxHold.setTimerType(Qt::PreciseTimer);
    connect(&m_txHold, &QTimer::timeout, this, &SerialComPort::onTxHoldEnded);
    connect(&m_rxHold, &QTimer::timeout, this, [this] {
        m_rxLit = false;
        emit receiveActivity(false);
    });
    connect(&m_port, &QSerialPort::readyRead, this, &SerialComPort::onReadyRead);
    connect(&m_port, &QSerialPort::bytesWritten, this, &SerialComPort::onBytesWritten);
    connect(&m_port, &QSerialPort::errorOccurred, this, &SerialComPort::onError);
}

SerialComPort::~SerialComPort()
{
    m_listener = nullptr;
    close();
}

// ---- opening and closing ---------------------------------------------------

bool SerialComPort::open(const QString& device, QString* error)
{
    close();
    qCDebug(lcSerial) << "opening" << device;
    m_port.setPortName(device);
    if (!m_port.open(QIODevice::ReadWrite)) {
        qCDebug(lcSerial) << "open failed:" << m_port.error() << m_port.errorString();
        if (error)
            *error = openFailureReason(device, m_port.errorString(), probeDeviceAccess(device));
        m_port.clearError();
        return false;
    }
    if (!configure(error)) {
        qCDebug(lcSerial) << "line settings refused:" << m_port.error() << m_port.errorString();
        m_port.close();
        m_port.clearError();
        return false;
    }
    m_collector.reset();
    m_open = true;
    m_log.portOpened(device);
    qCDebug(lcSerial) << "open at" << kBaud << "baud, 8N1";
    return true;
}

bool SerialComPort::configure(QString* error)
{
    const bool ok = m_port.setBaudRate(kBaud) && m_port.setDataBits(QSerialPort::Data8)
                    && m_port.setParity(QSerialPort::NoParity) && m_port.setStopBits(QSerialPort::OneStop)
                    && m_port.setFlowControl(QSerialPort::NoFlowControl);
    if (!ok) {
        if (error)
            *error = m_port.errorString();
        return false;
    }
    // Modem lines: a pseudo-terminal has none, and the gauge does not need
    // them to talk, so a refusal here is not a failure to open.
    m_port.setDataTerminalReady(true);
    m_port.setRequestToSend(true);
    m_port.clearError();
    return true;
}

void SerialComPort::close()
{
    if (!m_open)
        return;
    m_open = false;
    m_collector.reset();
    if (m_port.isOpen()) {
        // Only what came in is dropped. Discarding the transmit side would
        // also destroy a frame already handed over, such as the closing B:
        // a pseudo-terminal passes it to the other end at once, and a flush
        // there throws away what the other end has not read yet.
        m_port.clear(QSerialPort::Input);
        m_port.close();
    }
    m_lineBusyUntilMs = 0;
    m_port.clearError();
    lampsOff();
    qCDebug(lcSerial) << "closed;" << m_bytesSent << "bytes sent," << m_bytesReceived << "received";
    QString error;
    if (!m_log.portClosed(&error)) {
        qCWarning(lcSerial) << "the link log" << m_log.path() << "could not be written:" << error;
        emit eventLogNotWritten(m_log.path(), error);
    }
}

void SerialComPort::onError(QSerialPort::SerialPortError error)
{
    // A pulled USB adapter gives a resource error; a hung-up terminal reads
    // end-of-file, which QSerialPort reports as a read error and repeats.
    // Either way the device is gone: close, then say so once. QSerialPort
    // may already have closed itself, so ask our own flag.
    if (error != QSerialPort::NoError && m_open)
        qCDebug(lcSerial) << "port error" << error << m_port.errorString();
    if ((error != QSerialPort::ResourceError && error != QSerialPort::ReadError) || !m_open)
        return;
    const QString reason = m_port.errorString();
    qCDebug(lcSerial) << "device lost";
    m_log.note(QStringLiteral("device lost: ") + reason);
    close();
    if (m_listener)
        m_listener->onPortLost(reason);
}

// ---- writing ---------------------------------------------------------------

int SerialComPort::outBuffFree() const
{
    const qint64 pending = m_port.bytesToWrite();
    return pending >= kTransmitBuffer ? 0 : int(kTransmitBuffer - pending);
}

void SerialComPort::write(const uint8_t* data, int len)
{
    if (!m_port.isOpen() || len <= 0)
        return;
    m_log.frameSent(data, len);
    const qint64 written = m_port.write(reinterpret_cast<const char*>(data), len);
    if (written < len)
        qCDebug(lcSerial) << "wrote" << written << "of" << len << "bytes:" << m_port.errorString();
    if (written > 0) {
        m_bytesSent += quint64(written);
        m_lineBusyUntilMs = std::max(m_lineBusyUntilMs, nowMs()) + wireTimeMs(int(written));
    }
    lightTx();
}

void SerialComPort::flush(int maxMs)
{
    if (!m_port.isOpen() || maxMs <= 0)
        return;
    const qint64 until = nowMs() + maxMs;
    while (m_port.isOpen() && m_port.bytesToWrite() > 0) {
        const qint64 left = until - nowMs();
        if (left <= 0 || !m_port.waitForBytesWritten(int(left)))
            break;
    }
    drainDriver(until);
    waitForLine(until);
}

// What the driver still holds has not left yet; wait for it too.
void SerialComPort::drainDriver(qint64 untilMs)
{
#ifdef Q_OS_UNIX
    int queued = 0;
    while (m_port.isOpen() && nowMs() < untilMs) {
        if (::ioctl(int(m_port.handle()), TIOCOUTQ, &queued) != 0 || queued <= 0)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
#else
    Q_UNUSED(untilMs);
#endif
}

// Drivers that report an empty queue (a pseudo-terminal always does, a USB
// adapter while its own buffer still holds bytes) are given the time the
// bytes written take on the wire at the line's speed.
void SerialComPort::waitForLine(qint64 untilMs)
{
    const qint64 end = std::min(untilMs, m_lineBusyUntilMs);
    const qint64 left = end - nowMs();
    if (left > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(left));
}

qint64 SerialComPort::wireTimeMs(int bytes)
{
    // 10 bits a character: start, 8 data, stop.
    return (qint64(bytes) * 10 * 1000 + kBaud - 1) / kBaud;
}

// ---- reading ---------------------------------------------------------------

void SerialComPort::onReadyRead()
{
    const QByteArray bytes = m_port.readAll();
    if (bytes.isEmpty())
        return;
    m_bytesReceived += quint64(bytes.size());
    lightRx();
    const auto packets = m_collector.feed(bytes.constData(), size_t(bytes.size()), nowMs());
    for (const std::string& packet : packets) {
        // A packet can end the link (a B frame); what followed it is not ours.
        if (!m_port.isOpen())
            return;
        m_log.packetReceived(packet);
        if (m_listener)
            m_listener->onPacket(packet);
    }
}

// ---- lamps -----------------------------------------------------------------

void SerialComPort::lightTx()
{
    if (!m_txLit) {
        m_txLit = true;
        emit transmitActivity(true);
    }
    m_txHold.start();
}

void SerialComPort::onBytesWritten()
{
    if (m_txLit)
        m_txHold.start();
}

void SerialComPort::onTxHoldEnded()
{
    if (m_port.isOpen() && m_port.bytesToWrite() > 0) {
        m_txHold.start();
        return;
    }
    m_txLit = false;
    emit transmitActivity(false);
}

void SerialComPort::lightRx()
{
    if (!m_rxLit) {
        m_rxLit = true;
        emit receiveActivity(true);
    }
    m_rxHold.start();
}

void SerialComPort::lampsOff()
{
    m_txHold.stop();
    m_rxHold.stop();
    if (m_txLit) {
        m_txLit = false;
        emit transmitActivity(false);
    }
    if (m_rxLit) {
        m_rxLit = false;
        emit receiveActivity(false);
    }
}

} // namespace quorvel

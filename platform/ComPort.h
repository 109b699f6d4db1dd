#pragma once
// What the link needs of a serial port. The real one wraps QSerialPort
// (SerialComPort); tests use a fake that records writes and delivers packets
// as the gauge would. The reply timer is the link's own (link/ReplyTimer.h).

#include <QString>
#include <cstdint>
#include <string_view>

namespace quorvel {

// Receives what the port delivers, always on the GUI thread.
class ComPortListener {
public:
    virtual ~ComPortListener() = default;
    // The text between ":" and CR LF, both excluded.
    virtual void onPacket(std::string_view text) = 0;
    // The device went away while open (a USB adapter pulled, say).
    virtual void onPortLost(const QString& reason) = 0;
};

class ComPort {
public:
    virtual ~ComPort() = default;
    virtual void setListener(ComPortListener* listener) = 0;

    // Opens the device at the gauge's line settings and starts collecting
    // packets. On failure returns false with a reason the user can act on.
    virtual bool open(const QString& device, QString* error) = 0;
    // Stops collecting, drops what was received and closes; what was written
    // is not thrown away. Safe when closed.
    virtual void close() = 0;
    virtual bool isOpen() const = 0;

    virtual int outBuffFree() const = 0;
    virtual void write(const uint8_t* data, int len) = 0;
    // Waits, at most maxMs, until what was written has left the PC (at least
    // its time on the wire where the driver cannot tell).
    virtual void flush(int maxMs) = 0;
};

} // namespace quorvel

#pragma once
// State of the serial link for the whole run.

#include <QString>
#include <cstdint>

namespace quorvel {

enum class Task : uint8_t {
    Idle = 0,
    Download = 3,
    Measure = 4,
    Connect = 5,
    Disconnect = 6,
    Stop = 8,
};

struct LinkState {
    QString portName;     // the device as shown to the user: "COM3", "ttyUSB0"
    QString portDevice;   // what is opened: "COM3", "/dev/ttyUSB0", a pty path
    bool portOpen = false;
    Task task = Task::Idle;
    bool connected = false;
};

// Clears the per-connection fields; keeps the port choice.
inline void resetLink(LinkState& link)
{
    link.portOpen = false;
    link.task = Task::Idle;
    link.connected = false;
}

} // namespace quorvel

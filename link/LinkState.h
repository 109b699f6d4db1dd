#pragma once
// State of the serial link for the whole run.

#include <QString>
#include <array>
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
    uint16_t portNumber = 0;   // port number where ports are numbered (COMn)
    QString portName;          // the device as shown to the user: "COM3", "ttyUSB0"
    QString portDevice;        // what is opened: "COM3", "/dev/ttyUSB0", a pty path
    bool portOpen = false;
    uint16_t timerHandle = 0;
    std::array<uint8_t, 260> lastFrame{};
    uint16_t lastFrameLength = 0;
    uint8_t retries = 0;
    Task task = Task::Idle;
    bool connected = false;
};

// Clears the per-connection fields; keeps the port choice and timer handle.
inline bool resetLink(LinkState& link)
{
    link.portOpen = false;
    link.task = Task::Idle;
    link.connected = false;
    link.lastFrameLength = 0;
    link.retries = 0;
    return true;
}

} // namespace quorvel

#pragma once
// Counts how often other processes have the slave device open, from the
// kernel's open and close notices on it. gauge-sim keeps a handle of its own
// on the device, so the program closing its port is never the last close and
// never hangs the line up; this count is how the simulator still learns that
// the program has gone.

#include <string>

namespace quorvel::sim {

class DeviceOpeners {
public:
    DeviceOpeners() = default;
    ~DeviceOpeners();
    DeviceOpeners(const DeviceOpeners&) = delete;
    DeviceOpeners& operator=(const DeviceOpeners&) = delete;

    // Starts watching; opens made before this are not counted.
    bool watch(const std::string& path, std::string* error);
    // Readable when notices are waiting (non-blocking).
    int fd() const { return m_fd; }
    // Takes in the waiting notices; returns how many opens they held (an
    // open may already be closed again by the time it is seen).
    int update();
    int count() const { return m_count; }

private:
    int m_fd = -1;
    int m_count = 0;
};

} // namespace quorvel::sim

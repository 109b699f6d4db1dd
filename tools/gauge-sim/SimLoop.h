#pragma once
// gauge-sim's main loop: reads the program's bytes from the pty master,
// collects and decodes frames, lets the gauge model answer, and writes the
// answers back, paced like the real line when asked. The program counts as
// present while it has the device open.

#include "DeviceOpeners.h"
#include "GaugeModel.h"
#include "PacedQueue.h"
#include "ReplyFaults.h"
#include "SimOptions.h"
#include "platform/PacketCollector.h"

#include <csignal>
#include <string>

namespace quorvel::sim {

class SimLoop {
public:
    // slaveFd is the simulator's own handle on the device (-1: none).
    SimLoop(int masterFd, int slaveFd, DeviceOpeners& openers, const SimOptions& options);
    // Runs until stop is set (by a signal handler).
    int run(const volatile std::sig_atomic_t& stop);

private:
    void sendFrame(const Frame& frame);
    void readMaster(int64_t nowNs);
    void handleInput(int64_t nowNs, bool all);
    void writeOutput(int64_t nowNs);
    void peerLost(int64_t nowNs);
    bool waitForPeer();
    int64_t wakeNs(int64_t nowNs) const;
    void log(const char* prefix, std::string_view bytes) const;

    int m_master;
    int m_slave;
    DeviceOpeners& m_openers;
    SimOptions m_options;
    ReplyFaults m_faults;
    GaugeModel m_model;
    PacedQueue m_in;
    PacedQueue m_out;
    PacketCollector m_collector;
    bool m_present = false;
    bool m_lost = false;
    int64_t m_nowNs = 0;
};

int64_t monotonicNs();

} // namespace quorvel::sim

#pragma once
// What the gauge answers: H and B echoed, live readings after W until Z, and
// the stored files after F, one data frame per Y, the last one again on N,
// a closing Z after the last file.

#include "link/FrameCodec.h"

#include <cstdint>
#include <functional>
#include <random>
#include <vector>

namespace quorvel::sim {

struct GaugeSettings {
    std::vector<uint16_t> readings;                  // tenths of a µm, cycled; empty: random walk
    int intervalMs = 700;                            // between live readings
    std::vector<int> fileCounts{25, 12, 0, 7, 0, 3}; // readings per stored file 0, 1, ...
    int gaugeStopAfter = 0;                          // Z after this many live readings (0: never)
    int storedValue = -1;                            // every stored reading, tenths of a µm (-1: the pattern)
    uint32_t seed = 1;                               // of the random walk
};

class GaugeModel {
public:
    static constexpr int kReadingsPerFrame = 62;   // 124 payload bytes, the most a frame holds

    using SendFn = std::function<void(const Frame&)>;
    GaugeModel(GaugeSettings settings, SendFn send);

    void receive(const Frame& frame, int64_t nowMs);
    // Sends the live readings that are due.
    void tick(int64_t nowMs);
    // When the next live reading is due; -1 when none is.
    int64_t nextReadingMs() const { return m_state == State::Measuring ? m_nextReadingMs : -1; }
    // The program closed the port: forget the exchange in progress.
    void reset();

    // Reading i of stored file f in tenths of a µm: (f + 1) × 1000 + i,
    // i.e. file 0 holds 100.0, 100.1, 100.2 ... µm, file 1 holds 200.0, 200.1 ...
    static uint16_t storedReading(int file, int index);
    // What this gauge holds: the pattern above, or storedValue throughout.
    uint16_t heldReading(int file, int index) const;

private:
    enum class State { Idle, Measuring, SendingFiles };

    void send(const Frame& frame);
    void startMeasuring(int64_t nowMs);
    void startFiles();
    void sendNextFileFrame();
    uint16_t nextLiveReading();
    static Frame command(char letter);
    static Frame dataFrame(uint8_t addr, const std::vector<uint16_t>& tenths);

    GaugeSettings m_settings;
    SendFn m_send;
    State m_state = State::Idle;
    Frame m_last;
    bool m_haveLast = false;
    int64_t m_nextReadingMs = 0;
    int m_liveSent = 0;
    size_t m_liveIndex = 0;
    int m_walk = 500;
    std::mt19937 m_random;
    std::vector<Frame> m_fileFrames;
    size_t m_nextFileFrame = 0;
};

} // namespace quorvel::sim

/*
 * Plays the gauge's side of the exchange as a state machine of Idle, Measuring and SendingFiles.
 * receive reacts to each command from the program, and tick emits the live readings whose time has
 * come. Every outgoing frame passes through send, which keeps it so that an N can repeat it. On F
 * the stored files are all built into frames at once, then handed out one per Y and closed with Z;
 * reset drops the exchange in progress.
 */
#include "GaugeModel.h"

#include <algorithm>

namespace quorvel::sim {

GaugeModel::GaugeModel(GaugeSettings settings, SendFn send)
    : m_settings(std::move(settings)), m_send(std::move(send)), m_random(m_settings.seed)
{
}

uint16_t GaugeModel::storedReading(int file, int index)
{
    // Example: file 1, index 5 gives 2005 tenths, i.e. 200.5 µm.
    return uint16_t((file + 1) * 1000 + index);
}

uint16_t GaugeModel::heldReading(int file, int index) const
{
    // Any negative storedValue selects the pattern.
    return m_settings.storedValue >= 0 ? uint16_t(m_settings.storedValue) : storedReading(file, index);
}

Frame GaugeModel::command(char letter)
{
    Frame f;
    f.command = letter;
    return f;
}

Frame GaugeModel::dataFrame(uint8_t addr, const std::vector<uint16_t>& tenths)
{
    Frame f;
    f.address = addr;
    f.command = 'D';
    for (uint16_t v : tenths) {
        // Each reading takes two payload bytes, low then high: 2005 (0x07D5) becomes 0xD5, 0x07.
        f.payload.push_back(uint8_t(v & 0xff));   // low byte first
        f.payload.push_back(uint8_t(v >> 8));
    }
    f.payloadLength = uint8_t(f.payload.size());
    return f;
}

void GaugeModel::send(const Frame& frame)
{
    // Every frame, data or command, becomes the one that N repeats.
    m_last = frame;
    m_haveLast = true;
    m_send(frame);
}

void GaugeModel::reset()
{
    m_state = State::Idle;
    m_fileFrames.clear();
    // Clearing m_haveLast makes an N after the reset do nothing rather than repeat a frame from
    // the earlier exchange.
    m_haveLast = false;
}

void GaugeModel::receive(const Frame& frame, int64_t nowMs)
{
    switch (frame.command) {
    case 'H':
    case 'B':
        // H and B also end any measuring or file sending, then are echoed as a frame carrying only
        // the command.
        m_state = State::Idle;
        send(command(frame.command));
        break;
    case 'W':
        // W restarts the interval even while already measuring.
        startMeasuring(nowMs);
        break;
    case 'Z':
        // Z ends only measuring; a file transfer in progress is not affected.
        if (m_state == State::Measuring)
            m_state = State::Idle;
        break;
    case 'F':
        // F rebuilds the files and starts from the first frame whatever the state.
        startFiles();
        break;
    case 'Y':
        // A Y outside a file transfer is ignored.
        if (m_state == State::SendingFiles)
            sendNextFileFrame();
        break;
    case 'N':
        if (m_haveLast)
            send(m_last);
        break;
    default:
        break;   // not a command the gauge knows
    }
}

// ---- live readings ---------------------------------------------------------

void GaugeModel::startMeasuring(int64_t nowMs)
{
    m_state = State::Measuring;
    m_liveSent = 0;
    // The first reading comes one interval after W, not at once.
    m_nextReadingMs = nowMs + m_settings.intervalMs;
}

uint16_t GaugeModel::nextLiveReading()
{
    if (!m_settings.readings.empty())
        return m_settings.readings[m_liveIndex++ % m_settings.readings.size()];
    std::uniform_int_distribution<int> step(-20, 20);
    // The walk moves at most 2.0 µm per reading and stays between 1.0 and 2000.0 µm, starting from
    // 50.0 µm.
    m_walk = std::clamp(m_walk + step(m_random), 10, 20000);
    return uint16_t(m_walk);
}

void GaugeModel::tick(int64_t nowMs)
{
    // A late tick sends every reading already due, each timed from the previous due time rather
    // than from now. Example: with 700 ms intervals, next due at 700 and a tick at 2200, it sends
    // three readings and schedules the next at 2800. After a stop Z, the state check ends the
    // loop.
    while (m_state == State::Measuring && nowMs >= m_nextReadingMs) {
        send(dataFrame(0, {nextLiveReading()}));
        ++m_liveSent;
        m_nextReadingMs += m_settings.intervalMs;
        if (m_settings.gaugeStopAfter > 0 && m_liveSent >= m_settings.gaugeStopAfter) {
            m_state = State::Idle;
            send(command('Z'));
        }
    }
}

// ---- stored files ----------------------------------------------------------

void GaugeModel::startFiles()
{
    m_fileFrames.clear();
    for (size_t file = 0; file < m_settings.fileCounts.size(); ++file) {
        const int count = m_settings.fileCounts[file];
        // Files are cut into frames of at most 62 readings: 25 readings make one frame, 130 make
        // three (62, 62, 6), and a file of 0 makes none. Each frame's address is the file number.
        for (int first = 0; first < count; first += kReadingsPerFrame) {
            std::vector<uint16_t> tenths;
            for (int i = first; i < std::min(count, first + kReadingsPerFrame); ++i)
                tenths.push_back(heldReading(int(file), i));
            m_fileFrames.push_back(dataFrame(uint8_t(file), tenths));
        }
    }
    m_nextFileFrame = 0;
    m_state = State::SendingFiles;
    // The first frame goes out on F itself; later ones wait for Y.
    sendNextFileFrame();
}

void GaugeModel::sendNextFileFrame()
{
    if (m_nextFileFrame < m_fileFrames.size()) {
        send(m_fileFrames[m_nextFileFrame++]);
        return;
    }
    // Once the frames are used up, the next Y gets Z and the state returns to Idle; if no file
    // holds any reading, F is answered by Z at once.
    m_state = State::Idle;
    m_fileFrames.clear();
    send(command('Z'));
}

} // namespace quorvel::sim

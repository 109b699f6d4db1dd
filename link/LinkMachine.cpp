#include "LinkMachine.h"

#include "DownloadNotes.h"
#include "platform/LogCategories.h"

namespace quorvel {

LinkMachine::LinkMachine(LinkState& link, StoredFiles& files, ComPort& port, ReplyTimer& timer,
                         LinkListener& listener)
    : m_link(link), m_files(files), m_port(port), m_timer(timer), m_listener(listener)
{
    m_port.setListener(this);
    m_timer.setTimeoutHandler([this] { onReplyTimeout(); });
}

LinkMachine::~LinkMachine()
{
    m_timer.stop();
    m_timer.setTimeoutHandler({});
    m_port.setListener(nullptr);
}

void LinkMachine::armReplyTimer()
{
    m_timer.start(kReplyTimeout);
}

void LinkMachine::report()
{
    LinkPhase now = LinkPhase::Closed;
    if (m_link.portOpen) {
        switch (m_link.task) {
        case Task::Connect: now = LinkPhase::Connecting; break;
        case Task::Disconnect: now = LinkPhase::Disconnecting; break;
        case Task::Measure: now = LinkPhase::Measuring; break;
        case Task::Download: now = LinkPhase::Downloading; break;
        case Task::Idle:
        case Task::Stop: now = m_link.connected ? LinkPhase::Idle : LinkPhase::Connecting; break;
        }
    }
    if (now != m_phase) {
        qCDebug(lcLink) << "phase" << phaseName(m_phase) << "->" << phaseName(now);
        m_phase = now;
        m_listener.phaseChanged(now);
    }
    // Failures come after the phase they left the link in.
    std::vector<LinkFailure> failures;
    failures.swap(m_failures);
    for (const LinkFailure& failure : failures)
        m_listener.failed(failure);
}

void LinkMachine::fail(LinkFailure::Kind kind, const QString& reason)
{
    qCDebug(lcLink) << "failure:" << failureName(kind) << "on" << m_link.portName << reason;
    m_failures.push_back({kind, m_link.portName, reason});
}

// ---- sending ---------------------------------------------------------------

void LinkMachine::sendCommand(char letter)
{
    send(letter);
    report();
}

void LinkMachine::send(char letter)
{
    Frame frame;
    frame.address = 0;
    frame.command = letter;
    switch (letter) {
    case 'B': m_link.task = Task::Disconnect; break;
    case 'F': m_link.task = Task::Download; m_resends.reset(); break;
    case 'H': m_link.task = Task::Connect; break;
    case 'W': m_link.task = Task::Measure; break;
    case 'Z': m_link.task = Task::Stop; break;
    case 'N':
        if (m_link.task == Task::Download)
            m_resends.nakSent();
        break;
    case 'Y':
        if (m_link.task == Task::Download)
            m_resends.nextRequested();
        break;
    default: m_link.task = Task::Idle; break;
    }
    if (m_link.task == Task::Idle)
        return;
    qCDebug(lcLink) << "send" << letter;
    if (!sendFrame(frame))
        m_link.task = Task::Idle;
}

bool LinkMachine::sendFrame(const Frame& frame)
{
    if (!m_port.isOpen()) {
        m_link.task = Task::Idle;
        fail(LinkFailure::Kind::PortError);
        return false;
    }
    uint8_t buffer[kFrameBufferSize];
    const uint8_t len = encodeFrame(frame, buffer);
    m_lastFrame.assign(buffer, buffer + len);
    // Without room the frame stays remembered; the reply timer brings a retry.
    if (m_port.outBuffFree() >= len)
        m_port.write(buffer, len);
    if (m_link.task != Task::Measure && m_link.task != Task::Stop)
        armReplyTimer();
    return true;
}

void LinkMachine::resendLast()
{
    const int len = int(m_lastFrame.size());
    if (m_port.isOpen() && len > 0 && m_port.outBuffFree() >= len)
        m_port.write(m_lastFrame.data(), len);
    armReplyTimer();
}

bool LinkMachine::checkIdle()
{
    if (m_link.task == Task::Idle)
        return true;
    fail(LinkFailure::Kind::Busy);
    return false;
}

// ---- receiving and failing -------------------------------------------------

void LinkMachine::onPacket(std::string_view data)
{
    // A closed link hears nothing: whatever was still on its way belongs to a
    // link that has ended (a given-up connect, a lost port).
    if (!m_link.portOpen)
        return;
    m_timer.stop();
    handlePacket(data);
    report();
}

void LinkMachine::onReplyTimeout()
{
    if (!m_link.portOpen)
        return;
    // The frame asked for is in; what did not come were repeats of it.
    if (m_link.task == Task::Download && m_resends.hasFrame())
        askForNextFrame();
    else
        handleLinkError();
    report();
}

void LinkMachine::handlePacket(std::string_view text)
{
    Frame frame;   // owns its payload: nothing to release by hand
    if (!decodeFrame(text, frame)) {
        if (m_link.task == Task::Download)
            m_resends.badPacket();
        handleLinkError();
        return;
    }
    dispatch(frame);
}

void LinkMachine::dispatch(const Frame& frame)
{
    const Task task = m_link.task;
    switch (frame.command) {
    case 'H':
        if (task == Task::Connect) {
            onConnected();
            return;
        }
        break;
    case 'B':
        if (task == Task::Idle || task == Task::Disconnect) {
            endLink();
            return;
        }
        break;
    case 'D':
        if (task == Task::Download) {
            if (m_resends.dataFrame(frame) == DownloadResends::Arrival::New)
                storeFileData(m_files, frame);
            m_retries = 0;
            if (m_resends.answered())
                askForNextFrame();
            else
                armReplyTimer();   // the gauge's repeats of it may still be on their way
            return;
        }
        if (task == Task::Measure) {
            // A reading needs two bytes; a shorter frame is dropped unread.
            if (const auto micrometres = readingOf(frame))
                m_listener.liveReading(*micrometres);
            return;
        }
        break;
    case 'Z':
        if (task == Task::Download) {
            m_files.endMayBeRepeat = m_resends.endMayBeRepeat();
            settleDownloadRound();
            fileDownloadDone();
            return;
        }
        if (task == Task::Measure) {
            measureStopped();
            return;
        }
        break;
    default:
        break;
    }
    if (task == Task::Download)
        m_resends.badPacket();
    handleLinkError();
}

void LinkMachine::handleLinkError()
{
    if (m_link.task == Task::Idle || m_link.task == Task::Measure)
        return;   // a live measurement expects no replies
    if (m_retries < kMaxRetries) {
        if (m_link.task == Task::Download)
            send('N');
        else
            resendLast();
        ++m_retries;
        qCDebug(lcLink) << "retry" << m_retries << "of" << kMaxRetries;
        m_listener.retrying();
        return;
    }
    giveUp();
}

void LinkMachine::giveUp()
{
    const Task task = m_link.task;
    m_link.task = Task::Idle;
    m_retries = 0;
    qCDebug(lcLink) << "give up task" << int(task);
    switch (task) {
    case Task::Download:
        fail(LinkFailure::Kind::DownloadGivenUp);
        break;
    case Task::Connect:
        // The link ends before anyone hears of it: an H heard now would
        // connect a link that is being torn down.
        closePort();
        fail(LinkFailure::Kind::NoInstrument);
        break;
    case Task::Disconnect:
        endLink();
        break;
    case Task::Stop:
        fail(LinkFailure::Kind::RemoteError);
        break;
    default:
        break;
    }
}

// ---- live measurement ------------------------------------------------------

void LinkMachine::startOrStopMeasurement()
{
    if (m_link.task == Task::Idle) {
        qCDebug(lcLink) << "start measurement";
        send('W');
    } else if (m_link.task == Task::Measure) {
        qCDebug(lcLink) << "stop measurement";
        send('Z');
        measureStopped();
    }
    report();
}

void LinkMachine::measureStopped()
{
    m_link.task = Task::Idle;
}

// ---- connecting ------------------------------------------------------------

bool LinkMachine::openPort(QString* error)
{
    resetLink(m_link);
    m_retries = 0;
    m_lastFrame.clear();
    if (!m_port.open(m_link.portDevice, error))
        return false;
    m_link.portOpen = true;
    return true;
}

void LinkMachine::closePort()
{
    if (!m_link.portOpen)
        return;
    m_link.portOpen = false;
    m_timer.stop();
    m_port.close();
}

void LinkMachine::onConnected()
{
    m_link.task = Task::Idle;
    m_link.connected = true;
    m_retries = 0;
    qCDebug(lcLink) << "connected on" << m_link.portName;
}

void LinkMachine::endLink()
{
    closePort();
    m_link.task = Task::Idle;
    m_link.connected = false;
    qCDebug(lcLink) << "link ended";
}

void LinkMachine::startConnect(const QString& portName, const QString& device)
{
    if (!checkIdle()) {
        report();
        return;
    }
    qCDebug(lcLink) << "connect on" << portName << device;
    m_link.portName = portName;
    m_link.portDevice = device;
    QString error;
    if (!openPort(&error)) {
        fail(LinkFailure::Kind::PortOpenFailed, error);
        report();
        return;
    }
    send('H');
    if (m_link.task == Task::Idle)   // the frame could not be sent: nothing will answer
        closePort();
    report();
}

void LinkMachine::startDisconnect()
{
    qCDebug(lcLink) << "disconnect";
    send('B');
    if (m_link.task == Task::Idle)   // nothing can answer a B that did not go out
        endLink();
    report();
}

void LinkMachine::closeLink()
{
    if (m_link.connected) {
        send('B');
        if (m_port.isOpen())
            m_port.flush(250);
    }
    closePort();
    m_link.task = Task::Idle;
    m_link.connected = false;
    report();
}

void LinkMachine::onPortLost(const QString& reason)
{
    if (!m_link.portOpen)
        return;
    endLink();
    m_retries = 0;
    // The system's words go to the log; the user is told in plain words.
    fail(LinkFailure::Kind::PortLost, reason);
    report();
}

// ---- stored-file download --------------------------------------------------

void LinkMachine::startDownload()
{
    if (!checkIdle()) {
        report();
        return;
    }
    qCDebug(lcLink) << "download";
    clearStoredFiles(m_files);
    send('F');
    report();
}

void LinkMachine::settleDownloadRound()
{
    if (m_resends.settle())
        notePossibleRepeat(m_files, m_resends.lastStored());
}

void LinkMachine::askForNextFrame()
{
    settleDownloadRound();
    send('Y');
}

void LinkMachine::fileDownloadDone()
{
    m_link.task = Task::Idle;
    m_retries = 0;
    report();
    const QStringList notes = downloadNotes(m_files);
    qCDebug(lcLink) << "download finished," << notes.size() << "notes";
    m_listener.downloadFinished(notes);
}

// ---- names for the log -----------------------------------------------------

const char* phaseName(LinkPhase phase)
{
    switch (phase) {
    case LinkPhase::Closed: return "closed";
    case LinkPhase::Connecting: return "connecting";
    case LinkPhase::Idle: return "idle";
    case LinkPhase::Measuring: return "measuring";
    case LinkPhase::Downloading: return "downloading";
    case LinkPhase::Disconnecting: return "disconnecting";
    }
    return "?";
}

const char* failureName(LinkFailure::Kind kind)
{
    switch (kind) {
    case LinkFailure::Kind::PortError: return "port error";
    case LinkFailure::Kind::Busy: return "busy";
    case LinkFailure::Kind::NoInstrument: return "no instrument";
    case LinkFailure::Kind::RemoteError: return "remote error";
    case LinkFailure::Kind::PortLost: return "port lost";
    case LinkFailure::Kind::PortOpenFailed: return "port open failed";
    case LinkFailure::Kind::DownloadGivenUp: return "download given up";
    }
    return "?";
}

} // namespace quorvel

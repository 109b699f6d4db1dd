#include "LinkMachine.h"

#include "DownloadNotes.h"
#include "LinkTexts.h"

namespace quorvel {

LinkMachine::LinkMachine(LinkState& link, StoredFiles& files, ComPort& port, LinkView& view,
                         Messages& messages)
    : link_(link), files_(files), port_(port), view_(view), messages_(messages)
{
    port_.setListener(this);
}

LinkMachine::~LinkMachine()
{
    port_.setListener(nullptr);
}

void LinkMachine::setButtons(std::initializer_list<Button> buttons, bool enabled)
{
    for (Button b : buttons)
        view_.setButtonEnabled(b, enabled);
}

void LinkMachine::armReplyTimer()
{
    port_.setTimerTrigger(link_.timerHandle, kReplyTicks, true);
}

// ---- sending ---------------------------------------------------------------

void LinkMachine::sendCommand(char letter)
{
    Frame frame;
    frame.address = 0;
    frame.command = letter;
    switch (letter) {
    case 'B': link_.task = Task::Disconnect; break;
    case 'F': link_.task = Task::Download; resends_.reset(); break;
    case 'H': link_.task = Task::Connect; break;
    case 'W': link_.task = Task::Measure; break;
    case 'Z': link_.task = Task::Stop; break;
    case 'N':
        if (link_.task == Task::Download)
            resends_.nakSent();
        break;
    case 'Y':
        if (link_.task == Task::Download)
            resends_.nextRequested();
        break;
    default: link_.task = Task::Idle; break;
    }
    if (link_.task == Task::Idle)
        return;
    if (!sendFrame(frame))
        link_.task = Task::Idle;
}

bool LinkMachine::sendFrame(const Frame& frame)
{
    if (!port_.isOpen()) {
        messages_.show(texts::kCommErrorCaption, texts::kPortError, MsgIcon::Error);
        return false;
    }
    uint8_t buffer[kFrameBufferSize];
    const uint8_t len = encodeFrame(frame, buffer);
    std::copy(buffer, buffer + len, link_.lastFrame.begin());
    link_.lastFrameLength = len;
    // Without room the frame stays remembered; the reply timer brings a retry.
    if (port_.outBuffFree() >= len)
        port_.write(buffer, len);
    if (link_.task != Task::Measure && link_.task != Task::Stop)
        armReplyTimer();
    return true;
}

void LinkMachine::resendLast()
{
    if (port_.isOpen() && port_.outBuffFree() >= link_.lastFrameLength)
        port_.write(link_.lastFrame.data(), link_.lastFrameLength);
    armReplyTimer();
}

bool LinkMachine::isIdle()
{
    if (link_.task == Task::Idle)
        return true;
    messages_.show(texts::kCommErrorCaption, texts::kBusy, MsgIcon::Error);
    return false;
}

// ---- receiving and failing -------------------------------------------------

void LinkMachine::onPacket(std::string_view data)
{
    // A closed link hears nothing: whatever was still on its way belongs to a
    // link that has ended (a given-up connect, a lost port).
    if (!link_.portOpen)
        return;
    port_.setTimerTrigger(link_.timerHandle, 0, false);
    handlePacket(data);
}

void LinkMachine::onReplyTimeout(uint16_t triggerHandle)
{
    if (!link_.portOpen || triggerHandle != link_.timerHandle)
        return;
    // The frame asked for is in; what did not come were repeats of it.
    if (link_.task == Task::Download && resends_.hasFrame()) {
        askForNextFrame();
        return;
    }
    handleLinkError();
}

void LinkMachine::handlePacket(std::string_view text)
{
    Frame frame;   // owns its payload: nothing to release by hand
    if (!decodeFrame(text, frame)) {
        if (link_.task == Task::Download)
            resends_.badPacket();
        handleLinkError();
        return;
    }
    dispatch(frame);
}

void LinkMachine::dispatch(const Frame& frame)
{
    const Task task = link_.task;
    switch (frame.command) {
    case 'H':
        if (task == Task::Connect) {
            view_.closeConnectingNotice();
            onConnected();
            return;
        }
        break;
    case 'B':
        if (task == Task::Idle || task == Task::Disconnect) {
            link_.task = Task::Idle;
            closePort();
            onDisconnected();
            return;
        }
        break;
    case 'D':
        if (task == Task::Download) {
            if (resends_.dataFrame(frame) == DownloadResends::Arrival::New)
                storeFileData(files_, frame);
            link_.retries = 0;
            if (resends_.answered())
                askForNextFrame();
            else
                armReplyTimer();   // the gauge's repeats of it may still be on their way
            return;
        }
        if (task == Task::Measure) {
            // A reading needs two bytes; a shorter frame is dropped unread.
            if (frame.payloadLength >= 2 && frame.payload.size() >= 2)
                view_.liveReading(frame);
            return;
        }
        break;
    case 'Z':
        if (task == Task::Download) {
            files_.endMayBeRepeat = resends_.endMayBeRepeat();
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
        resends_.badPacket();
    handleLinkError();
}

void LinkMachine::handleLinkError()
{
    if (link_.task == Task::Idle || link_.task == Task::Measure)
        return;   // a live measurement expects no replies
    if (link_.retries < 2) {
        if (link_.task == Task::Download)
            sendCommand('N');
        else
            resendLast();
        ++link_.retries;
        view_.setStatusText(1, texts::kRetrying);
        return;
    }
    giveUp();
    link_.task = Task::Idle;
    link_.retries = 0;
}

void LinkMachine::giveUp()
{
    view_.setStatusText(1, QString());
    switch (link_.task) {
    case Task::Download:
        view_.setButtonLamp(Button::File, false);
        setButtons({Button::File, Button::Save, Button::Load, Button::Limit, Button::Start}, true);
        break;
    case Task::Connect:
        // The link ends before the box: its message loop delivers port events,
        // and an H heard now would connect a link that is being torn down.
        view_.closeConnectingNotice();
        closePort();
        link_.task = Task::Idle;
        messages_.show(texts::kConnectFailedCaption, texts::kNoInstrument, MsgIcon::Warning);
        view_.setButtonEnabled(Button::Connect, true);
        break;
    case Task::Disconnect:
        closePort();
        onDisconnected();
        break;
    case Task::Stop:
        messages_.show(texts::kCommErrorCaption, texts::kRemoteError, MsgIcon::Error);
        break;
    default:
        break;
    }
}

// ---- live measurement ------------------------------------------------------

void LinkMachine::onStartClicked()
{
    if (link_.task == Task::Idle) {
        sendCommand('W');
        measureStarted();
    } else if (link_.task == Task::Measure) {
        sendCommand('Z');
        measureStopped();
    }
}

void LinkMachine::measureStarted()
{
    view_.setGroupSource(1);
    setButtons({Button::Save, Button::Load, Button::Limit, Button::File}, false);
    view_.setButtonText(Button::Start, texts::kStop, texts::kStopHint);
    view_.setButtonLamp(Button::Start, true);
    view_.setStatusText(1, texts::kReceiving);
}

void LinkMachine::measureStopped()
{
    link_.task = Task::Idle;
    setButtons({Button::Save, Button::Load, Button::Limit, Button::File}, true);
    if (view_.groupCount() > 0)
        view_.setButtonEnabled(Button::Print, true);
    view_.setButtonText(Button::Start, texts::kStart, texts::kStartHint);
    view_.setButtonLamp(Button::Start, false);
    view_.setStatusText(1, QString());
}

// ---- connecting ------------------------------------------------------------

bool LinkMachine::openPort(QString* error)
{
    resetLink(link_);
    if (!port_.open(link_.portDevice, error))
        return false;
    link_.timerHandle = port_.addTimerTrigger();
    link_.portOpen = true;
    return true;
}

void LinkMachine::closePort()
{
    if (!link_.portOpen)
        return;
    link_.portOpen = false;
    port_.removeTimerTrigger(link_.timerHandle);
    port_.close();
}

void LinkMachine::onConnected()
{
    link_.task = Task::Idle;
    link_.connected = true;
    link_.retries = 0;
    view_.setButtonLamp(Button::Connect, true);
    view_.setButtonText(Button::Connect, texts::kDiscon, texts::kDisconHint);
    setButtons({Button::Connect, Button::File, Button::Start}, true);
    view_.setStatusText(0, texts::connectedText(link_.portName));
    view_.setStatusText(1, QString());
}

void LinkMachine::onDisconnected()
{
    measureStopped();
    view_.setButtonLamp(Button::Start, false);
    link_.connected = false;
    view_.setButtonLamp(Button::Connect, false);
    view_.setButtonText(Button::Connect, texts::kConn, texts::kConnHint);
    view_.setButtonEnabled(Button::Connect, true);
    setButtons({Button::File, Button::Start}, false);
    view_.setStatusText(0, texts::kNotConnected);
    view_.setStatusText(1, QString());
}

void LinkMachine::startConnect(const QString& portName, const QString& device)
{
    if (!isIdle())
        return;
    link_.portName = portName;
    link_.portDevice = device;
    view_.showConnectingNotice();
    QString error;
    if (!openPort(&error)) {
        view_.closeConnectingNotice();
        view_.setButtonEnabled(Button::Connect, true);
        messages_.show(texts::kCommErrorCaption, texts::portOpenFailed(portName, error), MsgIcon::Error);
        return;
    }
    sendCommand('H');
    if (link_.task == Task::Idle) {   // the frame could not be sent: nothing will answer
        view_.closeConnectingNotice();
        closePort();
        view_.setButtonEnabled(Button::Connect, true);
    }
}

void LinkMachine::startDisconnect()
{
    view_.setStatusText(1, texts::kDisconnecting);
    view_.setButtonLamp(Button::Connect, false);   // the link is ending
    setButtons({Button::File, Button::Start}, false);
    sendCommand('B');
}

void LinkMachine::closeLink()
{
    if (link_.connected) {
        sendCommand('B');
        if (port_.isOpen())
            port_.flush(250);
    }
    closePort();
}

void LinkMachine::onPortLost(const QString& /*reason: in the link log*/)
{
    if (!link_.portOpen)
        return;
    const bool wasConnected = link_.connected;
    closePort();
    if (wasConnected) {
        onDisconnected();
    } else {
        view_.closeConnectingNotice();
        view_.setButtonEnabled(Button::Connect, true);
    }
    link_.task = Task::Idle;
    link_.retries = 0;
    messages_.show(texts::kCommErrorCaption, texts::portLost(link_.portName), MsgIcon::Error);
}

// ---- stored-file download --------------------------------------------------

void LinkMachine::onFileClicked()
{
    if (!isIdle())
        return;
    view_.setStatusText(1, texts::kDownloading);
    view_.setButtonLamp(Button::File, true);
    setButtons({Button::File, Button::Save, Button::Load, Button::Limit, Button::Start}, false);
    clearStoredFiles(files_);
    sendCommand('F');
}

void LinkMachine::settleDownloadRound()
{
    if (resends_.settle())
        notePossibleRepeat(files_, resends_.lastStored());
}

void LinkMachine::askForNextFrame()
{
    settleDownloadRound();
    sendCommand('Y');
}

void LinkMachine::fileDownloadDone()
{
    view_.showFilesButton();
    view_.setButtonLamp(Button::File, false);
    setButtons({Button::File, Button::Save, Button::Load, Button::Limit, Button::Start}, true);
    view_.setStatusText(1, QString());
    link_.task = Task::Idle;
    link_.retries = 0;
    // What did not arrive as the gauge holds it is said in the same box.
    const QStringList notes = downloadNotes(files_);
    if (notes.isEmpty()) {
        messages_.show(texts::kDownloadDoneCaption, texts::kDownloadDone, MsgIcon::Information);
        return;
    }
    const QString gap = QStringLiteral("\r\n\r\n");
    const QString text = texts::kDownloadDone.toString() + gap + notes.join(gap);
    messages_.show(texts::kDownloadDoneCaption, text, MsgIcon::Warning);
}

} // namespace quorvel

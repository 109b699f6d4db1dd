#pragma once
// The program's side of the conversation with the gauge: one task at a time,
// a reply timer of 5005 ms, two retries, then a give-up by task. It reports
// its phase and what happened to a listener; the window decides the rest.

#include "DownloadResends.h"
#include "FrameCodec.h"
#include "LinkListener.h"
#include "LinkState.h"
#include "ReplyTimer.h"
#include "StoredFiles.h"
#include "platform/ComPort.h"

#include <chrono>
#include <vector>

namespace quorvel {

class LinkMachine : public ComPortListener {
public:
    // About five seconds: 91 ticks of a 55 ms clock, kept to the millisecond.
    static constexpr std::chrono::milliseconds kReplyTimeout{5005};
    static constexpr int kMaxRetries = 2;

    LinkMachine(LinkState& link, StoredFiles& files, ComPort& port, ReplyTimer& timer, LinkListener& listener);
    ~LinkMachine() override;

    const LinkState& link() const { return m_link; }
    LinkPhase phase() const { return m_phase; }

    // Sending: sets the task for the letter and sends its frame.
    void sendCommand(char letter);

    // After the port dialog returned a port: opens it and starts the handshake.
    void startConnect(const QString& portName, const QString& device);
    // Ends the link with B, whatever task runs.
    void startDisconnect();
    // Starts a live measurement when idle, stops the running one.
    void startOrStopMeasurement();
    // Downloads the gauge's stored files, once idle.
    void startDownload();
    // The main window closes: B if connected (given a moment to leave), then close.
    void closeLink();

    // ComPortListener
    void onPacket(std::string_view text) override;
    void onPortLost(const QString& reason) override;
    // The reply timer ran out.
    void onReplyTimeout();

private:
    void send(char letter);
    // True when no task runs; otherwise notes the link as busy.
    bool checkIdle();
    bool sendFrame(const Frame& frame);
    void resendLast();
    void armReplyTimer();
    void handleLinkError();
    void handlePacket(std::string_view text);
    void dispatch(const Frame& frame);
    void giveUp();
    void measureStopped();
    bool openPort(QString* error);
    void closePort();
    void onConnected();
    // Closes the port and forgets the connection.
    void endLink();
    void fileDownloadDone();
    // Download: ends the round of the frame just stored (noting a possible
    // repeat), then asks for the next frame with Y.
    void settleDownloadRound();
    void askForNextFrame();
    // Ends every entry point: tells the listener the phase when it changed,
    // then the failures met on the way, so that each comes with its link whole.
    void report();
    void fail(LinkFailure::Kind kind, const QString& reason = {});

    LinkState& m_link;
    StoredFiles& m_files;
    ComPort& m_port;
    ReplyTimer& m_timer;
    LinkListener& m_listener;
    DownloadResends m_resends;
    std::vector<uint8_t> m_lastFrame;   // sent again by a retry outside a download
    std::vector<LinkFailure> m_failures;   // met in the running handler, not yet reported
    int m_retries = 0;
    LinkPhase m_phase = LinkPhase::Closed;
};

} // namespace quorvel

#pragma once
// The program's side of the conversation with the gauge: one task at a time,
// a reply timer of 91 ticks, two retries, then a give-up by task.

#include "FrameCodec.h"
#include "DownloadResends.h"
#include "StoredFiles.h"
#include "LinkState.h"
#include "LinkView.h"
#include "platform/ComPort.h"
#include "platform/Messages.h"

namespace quorvel {

class LinkMachine : public ComPortListener {
public:
    static constexpr int kReplyTicks = 91;   // 5005 ms

    LinkMachine(LinkState& link, StoredFiles& files, ComPort& port, LinkView& view, Messages& messages);
    ~LinkMachine() override;

    const LinkState& link() const { return link_; }

    // Sending.
    void sendCommand(char letter);
    bool sendFrame(const Frame& frame);
    void resendLast();
    bool isIdle();

    // Receiving and failing.
    void handleLinkError();
    void handlePacket(std::string_view text);
    void onPacket(std::string_view data) override;
    void onReplyTimeout(uint16_t triggerHandle);

    // Live measurement.
    void onStartClicked();
    void measureStarted();
    void measureStopped();

    // Connecting and disconnecting; the port dialog itself is the window's.
    bool openPort(QString* error);
    void closePort();
    void onConnected();
    void onDisconnected();
    // After the port dialog returned a port: the handshake.
    void startConnect(const QString& portName, const QString& device);
    // DISCON: ends the link with B, whatever task runs.
    void startDisconnect();
    // The main window closes: B if connected (given a moment to leave), then close.
    void closeLink();

    // Stored-file download.
    void onFileClicked();
    void fileDownloadDone();

    // ComPortListener
    void onTimerTrigger(uint16_t handle) override { onReplyTimeout(handle); }
    void onPortLost(const QString& reason) override;

private:
    void armReplyTimer();
    void giveUp();
    void setButtons(std::initializer_list<Button> buttons, bool enabled);
    void dispatch(const Frame& frame);
    // Download: ends the round of the frame just stored (noting a possible
    // repeat), then asks for the next frame with Y.
    void settleDownloadRound();
    void askForNextFrame();

    LinkState& link_;
    StoredFiles& files_;
    ComPort& port_;
    LinkView& view_;
    Messages& messages_;
    DownloadResends resends_;
};

} // namespace quorvel

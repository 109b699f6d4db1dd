#pragma once
// The real link machine over the real serial adapter, heard by a window
// reduced to plain fields: its command row and status texts come from the
// window's own table, its boxes from the link's notices. The event log goes
// to a temporary dir.

#include "FakeMessages.h"
#include "Wait.h"
#include "app/CommandRowStates.h"
#include "link/LinkMachine.h"
#include "link/LinkNotices.h"
#include "link/LinkTexts.h"
#include "link/QtReplyTimer.h"
#include "platform/serial/SerialComPort.h"

#include <QTemporaryDir>
#include <vector>

namespace quorvel::test {

struct RigButton {
    bool enabled = false;
    bool lamp = false;
    QString caption;
    QString hint;
};

class RigView : public LinkListener {
public:
    explicit RigView(FakeMessages& messages) : m_messages(messages) { apply(); }

    void phaseChanged(LinkPhase p) override
    {
        if (phase == LinkPhase::Measuring && !readings.empty())
            printUnlocked = true;
        phase = p;
        everConnected = everConnected || (p != LinkPhase::Closed && p != LinkPhase::Connecting);
        apply();
    }
    void retrying() override { status[1] = texts::kRetrying; }
    void liveReading(float micrometres) override { readings.push_back(micrometres); }
    void downloadFinished(const QStringList& notes) override
    {
        filesDownloaded = true;
        apply();
        const LinkNotice n = downloadFinishedNotice(notes);
        m_messages.show(n.caption, n.text, n.icon);
    }
    void failed(const LinkFailure& failure) override
    {
        if (const auto n = failureNotice(failure))
            m_messages.show(n->caption, n->text, n->icon);
    }

    RigButton button(Button b) const
    {
        const ButtonLook& look = row[b];
        return {look.enabled, look.lamp, look.caption, look.hint};
    }
    bool noticeShown() const { return phase == LinkPhase::Connecting; }

    LinkPhase phase = LinkPhase::Closed;
    bool everConnected = false;
    bool printUnlocked = false;
    bool filesDownloaded = false;
    CommandRow row;
    QString status[2];
    std::vector<float> readings;

private:
    void apply()
    {
        row = commandRow({phase, std::nullopt, false, printUnlocked, filesDownloaded});
        status[0] = connectionText(phase, everConnected, QStringLiteral("sim"));
        status[1] = activityText(phase);
    }

    FakeMessages& m_messages;
};

// The reply timer with a time-out of the test's choosing.
class ShortReplyTimer : public QtReplyTimer {
public:
    explicit ShortReplyTimer(std::chrono::milliseconds timeout) : m_timeout(timeout) {}
    void start(std::chrono::milliseconds) override { QtReplyTimer::start(m_timeout); }

private:
    std::chrono::milliseconds m_timeout;
};

struct LinkRig {
    explicit LinkRig(std::chrono::milliseconds replyTimeout = LinkMachine::kReplyTimeout) : timer(replyTimeout)
    {
        port.setEventLogPath(logDir.filePath(QStringLiteral("APRO.LOG")));
    }

    // CONN on the device, then waits for the handshake to end either way.
    bool connect(const QString& device, int timeoutMs = 8000)
    {
        machine.startConnect(QStringLiteral("sim"), device);
        return waitUntil([&] { return link.connected; }, timeoutMs);
    }
    bool waitIdle(int timeoutMs) { return waitUntil([&] { return link.task == Task::Idle; }, timeoutMs); }
    RigButton button(Button b) const { return view.button(b); }

    QTemporaryDir logDir;
    LinkState link;
    StoredFiles files;
    FakeMessages messages;
    RigView view{messages};
    SerialComPort port;
    ShortReplyTimer timer;
    LinkMachine machine{link, files, port, timer, view};
};

} // namespace quorvel::test

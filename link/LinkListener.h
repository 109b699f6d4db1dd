#pragma once
// What the link task machine reports: the phase it is in and what happened.
// Which buttons, captions, lamps and boxes follow is the listener's business;
// the machine knows nothing of the window.

#include <QString>
#include <QStringList>

namespace quorvel {

enum class LinkPhase {
    Closed,          // no port open
    Connecting,      // the port is open and the handshake waits for the gauge's H
    Idle,            // connected, no exchange running
    Measuring,       // a live measurement runs
    Downloading,     // the gauge's stored files are coming in
    Disconnecting,   // DISCON (or the gauge) ends the link
};

struct LinkFailure {
    enum class Kind {
        PortError,        // a frame was to go out while the port was not open
        Busy,             // a task was asked for while another runs
        NoInstrument,     // the handshake went unanswered
        RemoteError,      // stopping a measurement failed
        PortLost,         // the port went away while open
        PortOpenFailed,   // the chosen port could not be opened
        DownloadGivenUp,  // a download failed after its retries; what came is kept
    };
    Kind kind = Kind::PortError;
    QString port;     // as the user knows it, e.g. "COM4" or "ttyUSB0"
    QString reason;   // the system's words where there are any
};

// All calls come on the GUI thread from inside the machine's own handlers,
// after its state is whole again. A listener shows no modal box and calls
// nothing of the machine from inside them: it queues what it wants to do.
class LinkListener {
public:
    virtual ~LinkListener() = default;

    virtual void phaseChanged(LinkPhase phase) = 0;
    // An exchange failed and is being tried again.
    virtual void retrying() = 0;
    // One live reading in micrometres.
    virtual void liveReading(float micrometres) = 0;
    // The gauge's files are in; notes name what did not arrive as it holds them.
    virtual void downloadFinished(const QStringList& notes) = 0;
    virtual void failed(const LinkFailure& failure) = 0;
};

const char* phaseName(LinkPhase phase);
const char* failureName(LinkFailure::Kind kind);

} // namespace quorvel

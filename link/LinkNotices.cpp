/*
 * Turns link failures and finished downloads into the caption, text and icon of a message box,
 * drawn from the link's translatable texts. A given-up download yields no box, and download notes
 * turn the finished box into a warning.
 */
#include "LinkNotices.h"

#include "LinkTexts.h"

namespace quorvel {

std::optional<LinkNotice> failureNotice(const LinkFailure& failure)
{
    using Kind = LinkFailure::Kind;
    // Port-lost and open-failed texts are built from the port name, the latter also carrying the
    // port's reason; the other kinds use fixed texts.
    switch (failure.kind) {
    case Kind::PortError: return LinkNotice{texts::kCommErrorCaption, texts::kPortError, MsgIcon::Error};
    case Kind::Busy: return LinkNotice{texts::kCommErrorCaption, texts::kBusy, MsgIcon::Error};
    case Kind::NoInstrument:
        return LinkNotice{texts::kConnectFailedCaption, texts::kNoInstrument, MsgIcon::Warning};
    case Kind::RemoteError: return LinkNotice{texts::kCommErrorCaption, texts::kRemoteError, MsgIcon::Error};
    case Kind::PortLost:
        // The system's reason ("No such file or directory") stays in the link log.
        return LinkNotice{texts::kCommErrorCaption, texts::portLost(failure.port), MsgIcon::Error};
    case Kind::PortOpenFailed:
        return LinkNotice{texts::kCommErrorCaption, texts::portOpenFailed(failure.port, failure.reason), MsgIcon::Error};
    case Kind::DownloadGivenUp: return std::nullopt;   // the buttons come back; what came is kept
    }
    // Reached only for a kind value outside the listed enumerators; no box is shown then.
    return std::nullopt;
}

LinkNotice downloadFinishedNotice(const QStringList& notes)
{
    if (notes.isEmpty())
        return {texts::kDownloadDoneCaption, texts::kDownloadDone, MsgIcon::Information};
    // Notes follow the success text, each set apart by a blank line: notes A and B give "done",
    // gap, "A", gap, "B".
    const QString gap = QStringLiteral("\r\n\r\n");
    return {texts::kDownloadDoneCaption, texts::kDownloadDone.toString() + gap + notes.join(gap), MsgIcon::Warning};
}

} // namespace quorvel

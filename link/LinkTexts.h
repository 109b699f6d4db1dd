#pragma once
// The link's user-visible texts, exactly as the gauge's users know them.

#include <QString>

#include "platform/TranslatableText.h"

namespace quorvel::texts {

inline constexpr TranslatableText kCommErrorCaption{"Link", QT_TRANSLATE_NOOP("Link", "Comm Error")};
inline constexpr TranslatableText kConnectFailedCaption{"Link", QT_TRANSLATE_NOOP("Link", "Connection failed")};
inline constexpr TranslatableText kPortError{"Link", QT_TRANSLATE_NOOP("Link", "Comm port Error.\r\nPlease reset it.")};
inline constexpr TranslatableText kBusy{"Link", QT_TRANSLATE_NOOP("Link", "Last Comm task does not over.\r\nPlease waiting.")};
inline constexpr TranslatableText kNoInstrument{"Link", QT_TRANSLATE_NOOP("Link", "No instrument detected at the specified port")};
inline constexpr TranslatableText kRemoteError{"Link", QT_TRANSLATE_NOOP("Link", "Communication ERROR with remote device.\r\nPlease check.")};
inline constexpr TranslatableText kRetrying{"Link", QT_TRANSLATE_NOOP("Link", "  Communication Error, Re-trying...")};
inline constexpr TranslatableText kReceiving{"Link", QT_TRANSLATE_NOOP("Link", "  Receiving measurement data...")};
inline constexpr TranslatableText kDownloading{"Link", QT_TRANSLATE_NOOP("Link", "  Downloading The measurement data file...")};
inline constexpr TranslatableText kDisconnecting{"Link", QT_TRANSLATE_NOOP("Link", "Disconnecting...")};
inline constexpr TranslatableText kNotConnected{"Link", QT_TRANSLATE_NOOP("Link", "not connected")};
inline constexpr TranslatableText kNoConnect{"Link", QT_TRANSLATE_NOOP("Link", "No connect to instrument")};
inline constexpr TranslatableText kDownloadDoneCaption{"Link", QT_TRANSLATE_NOOP("Link", "File Download")};
inline constexpr TranslatableText kDownloadDone{"Link", QT_TRANSLATE_NOOP("Link", "The measurement data file stored in the instrument is downloaded successfully")};

inline QString connectedText(const QString& portName)
{
    return QCoreApplication::translate("Link", "  %1 Connected!").arg(portName);
}

} // namespace quorvel::texts

namespace quorvel::texts {

// The reason comes from the port and already says what to do.
inline QString portOpenFailed(const QString& port, const QString& reason)
{
    return QCoreApplication::translate("Link", "The serial port %1 could not be opened:\r\n%2").arg(port, reason);
}

// The system's reason ("No such file or directory") goes to the link log;
// the user is told in plain words what happened and that nothing is lost.
inline QString portLost(const QString& port)
{
    return QCoreApplication::translate("Link", "The connection to the gauge was lost: its serial port %1 has gone away, "
                          "most likely because the cable or the USB serial adapter was unplugged.\r\n\r\n"
                          "The readings received so far are kept.\r\n"
                          "Plug the cable in again and press CONN to reconnect.")
        .arg(port);
}

} // namespace quorvel::texts

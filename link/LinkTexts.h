#pragma once
// The link's user-visible texts, exactly as the gauge's users know them.

#include <QString>

namespace quorvel::texts {

inline const QString kCommErrorCaption = QStringLiteral("Comm Error");
inline const QString kConnectFailedCaption = QStringLiteral("Connection failed");
inline const QString kPortError = QStringLiteral("Comm port Error.\r\nPlease reset it.");
inline const QString kBusy = QStringLiteral("Last Comm task does not over.\r\nPlease waiting.");
inline const QString kNoInstrument = QStringLiteral("No instrument detected at the specified port");
inline const QString kRemoteError = QStringLiteral("Communication ERROR with remote device.\r\nPlease check.");
inline const QString kRetrying = QStringLiteral("  Communication Error, Re-trying...");
inline const QString kReceiving = QStringLiteral("  Receiving measurement data...");
inline const QString kDownloading = QStringLiteral("  Downloading The measurement data file...");
inline const QString kDisconnecting = QStringLiteral("Disconnecting...");
inline const QString kNotConnected = QStringLiteral("not connected");
inline const QString kNoConnect = QStringLiteral("No connect to instrument");
inline const QString kDownloadDoneCaption = QStringLiteral("File Download");
inline const QString kDownloadDone =
    QStringLiteral("The measurement data file stored in the instrument is downloaded successfully");

inline const QString kStart = QStringLiteral("START");
inline const QString kStartHint = QStringLiteral("START MEASUREMENT");
inline const QString kStop = QStringLiteral("STOP");
inline const QString kStopHint = QStringLiteral("Stop measurement");
inline const QString kConn = QStringLiteral("CONN");
inline const QString kConnHint = QStringLiteral("Connect to the Instrument");
inline const QString kDiscon = QStringLiteral("DISCON");
inline const QString kDisconHint = QStringLiteral("Disconnect ");

inline QString connectedText(const QString& portName)
{
    return QStringLiteral("  ") + portName + QStringLiteral(" Connected!");
}

} // namespace quorvel::texts

namespace quorvel::texts {

// The reason comes from the port and already says what to do.
inline QString portOpenFailed(const QString& port, const QString& reason)
{
    return QStringLiteral("The serial port %1 could not be opened:\r\n%2").arg(port, reason);
}

// The system's reason ("No such file or directory") goes to the link log;
// the user is told in plain words what happened and that nothing is lost.
inline QString portLost(const QString& port)
{
    return QStringLiteral("The connection to the gauge was lost: its serial port %1 has gone away, "
                          "most likely because the cable or the USB serial adapter was unplugged.\r\n\r\n"
                          "The readings received so far are kept.\r\n"
                          "Plug the cable in again and press CONN to reconnect.")
        .arg(port);
}

} // namespace quorvel::texts

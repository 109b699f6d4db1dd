#include "app/CommandRowStates.h"

#include "link/LinkTexts.h"

namespace quorvel {

namespace {

// Captions and hints exactly as the gauge's users know them.
constexpr TranslatableText kSave{"MainWindow", QT_TRANSLATE_NOOP("MainWindow", "SAVE")};
constexpr TranslatableText kSaveHint{"MainWindow", QT_TRANSLATE_NOOP("MainWindow", "Save Current Data")};
constexpr TranslatableText kLoad{"MainWindow", QT_TRANSLATE_NOOP("MainWindow", "LOAD")};
constexpr TranslatableText kLoadHint{"MainWindow", QT_TRANSLATE_NOOP("MainWindow", "Loat Data From the Database")};
constexpr TranslatableText kPrint{"MainWindow", QT_TRANSLATE_NOOP("MainWindow", "PRINT")};
constexpr TranslatableText kPrintHint{"MainWindow", QT_TRANSLATE_NOOP("MainWindow", "Print Data")};
constexpr TranslatableText kLimit{"MainWindow", QT_TRANSLATE_NOOP("MainWindow", "LIMIT")};
constexpr TranslatableText kLimitHint{"MainWindow", QT_TRANSLATE_NOOP("MainWindow", "Limit Setting")};
constexpr TranslatableText kClear{"MainWindow", QT_TRANSLATE_NOOP("MainWindow", "CLEAR")};
constexpr TranslatableText kClearHint{"MainWindow", QT_TRANSLATE_NOOP("MainWindow", "Clear Current Data Cache")};
constexpr TranslatableText kConn{"MainWindow", QT_TRANSLATE_NOOP("MainWindow", "CONN")};
constexpr TranslatableText kConnHint{"MainWindow", QT_TRANSLATE_NOOP("MainWindow", "Connect to the Instrument")};
constexpr TranslatableText kDiscon{"Link", QT_TRANSLATE_NOOP("Link", "DISCON")};
constexpr TranslatableText kDisconHint{"Link", QT_TRANSLATE_NOOP("Link", "Disconnect ")};
constexpr TranslatableText kStart{"MainWindow", QT_TRANSLATE_NOOP("MainWindow", "START")};
constexpr TranslatableText kStartHint{"MainWindow", QT_TRANSLATE_NOOP("MainWindow", "START MEASUREMENT")};
constexpr TranslatableText kStop{"Link", QT_TRANSLATE_NOOP("Link", "STOP")};
constexpr TranslatableText kStopHint{"Link", QT_TRANSLATE_NOOP("Link", "Stop measurement")};
constexpr TranslatableText kFile{"MainWindow", QT_TRANSLATE_NOOP("MainWindow", "FILE")};
constexpr TranslatableText kFileHint{"MainWindow",
                                     QT_TRANSLATE_NOOP("MainWindow", "Download Measurement Data File Stored In The Instrument")};

bool connected(LinkPhase p)
{
    return p == LinkPhase::Idle || p == LinkPhase::Measuring || p == LinkPhase::Downloading;
}

} // namespace

CommandRow commandRow(const CommandRowInput& in)
{
    const LinkPhase p = in.phase;
    // Readings coming in or a download filling the slots: the group and the
    // limits stay as they are until it ends.
    const bool exchanging = p == LinkPhase::Measuring || p == LinkPhase::Downloading;
    const auto open = [&in](Button b) { return in.openCommand == b; };

    CommandRow row;
    auto& b = row.buttons;
    b[size_t(Button::Save)] = {!exchanging, open(Button::Save), kSave, kSaveHint};
    b[size_t(Button::Load)] = {!exchanging, open(Button::Load), kLoad, kLoadHint};
    b[size_t(Button::Print)] = {in.printUnlocked, false, kPrint, kPrintHint};
    b[size_t(Button::Limit)] = {!exchanging, in.markingOn, kLimit, kLimitHint};
    b[size_t(Button::Clear)] = {true, open(Button::Clear), kClear, kClearHint};

    // CONN reads DISCON from the handshake until the link has ended; its lamp
    // says the link is up, so it goes out as soon as the link is ending.
    const bool disconCaption = connected(p) || p == LinkPhase::Disconnecting;
    const bool connEnabled = connected(p) || (p == LinkPhase::Closed && !open(Button::Connect));
    b[size_t(Button::Connect)] = {connEnabled, connected(p), disconCaption ? kDiscon : kConn,
                                  disconCaption ? kDisconHint : kConnHint};

    const bool measuring = p == LinkPhase::Measuring;
    b[size_t(Button::Start)] = {p == LinkPhase::Idle || measuring, measuring, measuring ? kStop : kStart,
                                measuring ? kStopHint : kStartHint};
    const bool downloading = p == LinkPhase::Downloading;
    b[size_t(Button::File)] = {p == LinkPhase::Idle, downloading, kFile, kFileHint};

    row.filesButtonVisible = in.filesDownloaded;
    return row;
}

QString connectionText(LinkPhase phase, bool everConnected, const QString& portName)
{
    if (connected(phase) || phase == LinkPhase::Disconnecting)
        return texts::connectedText(portName);
    return everConnected ? texts::kNotConnected.toString() : texts::kNoConnect.toString();
}

QString activityText(LinkPhase phase)
{
    switch (phase) {
    case LinkPhase::Measuring: return texts::kReceiving;
    case LinkPhase::Downloading: return texts::kDownloading;
    case LinkPhase::Disconnecting: return texts::kDisconnecting;
    case LinkPhase::Closed:
    case LinkPhase::Connecting:
    case LinkPhase::Idle: break;
    }
    return {};
}

} // namespace quorvel

#pragma once
// The command row as a function of the link's phase and the window's own
// state: every button's enabled state, caption, hint and lamp, the picker
// button and the status bar's texts. The window sets its widgets from this
// alone, so no path can leave a lamp that contradicts the phase.

#include "app/CommandButton.h"
#include "link/LinkListener.h"
#include "platform/TranslatableText.h"

#include <array>
#include <optional>

namespace quorvel {

struct CommandRowInput {
    LinkPhase phase = LinkPhase::Closed;
    // The command whose dialog or question is open: SAVE, LOAD or CLEAR
    // (lit meanwhile), or CONN (its port dialog; not clickable meanwhile).
    std::optional<Button> openCommand;
    bool markingOn = false;
    // PRINT, once a group with readings was shown (a measurement ended with
    // readings, a group loaded, a file picked), stays usable for the run.
    bool printUnlocked = false;
    // The picker button appears with the run's first finished download.
    bool filesDownloaded = false;
};

struct ButtonLook {
    bool enabled = false;
    bool lamp = false;
    TranslatableText caption{"", ""};
    TranslatableText hint{"", ""};
};

struct CommandRow {
    std::array<ButtonLook, kCommandButtons> buttons{};
    bool filesButtonVisible = false;

    const ButtonLook& operator[](Button b) const { return buttons[std::size_t(b)]; }
};

CommandRow commandRow(const CommandRowInput& in);

// Status panel 0: "No connect to instrument" until a link was made in this
// run, the port while connected, "not connected" after a link ended.
QString connectionText(LinkPhase phase, bool everConnected, const QString& portName);
// Status panel 1 while an exchange runs; empty when none does.
QString activityText(LinkPhase phase);

} // namespace quorvel

#pragma once
// The boxes the link's outcomes ask for, in the words the gauge's users know.

#include "LinkListener.h"
#include "platform/Messages.h"

#include <optional>

namespace quorvel {

struct LinkNotice {
    QString caption;
    QString text;
    MsgIcon icon = MsgIcon::Information;
};

// None for a failure the window alone shows (a given-up download).
std::optional<LinkNotice> failureNotice(const LinkFailure& failure);
// What did not arrive as the gauge holds it is said in the same box.
LinkNotice downloadFinishedNotice(const QStringList& notes);

} // namespace quorvel

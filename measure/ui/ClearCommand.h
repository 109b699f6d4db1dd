#pragma once
// CLEAR: asks, then empties the current group; its displays follow the group.

#include "measure/CurrentGroup.h"
#include <functional>

namespace quorvel {

class Messages;

// setLamp lights the CLEAR button while the question is open.
void clearCommand(CurrentGroup& group, Messages& messages, const std::function<void(bool)>& setLamp);

} // namespace quorvel

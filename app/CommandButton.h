#pragma once
// The eight lit buttons of the main window's command row, left to right.

#include <cstddef>

namespace quorvel {

enum class Button { Save, Load, Print, Limit, Clear, Connect, Start, File };

inline constexpr std::size_t kCommandButtons = 8;

} // namespace quorvel

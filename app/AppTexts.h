#pragma once
// The program's own name as its windows show it.

#include <QString>

#include "platform/TranslatableText.h"

namespace quorvel::texts {

// The application title; the caption and the banner start with it.
inline constexpr TranslatableText kApplicationTitle{"MainWindow", QT_TRANSLATE_NOOP("MainWindow", "Quorvel ")};
inline constexpr TranslatableText kWelcome{"MainWindow", QT_TRANSLATE_NOOP("MainWindow", "Welcome to use ")};

} // namespace quorvel::texts

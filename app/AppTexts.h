#pragma once
// The program's own name as its windows show it.

#include <QString>

#include "platform/TranslatableText.h"

namespace quorvel::texts {

// The application title; the caption and the banner start with it.
inline constexpr TranslatableText kApplicationTitle{"MainWindow", QT_TRANSLATE_NOOP("MainWindow", "Quorvel ")};
inline constexpr TranslatableText kWelcome{"MainWindow", QT_TRANSLATE_NOOP("MainWindow", "Welcome to use ")};

// Asked before readings from the gauge that were never saved would be lost;
// %1 is the number of readings.
inline constexpr TranslatableText kUnsavedReadingsCaption{"MainWindow", QT_TRANSLATE_NOOP("MainWindow", "Unsaved readings")};
inline constexpr TranslatableText kUnsavedReadingsQuestion{
    "MainWindow", QT_TRANSLATE_NOOP("MainWindow", "The current group holds %1 readings from the gauge that have not been saved.\r\n"
                                                  "Save them before going on?")};
// The same question while a live measurement still adds readings: the count
// is the one at the moment of asking, and Save stops the measurement first.
inline constexpr TranslatableText kUnsavedReadingsWhileMeasuring{
    "MainWindow", QT_TRANSLATE_NOOP("MainWindow", "A measurement is running: the current group holds %1 readings from the gauge "
                                                  "that have not been saved, and more are arriving.\r\n"
                                                  "Save stops the measurement first, then saves them all.")};

} // namespace quorvel::texts

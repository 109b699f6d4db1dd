#pragma once
// The program's own name as its windows show it.

#include <QString>

namespace quorvel::texts {

// The application title; the caption and the banner start with it.
inline const QString kApplicationTitle = QStringLiteral("Quorvel ");
inline const QString kWelcome = QStringLiteral("Welcome to use ");

// Asked before readings from the gauge that were never saved would be lost;
// %1 is the number of readings.
inline const QString kUnsavedReadingsCaption = QStringLiteral("Unsaved readings");
inline const QString kUnsavedReadingsQuestion =
    QStringLiteral("The current group holds %1 readings from the gauge that have not been saved.\r\n"
                   "Save them before going on?");

} // namespace quorvel::texts

#pragma once
// --screenshot-statistics FILE: the picture of the statistics window that the
// README shows, taken by the program itself on a made-up group of readings.

#include <QString>

namespace quorvel {

class MainWindow;

// Feeds the window a demonstration group as live readings, sets limits through
// the statistics window, grabs that window into file and quits.
void scheduleStatisticsScreenshot(MainWindow& window, const QString& file);

} // namespace quorvel

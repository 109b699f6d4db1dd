#pragma once
// The main window's keys: one for each command, which clicks its button
// when the button is enabled, and the arrow and page keys for the reading
// column.

#include "app/MainLayout.h"

#include <QKeySequence>

class QWidget;

namespace quorvel {

class WorkspaceDisplay;

QKeySequence commandKey(Button b);
QKeySequence filesPickerKey();
// Opens the statistics window (also in the bar chart's right-click menu).
QKeySequence statisticsKey();

// Puts the keys on window and names each in its button's hint.
void installMainShortcuts(QWidget* window, const MainWidgets& w, WorkspaceDisplay& display);

} // namespace quorvel

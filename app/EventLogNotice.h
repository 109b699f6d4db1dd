#pragma once
// Tells the user in the window's status text when the link log could not be
// written, rather than only on the terminal a menu start does not have.

namespace quorvel {

class SerialComPort;
class MainWindow;

// Shown after the port's closing has run its course, so the link's own
// status texts of the close do not wipe it at once.
void showEventLogFailures(SerialComPort& port, MainWindow& window);

} // namespace quorvel

#pragma once
// How the desktop knows the program: the window icon, and the menu entry
// (quorvel.desktop) its windows belong to, so they are grouped under the
// entry's icon and name.

namespace quorvel {

// Call once the QApplication exists.
void setDesktopIdentity();

} // namespace quorvel

#pragma once
// The user's data folder, where a start from the desktop menu works:
// $XDG_DATA_HOME/quorvel, by default ~/.local/share/quorvel. The records
// database and the link log then live there, whatever the menu's working
// directory was.

#include "records/DatabaseConfig.h"

#include <QString>

namespace quorvel {

// The folder, from XDG_DATA_HOME (when set and absolute) or HOME.
QString userDataFolder();

// Makes the folder when missing and changes the working directory to it;
// when the records database is the default file and not there yet, makes
// an empty one, so that SAVE works on the first day. An existing database
// is left as it is. False with a message when the folder or the database
// could not be made.
bool enterUserDataFolder(const DatabaseConfig& db, QString* message);

} // namespace quorvel

#pragma once
// The user's data folder, where a start from the desktop menu works:
// $XDG_DATA_HOME/quorvel, by default ~/.local/share/quorvel. The records
// database and the link log then live there, whatever the menu's working
// directory was.

#include "records/DatabaseConfig.h"

#include <QString>

namespace quorvel {

// The folder, from XDG_DATA_HOME (when set and absolute) or else HOME (when
// set and absolute). Empty when neither gives one, with the reason in why:
// a folder under "/" or under the working directory is one nobody would find.
QString userDataFolder(QString* why = nullptr);

// Makes the folder when missing (make) and changes the working directory to
// it. False with a message naming the folder and why it cannot be used; the
// working directory is then as it was.
bool enterDataFolderOnly(bool make, QString* message);

// Makes the folder when missing and changes the working directory to it;
// when the records database is the default file and not there yet, makes
// an empty one, so that SAVE works on the first day. An existing database
// is left as it is. False with a message when the folder or the database
// could not be made.
bool enterUserDataFolder(const DatabaseConfig& db, QString* message);

} // namespace quorvel

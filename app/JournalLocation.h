#pragma once
// Where the journal of unsaved readings lives: the user's state folder,
// $XDG_STATE_HOME/quorvel, by default ~/.local/state/quorvel (on Windows the
// local application data folder), whatever folder the program works in.
// Each copy of the program (one per instance name) has its own file.

#include <QString>

namespace quorvel {

// The folder; empty, with the reason in why, when no absolute one is known.
QString journalFolder(QString* why = nullptr);

// The file name in the folder for the copy with this instance name (empty:
// the usual copy).
QString journalFileName(const QString& instanceName);

// Makes the folder when missing and returns the file's path; empty, with
// the reason in why, when the folder cannot be made.
QString prepareJournalPath(const QString& instanceName, QString* why);

} // namespace quorvel

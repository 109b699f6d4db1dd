#pragma once
// What stands at the records file's path, told in plain words before SQLite
// sees it: nothing, a folder, a pipe or a device, an empty file, a file of
// another program, an SQLite file whose header is broken or that is cut short.
// SQLite itself would call most of these "not a database" or "busy", and
// would turn an empty file into a database of its own the moment it writes.

#include <QString>

namespace quorvel {

// Empty when the file can be handed to SQLite; else a message that says what
// the path holds and what to do.
QString sqliteFileProblem(const QString& path);

// The message for a records file that SQLite found damaged (detail: what it found).
QString damagedFileMessage(const QString& path, const QString& detail);

} // namespace quorvel

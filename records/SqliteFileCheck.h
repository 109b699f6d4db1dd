#pragma once
// What stands at the records file's path, found before SQLite sees it:
// nothing, a folder, a pipe or a device, an empty file, a file of another
// program, an SQLite file whose header is broken or that is cut short.
// SQLite itself would call most of these "not a database" or "busy", and
// would turn an empty file into a database of its own the moment it writes.

#include "records/StoreError.h"

#include <QString>
#include <optional>

namespace quorvel {

// None when the file can be handed to SQLite.
FileProblem sqliteFileProblem(const QString& path);

// SQLite's quick check reads the whole file, which grows with the records:
// a file that passed it is not checked again in this run of the program while
// it stays as it was then: the same file (device, inode), size, change times
// and write-ahead log.
struct FileStamp {
    qint64 device = 0;
    qint64 inode = 0;
    qint64 size = 0;
    qint64 modifiedNs = 0;
    qint64 changedNs = 0;
    qint64 walSize = 0;
    qint64 walModifiedNs = 0;
    bool operator==(const FileStamp&) const = default;
};
std::optional<FileStamp> fileStamp(const QString& path);

// Taken while the file is locked for us alone.
bool checkedEarlier(const QString& path);
// Notes the file as sound if it still is as `sound` says (what it was after
// the check, or after our own last write); else forgets it. A stamp taken
// within a tick of the file system's clock of the file's last change proves
// nothing and is not kept either.
void rememberChecked(const QString& path, const FileStamp& sound);
void forgetChecked(const QString& path);

} // namespace quorvel

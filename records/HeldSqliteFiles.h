#pragma once
// The SQLite files a connection of this process has open. SQLite locks a
// file with POSIX locks, which belong to the process: closing any other
// handle on the same file, even one only opened to read a header, drops them
// all, and another program could then write underneath an open store. So
// nothing here opens a file this process holds; stat() is always safe.

#include <QString>
#include <optional>
#include <utility>

namespace quorvel {

// While one lives, the file at path (as it is now: its device and inode)
// counts as held by this process.
class HeldSqliteFile {
public:
    explicit HeldSqliteFile(const QString& path);
    ~HeldSqliteFile();
    HeldSqliteFile(const HeldSqliteFile&) = delete;
    HeldSqliteFile& operator=(const HeldSqliteFile&) = delete;

private:
    std::optional<std::pair<qint64, qint64>> m_key;
};

// True when a connection of this process has the file at path open; then no
// handle of our own may be opened on it.
bool heldByThisProcess(const QString& path);

} // namespace quorvel

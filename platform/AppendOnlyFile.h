#pragma once
// A file that is only ever appended to, written straight through to the
// system (no buffer in the process), so that what append() accepted survives
// the process being killed. A failed append leaves the file as it was before
// it: a half-written piece would spoil everything appended after it.

#include <QByteArray>
#include <QString>

namespace quorvel {

class AppendOnlyFile {
public:
    AppendOnlyFile() = default;
    ~AppendOnlyFile() { close(); }
    AppendOnlyFile(const AppendOnlyFile&) = delete;
    AppendOnlyFile& operator=(const AppendOnlyFile&) = delete;

    // Opens path for appending, making it when missing; the folder must exist.
    bool open(const QString& path, QString* error);
    // Writes bytes to a new file beside path, flushes it to the disk and puts
    // it in path's place in one step, then appends to it from now on. An
    // earlier file of that name stays whole until the new one replaces it.
    bool replace(const QString& path, const QByteArray& bytes, QString* error);
    bool append(const QByteArray& bytes, QString* error);
    void close();
    // Closes and deletes the file.
    void remove();

    bool isOpen() const { return m_fd >= 0; }
    const QString& path() const { return m_path; }
    // The descriptor, for FileSyncer; -1 when closed.
    int descriptor() const { return m_fd; }
    qint64 size() const { return m_size; }

private:
    int m_fd = -1;
    QString m_path;
    qint64 m_size = 0;
};

// The system's words for errno, e.g. "No space left on device".
QString systemError(int errorNumber);

// Writes the file's data to the disk and waits until it is there; true when
// it is. descriptor as AppendOnlyFile::descriptor gives it.
bool syncToDisk(int descriptor);

// The folder holding path, opened for syncToDisk (a file made, renamed or
// deleted in it); -1 where folders cannot be flushed (Windows) or on failure.
// The caller closes it with closeDescriptor.
int openFolderOf(const QString& path);
void closeDescriptor(int descriptor);

} // namespace quorvel

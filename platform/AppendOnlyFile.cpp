#include "platform/AppendOnlyFile.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <fcntl.h>

#ifdef Q_OS_WIN
#include <io.h>
#include <share.h>
#include <sys/stat.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace quorvel {

namespace {

#ifdef Q_OS_WIN
int openForAppend(const QString& path, bool truncate)
{
    int fd = -1;
    const int flags = _O_WRONLY | _O_CREAT | _O_APPEND | _O_BINARY | (truncate ? _O_TRUNC : 0);
    _wsopen_s(&fd, reinterpret_cast<const wchar_t*>(path.utf16()), flags, _SH_DENYNO, _S_IREAD | _S_IWRITE);
    return fd;
}
qint64 writeSome(int fd, const char* data, qint64 n) { return _write(fd, data, unsigned(n)); }
bool truncateTo(int fd, qint64 size) { return _chsize_s(fd, size) == 0; }
qint64 endOf(int fd) { return _lseeki64(fd, 0, SEEK_END); }
#else
int openForAppend(const QString& path, bool truncate)
{
    const int flags = O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | (truncate ? O_TRUNC : 0);
    int fd;
    do
        fd = ::open(QFile::encodeName(path).constData(), flags, 0600);
    while (fd < 0 && errno == EINTR);
    return fd;
}
qint64 writeSome(int fd, const char* data, qint64 n) { return ::write(fd, data, size_t(n)); }
bool truncateTo(int fd, qint64 size) { return ::ftruncate(fd, off_t(size)) == 0; }
qint64 endOf(int fd) { return ::lseek(fd, 0, SEEK_END); }
#endif

// All of bytes, or false with errno set.
bool writeAll(int fd, const QByteArray& bytes)
{
    const char* p = bytes.constData();
    qint64 left = bytes.size();
    while (left > 0) {
        const qint64 n = writeSome(fd, p, left);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = ENOSPC;
            return false;
        }
        p += n;
        left -= n;
    }
    return true;
}

} // namespace

QString systemError(int errorNumber)
{
    return QString::fromLocal8Bit(std::strerror(errorNumber));
}

bool syncToDisk(int descriptor)
{
#ifdef Q_OS_WIN
    return _commit(descriptor) == 0;
#elif defined(Q_OS_MACOS)
    return ::fsync(descriptor) == 0;
#else
    int rc;
    do
        rc = ::fdatasync(descriptor);
    while (rc < 0 && errno == EINTR);
    return rc == 0;
#endif
}

int openFolderOf(const QString& path)
{
#ifdef Q_OS_WIN
    Q_UNUSED(path);
    return -1;
#else
    const QString folder = QFileInfo(path).absolutePath();
    return ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
#endif
}

void closeDescriptor(int descriptor)
{
    if (descriptor < 0)
        return;
#ifdef Q_OS_WIN
    _close(descriptor);
#else
    ::close(descriptor);
#endif
}

bool AppendOnlyFile::open(const QString& path, QString* error)
{
    close();
    const int fd = openForAppend(path, false);
    if (fd < 0) {
        *error = systemError(errno);
        return false;
    }
    m_fd = fd;
    m_path = path;
    m_size = endOf(fd);
    return true;
}

bool AppendOnlyFile::replace(const QString& path, const QByteArray& bytes, QString* error)
{
    close();
    const QString fresh = path + QStringLiteral(".new");
    const int fd = openForAppend(fresh, true);
    if (fd < 0) {
        *error = systemError(errno);
        return false;
    }
    // On the disk before it takes the old file's place, so that a power cut
    // leaves one of the two whole, never an empty name.
    if (!writeAll(fd, bytes) || !syncToDisk(fd)) {
        *error = systemError(errno);
        closeDescriptor(fd);
        QFile::remove(fresh);
        return false;
    }
#ifdef Q_OS_WIN
    // Windows renames no open file over another: close, rename, reopen.
    closeDescriptor(fd);
    if (!MoveFileExW(reinterpret_cast<const wchar_t*>(fresh.utf16()), reinterpret_cast<const wchar_t*>(path.utf16()),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        *error = QStringLiteral("cannot rename %1").arg(fresh);
        QFile::remove(fresh);
        return false;
    }
    return open(path, error);
#else
    if (::rename(QFile::encodeName(fresh).constData(), QFile::encodeName(path).constData()) != 0) {
        *error = systemError(errno);
        closeDescriptor(fd);
        QFile::remove(fresh);
        return false;
    }
    if (const int folder = openFolderOf(path); folder >= 0) {
        syncToDisk(folder);   // the new name, for after a power cut
        closeDescriptor(folder);
    }
    m_fd = fd;
    m_path = path;
    m_size = bytes.size();
    return true;
#endif
}

bool AppendOnlyFile::append(const QByteArray& bytes, QString* error)
{
    if (m_fd < 0) {
        *error = QStringLiteral("the file is not open");
        return false;
    }
    if (writeAll(m_fd, bytes)) {
        m_size += bytes.size();
        return true;
    }
    const int why = errno;
    // Whatever part did reach the file goes again, so the next append starts
    // where this one should have.
    truncateTo(m_fd, m_size);
    *error = systemError(why);
    return false;
}

void AppendOnlyFile::close()
{
    if (m_fd >= 0)
        closeDescriptor(m_fd);
    m_fd = -1;
    m_size = 0;
}

void AppendOnlyFile::remove()
{
    close();
    if (!m_path.isEmpty())
        QFile::remove(m_path);
}

} // namespace quorvel

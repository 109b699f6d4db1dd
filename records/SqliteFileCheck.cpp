#include "records/SqliteFileCheck.h"

#include "platform/LogCategories.h"
#include "records/HeldSqliteFiles.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QtEndian>
#include <algorithm>
#include <optional>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace quorvel {

namespace {

// Folders, pipes, devices and sockets; None when path is a regular file.
FileProblem::Kind kindOfNonFile(const QString& path)
{
    const QFileInfo info(path);
    if (info.isDir())
        return FileProblem::Kind::Folder;
#ifdef Q_OS_UNIX
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) == 0) {
        if (S_ISFIFO(st.st_mode))
            return FileProblem::Kind::NamedPipe;
        if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode))
            return FileProblem::Kind::Device;
        if (S_ISSOCK(st.st_mode))
            return FileProblem::Kind::Socket;
    }
#endif
    return info.isFile() ? FileProblem::Kind::None : FileProblem::Kind::NotRegular;
}

FileProblem problem(FileProblem::Kind kind, const QString& detail = QString())
{
    FileProblem p;
    p.kind = kind;
    p.detail = detail;
    return p;
}

quint32 bigEndian32(const QByteArray& head, int at)
{
    return qFromBigEndian<quint32>(head.constData() + at);
}

// The page size field: 1 stands for 65536, which does not fit its two bytes.
qint64 pageSizeOf(const QByteArray& head)
{
    const int sizeField = (quint8(head.at(16)) << 8) | quint8(head.at(17));
    return sizeField == 1 ? 65536 : sizeField;
}

// The parts of SQLite's 100-byte header that must hold for any database file.
FileProblem::Kind headerProblem(const QByteArray& head)
{
    if (head.size() < 100)
        return FileProblem::Kind::HeaderTooShort;
    const qint64 pageSize = pageSizeOf(head);
    const bool powerOfTwo = pageSize >= 512 && pageSize <= 65536 && (pageSize & (pageSize - 1)) == 0;
    if (!powerOfTwo || quint8(head.at(21)) != 64 || quint8(head.at(22)) != 32 || quint8(head.at(23)) != 32)
        return FileProblem::Kind::HeaderInvalid;
    return FileProblem::Kind::None;
}

// Shorter than one page, or than the page count in the header, which is
// trustworthy when the two change counters agree.
bool isCutShort(const QByteArray& head, qint64 fileSize, qint64* expected)
{
    const qint64 pageSize = pageSizeOf(head);
    const quint32 pages = bigEndian32(head, 28);
    *expected = std::max(qint64(pages) * pageSize, pageSize);
    if (fileSize < pageSize)
        return true;
    return pages != 0 && bigEndian32(head, 24) == bigEndian32(head, 92) && fileSize < *expected;
}

} // namespace

std::optional<FileStamp> fileStamp(const QString& path)
{
    FileStamp s;
#ifdef Q_OS_UNIX
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    s.device = qint64(st.st_dev);
    s.inode = qint64(st.st_ino);
    s.size = qint64(st.st_size);
    s.modifiedNs = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    s.changedNs = qint64(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
#else
    const QFileInfo info(path);
    if (!info.isFile())
        return std::nullopt;
    s.size = info.size();
    s.modifiedNs = info.lastModified().toMSecsSinceEpoch() * 1000000;
#endif
    // Only the file system's word, never a read: opening and closing the
    // file here would drop the locks SQLite holds on it in this process.
    const QFileInfo wal(path + QLatin1String("-wal"));
    if (wal.exists()) {
        s.walSize = wal.size();
        s.walModifiedNs = wal.lastModified().toMSecsSinceEpoch() * 1000000;
    }
    return s;
}

namespace {

// A change made within the same tick of the file system's clock as the
// stamp leaves the times as they were; such a stamp proves nothing. Whole
// seconds mean a file system that keeps no finer times.
bool isRacy(const FileStamp& s, qint64 nowNs)
{
    const qint64 margin = s.modifiedNs % 1000000000 == 0 ? qint64(2000000000) : qint64(50000000);
    return nowNs - std::max(s.modifiedNs, s.changedNs) < margin;
}

struct CheckedFiles {
    QMutex mutex;
    QHash<QString, FileStamp> stamps;
};

CheckedFiles& checkedFiles()
{
    static CheckedFiles files;
    return files;
}

QString keyOf(const QString& path)
{
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical.isEmpty() ? QFileInfo(path).absoluteFilePath() : canonical;
}

} // namespace

bool checkedEarlier(const QString& path)
{
    const auto now = fileStamp(path);
    if (!now)
        return false;
    CheckedFiles& files = checkedFiles();
    QMutexLocker lock(&files.mutex);
    const auto it = files.stamps.constFind(keyOf(path));
    return it != files.stamps.constEnd() && *it == *now;
}

void rememberChecked(const QString& path, const FileStamp& sound)
{
    const auto now = fileStamp(path);
    CheckedFiles& files = checkedFiles();
    QMutexLocker lock(&files.mutex);
    if (now && *now == sound && !isRacy(*now, QDateTime::currentMSecsSinceEpoch() * 1000000))
        files.stamps.insert(keyOf(path), *now);
    else
        files.stamps.remove(keyOf(path));
}

void forgetChecked(const QString& path)
{
    CheckedFiles& files = checkedFiles();
    QMutexLocker lock(&files.mutex);
    files.stamps.remove(keyOf(path));
}

FileProblem sqliteFileProblem(const QString& path)
{
    using Kind = FileProblem::Kind;
    const QFileInfo info(path);
    if (!info.exists())
        return info.isSymLink() ? problem(Kind::DanglingLink, info.symLinkTarget()) : problem(Kind::Missing);
    // Checked before any read: opening a pipe to read would wait for a writer.
    if (const Kind kind = kindOfNonFile(path); kind != Kind::None)
        return problem(kind);
    // A save cut off (power loss, a killed program) leaves a journal that
    // SQLite rolls back on opening; until then the file itself may look cut
    // short or half written. The quick check after opening judges it.
    for (const char* journal : {"-journal", "-wal"}) {
        if (QFileInfo(path + QLatin1String(journal)).size() > 0)
            return {};
    }
    // Another connection of ours has it open, so it is an SQLite file, and
    // reading its header here would drop that connection's locks. SQLite
    // itself tells the new connection that the file is in use.
    if (heldByThisProcess(path)) {
        qCDebug(lcRecords) << "header not read: held open by this process:" << path;
        return {};
    }
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return problem(Kind::Unreadable, f.errorString());
    const QByteArray head = f.read(100);
    if (head.isEmpty())
        return problem(Kind::Empty);
    if (!head.startsWith(QByteArray("SQLite format 3\0", 16))) {
        const QByteArray mark = head.mid(4, 15);
        return problem(mark == "Standard Jet DB" || mark == "Standard ACE DB" ? Kind::AccessFile : Kind::NotADatabase);
    }
    if (const Kind kind = headerProblem(head); kind != Kind::None)
        return problem(kind);
    qint64 expected = 0;
    if (isCutShort(head, f.size(), &expected)) {
        FileProblem cut = problem(Kind::CutShort);
        cut.size = f.size();
        cut.expected = expected;
        return cut;
    }
    return {};
}

} // namespace quorvel

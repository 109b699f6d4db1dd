#include "records/HeldSqliteFiles.h"

#include "platform/LogCategories.h"

#include <QFile>
#include <QHash>
#include <QMutex>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#else
#include <QFileInfo>
#endif

namespace quorvel {

namespace {

using FileKey = std::pair<qint64, qint64>;   // device, inode

std::optional<FileKey> keyOf(const QString& path)
{
    if (path.isEmpty())
        return std::nullopt;
#ifdef Q_OS_UNIX
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return std::nullopt;
    return FileKey(qint64(st.st_dev), qint64(st.st_ino));
#else
    // Locks elsewhere belong to a handle, not the process; the name is enough.
    const QString canonical = QFileInfo(path).canonicalFilePath();
    if (canonical.isEmpty())
        return std::nullopt;
    return FileKey(0, qint64(qHash(canonical)));
#endif
}

struct HeldFiles {
    QMutex mutex;
    QHash<FileKey, int> count;
};

HeldFiles& heldFiles()
{
    static HeldFiles files;
    return files;
}

} // namespace

HeldSqliteFile::HeldSqliteFile(const QString& path) : m_key(keyOf(path))
{
    if (!m_key)
        return;
    HeldFiles& files = heldFiles();
    QMutexLocker lock(&files.mutex);
    const int count = ++files.count[*m_key];
    qCDebug(lcRecords) << "held open by this process:" << path << "connections:" << count;
}

HeldSqliteFile::~HeldSqliteFile()
{
    if (!m_key)
        return;
    HeldFiles& files = heldFiles();
    QMutexLocker lock(&files.mutex);
    const auto it = files.count.find(*m_key);
    if (it != files.count.end() && --*it <= 0)
        files.count.erase(it);
}

bool heldByThisProcess(const QString& path)
{
    const auto key = keyOf(path);
    if (!key)
        return false;
    HeldFiles& files = heldFiles();
    QMutexLocker lock(&files.mutex);
    return files.count.contains(*key);
}

} // namespace quorvel

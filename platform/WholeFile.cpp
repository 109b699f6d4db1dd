/*
 * Special files are written in place through QFile; everything else goes through QSaveFile, which
 * writes beside the target and replaces it on commit. Both paths use writeAll, so a short write is
 * retried, and the failing call's errorString becomes the reason.
 */
#include "platform/WholeFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace quorvel {

namespace {

// A short write sets no error; only the next call fails and carries the
// system's reason, so go on until everything is written or a call fails.
bool writeAll(QFileDevice& file, const QByteArray& bytes)
{
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 n = file.write(bytes.constData() + done, bytes.size() - done);
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

bool writeInto(const QString& fileName, const QByteArray& bytes, QString* error)
{
    QFile file(fileName);
    // With Unbuffered, QFile keeps no buffer of its own, so each write goes straight to the system
    // and a failure shows up in writeAll's loop.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || !writeAll(file, bytes)) {
        *error = file.errorString();
        return false;
    }
    return true;
}

bool writeBeside(const QString& fileName, const QByteArray& bytes, QString* error)
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        *error = file.errorString();
        return false;
    }
    if (!writeAll(file, bytes)) {
        *error = file.errorString();
        // cancelWriting discards the unfinished copy, so an existing file keeps its old contents.
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}

} // namespace

bool isSpecialFile(const QString& fileName)
{
    const QFileInfo info(fileName);
    // A name that does not exist is not special, so a new file goes through writeBeside.
    return info.exists() && !info.isFile() && !info.isDir();
}

bool writeWholeFile(const QString& fileName, const QByteArray& bytes, QString* error)
{
    return isSpecialFile(fileName) ? writeInto(fileName, bytes, error) : writeBeside(fileName, bytes, error);
}

} // namespace quorvel

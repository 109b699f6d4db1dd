#pragma once
// A file's bytes, for tests that check what was written or that a file was
// left as it was.

#include <QByteArray>
#include <QFile>
#include <QString>

namespace quorvel::test {

// "<missing>" for a file that cannot be read, so that a missing file never
// passes for an empty one.
inline QByteArray fileContents(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

} // namespace quorvel::test

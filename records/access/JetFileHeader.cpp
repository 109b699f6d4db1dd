#include "records/access/JetFileHeader.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace quorvel {

namespace {

constexpr int kSignatureAt = 4;
constexpr int kVersionAt = 0x14;
constexpr int kCatalogPage = 2;   // the table of tables
constexpr qint64 kFewestPages = 3;

bool signatureIn(const QByteArray& head)
{
    const QByteArray mark = head.mid(kSignatureAt, 16);
    return head.startsWith(QByteArray("\x00\x01\x00\x00", 4))
           && (mark == QByteArray("Standard Jet DB\0", 16) || mark == QByteArray("Standard ACE DB\0", 16));
}

} // namespace

bool hasJetSignature(const QString& path)
{
    QFile f(path);
    if (!QFileInfo(path).isFile() || !f.open(QIODevice::ReadOnly))
        return false;
    return signatureIn(f.read(kSignatureAt + 16));
}

QString jetFileProblem(const QString& path, JetVersion* version)
{
    const QFileInfo info(path);
    if (!info.exists())
        return QCoreApplication::translate("AccessImport", "The file \"%1\" does not exist.").arg(path);
    if (!info.isFile())
        return QCoreApplication::translate("AccessImport", "\"%1\" is not a file.").arg(path);
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QCoreApplication::translate("AccessImport", "The file \"%1\" cannot be read: %2").arg(path, f.errorString());
    const QByteArray head = f.read(kVersionAt + 1);
    if (!signatureIn(head))
        return QCoreApplication::translate("AccessImport", "The file \"%1\" is not an Access (Jet) database.").arg(path);
    const quint8 versionByte = quint8(head.at(kVersionAt));
    // 0 is Jet 3 with pages of 2048 bytes; 1 is Jet 4, and the later ACE
    // versions keep its page layout of 4096 bytes.
    if (versionByte > 5)
        return QCoreApplication::translate("AccessImport", "The file \"%1\" is an Access database of a version this program does not know (%2).")
            .arg(path).arg(versionByte);
    const qint64 pageSize = versionByte == 0 ? 2048 : 4096;
    const qint64 size = f.size();
    if (size % pageSize != 0 || size < kFewestPages * pageSize)
        return QCoreApplication::translate("AccessImport", "The Access database \"%1\" is damaged: it holds %2 bytes, which is not a whole number of its "
                  "pages of %3 bytes (at least %4 of them). It may have been cut short while it was copied.")
            .arg(path).arg(size).arg(pageSize).arg(kFewestPages);
    if (!f.seek(kCatalogPage * pageSize))
        return QCoreApplication::translate("AccessImport", "The file \"%1\" cannot be read: %2").arg(path, f.errorString());
    const QByteArray catalog = f.read(2);
    // A table definition page starts with its kind (2) and a 1.
    if (catalog.size() != 2 || catalog.at(0) != 0x02 || catalog.at(1) != 0x01)
        return QCoreApplication::translate("AccessImport", "The Access database \"%1\" is damaged: its list of tables is not where it belongs.").arg(path);
    if (version)
        *version = versionByte == 0 ? JetVersion::Jet3 : JetVersion::Jet4;
    return QString();
}

} // namespace quorvel

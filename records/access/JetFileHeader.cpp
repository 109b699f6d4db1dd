#include "records/access/JetFileHeader.h"

#include "platform/LogCategories.h"
#include "records/HeldSqliteFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

namespace quorvel {

namespace {

constexpr int kSignatureAt = 4;
constexpr int kVersionAt = 0x14;
constexpr int kCatalogPage = 2;   // the table of tables
constexpr qint64 kFewestPages = 3;

// Where the two formats keep what the checks below look at.
struct Layout {
    qint64 pageSize;
    qint64 pages;
    int rowCountAt;      // on a data page: the row count, then the row offsets
    int usageMapAt;      // on a table definition page: the page and row of the map of its pages
    int freeMapAt;       //   and of the map of its pages with free space
};

Layout layoutOf(bool jet3, qint64 fileSize)
{
    return jet3 ? Layout{2048, fileSize / 2048, 8, 35, 39} : Layout{4096, fileSize / 4096, 12, 55, 59};
}

quint32 le32(const QByteArray& page, int at)
{
    return qFromLittleEndian<quint32>(page.constData() + at);
}

quint16 le16(const QByteArray& page, int at)
{
    return qFromLittleEndian<quint16>(page.constData() + at);
}

QByteArray readPage(QFile& f, const Layout& l, quint32 number)
{
    if (number >= l.pages || !f.seek(qint64(number) * l.pageSize))
        return {};
    const QByteArray page = f.read(l.pageSize);
    return page.size() == l.pageSize ? page : QByteArray();
}

// A map of a table's pages is a row on a data page: of kind 0 (a bitmap
// after a first page number) or 1 (the numbers of pages holding bitmaps).
bool pageMapIntact(QFile& f, const Layout& l, quint32 pageAndRow)
{
    const QByteArray page = readPage(f, l, pageAndRow >> 8);
    const int row = int(pageAndRow & 0xff);
    if (page.isEmpty() || page.at(0) != 0x01 || row >= le16(page, l.rowCountAt))
        return false;
    const int offsetsAt = l.rowCountAt + 2;
    if (offsetsAt + 2 * (row + 1) > l.pageSize)
        return false;
    const int start = le16(page, offsetsAt + 2 * row) & 0x1fff;
    const int end = row == 0 ? int(l.pageSize) : le16(page, offsetsAt + 2 * (row - 1)) & 0x1fff;
    if (start >= end || end > l.pageSize || end - start < 5)
        return false;
    const char kind = page.at(start);
    if (kind == 0)
        return true;
    if (kind != 1)
        return false;
    for (int at = start + 1; at + 4 <= end; at += 4) {
        if (le32(page, at) >= l.pages)
            return false;
    }
    return true;
}

JetFileProblem problem(JetFileProblem::Kind kind, const QString& path)
{
    JetFileProblem p;
    p.kind = kind;
    p.path = path;
    if (kind != JetFileProblem::Kind::None)
        qCDebug(lcRecords) << "Access file refused:" << path << "problem" << int(kind);
    return p;
}

JetFileProblem tableProblem(QFile& f, const Layout& l, quint32 definitionPage, const QString& path)
{
    using Kind = JetFileProblem::Kind;
    const QByteArray page = readPage(f, l, definitionPage);
    // A table definition page starts with its kind (2) and a 1.
    if (page.isEmpty() || page.at(0) != 0x02 || page.at(1) != 0x01)
        return problem(Kind::DefinitionMisplaced, path);
    if (!pageMapIntact(f, l, le32(page, l.usageMapAt)) || !pageMapIntact(f, l, le32(page, l.freeMapAt)))
        return problem(Kind::PageMapBroken, path);
    return {};
}

bool signatureIn(const QByteArray& head)
{
    const QByteArray mark = head.mid(kSignatureAt, 16);
    return head.startsWith(QByteArray("\x00\x01\x00\x00", 4))
           && (mark == QByteArray("Standard Jet DB\0", 16) || mark == QByteArray("Standard ACE DB\0", 16));
}

} // namespace

bool hasJetSignature(const QString& path)
{
    // A file one of our connections holds is SQLite's, and opening it here
    // would drop that connection's locks.
    if (heldByThisProcess(path)) {
        qCDebug(lcRecords) << "no Access signature looked for: held open by this process:" << path;
        return false;
    }
    QFile f(path);
    if (!QFileInfo(path).isFile() || !f.open(QIODevice::ReadOnly))
        return false;
    return signatureIn(f.read(kSignatureAt + 16));
}

JetFileProblem checkJetFile(const QString& path, JetVersion* version)
{
    using Kind = JetFileProblem::Kind;
    const QFileInfo info(path);
    if (!info.exists())
        return problem(Kind::Missing, path);
    if (!info.isFile())
        return problem(Kind::NotAFile, path);
    // Held by one of our connections, it is SQLite's; opening it here would
    // drop that connection's locks.
    if (heldByThisProcess(path))
        return problem(Kind::NotJet, path);
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        JetFileProblem p = problem(Kind::Unreadable, path);
        p.systemText = f.errorString();
        return p;
    }
    const QByteArray head = f.read(kVersionAt + 1);
    if (!signatureIn(head))
        return problem(Kind::NotJet, path);
    const quint8 versionByte = quint8(head.at(kVersionAt));
    // 0 is Jet 3 with pages of 2048 bytes; 1 is Jet 4, and the later ACE
    // versions keep its page layout of 4096 bytes.
    if (versionByte > 5) {
        JetFileProblem p = problem(Kind::UnknownVersion, path);
        p.version = versionByte;
        return p;
    }
    const qint64 pageSize = versionByte == 0 ? 2048 : 4096;
    const qint64 size = f.size();
    if (size % pageSize != 0 || size < kFewestPages * pageSize) {
        JetFileProblem p = problem(Kind::NotWholePages, path);
        p.size = size;
        p.pageSize = pageSize;
        p.fewestPages = kFewestPages;
        return p;
    }
    if (JetFileProblem p = tableProblem(f, layoutOf(versionByte == 0, size), kCatalogPage, path); p.found())
        return p;
    if (version)
        *version = versionByte == 0 ? JetVersion::Jet3 : JetVersion::Jet4;
    return {};
}

JetFileProblem checkJetTable(const QString& path, quint32 definitionPage)
{
    using Kind = JetFileProblem::Kind;
    if (heldByThisProcess(path))
        return problem(Kind::NotJet, path);
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        JetFileProblem p = problem(Kind::Unreadable, path);
        p.systemText = f.errorString();
        return p;
    }
    const QByteArray head = f.read(kVersionAt + 1);
    if (head.size() <= kVersionAt)
        return problem(Kind::NotJet, path);
    return tableProblem(f, layoutOf(head.at(kVersionAt) == 0, f.size()), definitionPage, path);
}

} // namespace quorvel

#include "JetFileWriter.h"

#include <QDate>
#include <QDateTime>
#include <QFile>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <limits>

// A Jet 4 file is a row of 4096-byte pages. What we write:
//   page 0        the file header
//   page 1        a data page that holds the usage maps (which pages a table owns)
//   page 2        the table definition of the catalog (readers look for it there)
//   page 3..      one table definition page per user table
//   then          the data pages of the catalog, then of each user table in turn
//   then          bitmap pages, for tables too big for a map kept inside a row
// There are no indexes: readers scan the pages a table's usage map names.

namespace quorvel::test {
namespace {

constexpr int kPageSize = 4096;
constexpr int kDataHeaderSize = 14;           // type, flag, free space, owner, unknown, row count
constexpr int kMaxRowsPerPage = 255;          // a row reference keeps the row number in one byte
constexpr int kInlineMapSize = 64;            // usage maps held in a row are 64 bytes long
constexpr int kInlineMapPages = (kInlineMapSize - 5) * 8;   // after the type byte and start page
constexpr int kBitmapPagePages = (kPageSize - 4) * 8;       // pages one bitmap page covers
constexpr uint32_t kSystemObjectFlags = 0x80000002;
constexpr int kCatalogPage = 2;
constexpr int kMapPage = 1;

// Column type codes as stored in a table definition.
enum : uint8_t {
    TypeByte = 0x02, TypeInt = 0x03, TypeLong = 0x04, TypeSingle = 0x06,
    TypeDouble = 0x07, TypeDateTime = 0x08, TypeText = 0x0A, TypeOle = 0x0B,
};

class Page {
public:
    Page() { bytes.fill(0); }
    void put8(int at, uint8_t v) { bytes[at] = v; }
    void put16(int at, uint16_t v) { bytes[at] = v & 0xff; bytes[at + 1] = v >> 8; }
    void put32(int at, uint32_t v)
    {
        for (int i = 0; i < 4; ++i)
            bytes[at + i] = (v >> (8 * i)) & 0xff;
    }
    void putBytes(int at, const std::vector<uint8_t>& v) { std::memcpy(&bytes[at], v.data(), v.size()); }
    const char* data() const { return reinterpret_cast<const char*>(bytes.data()); }
    uint8_t* raw() { return bytes.data(); }

private:
    std::array<uint8_t, kPageSize> bytes;
};

// Little-endian appends to a growing byte buffer.
struct Bytes {
    std::vector<uint8_t> v;
    void add8(uint8_t x) { v.push_back(x); }
    void add16(uint16_t x) { add8(x & 0xff); add8(x >> 8); }
    void add32(uint32_t x) { add16(x & 0xffff); add16(x >> 16); }
    void add64(uint64_t x) { add32(uint32_t(x)); add32(uint32_t(x >> 32)); }
    void addDouble(double d) { uint64_t u; std::memcpy(&u, &d, 8); add64(u); }
    void addFloat(float f) { uint32_t u; std::memcpy(&u, &f, 4); add32(u); }
    void addUcs2(const QString& s) { for (QChar c : s) add16(c.unicode()); }
    void set16(size_t at, uint16_t x) { v[at] = x & 0xff; v[at + 1] = x >> 8; }
    int size() const { return int(v.size()); }
};

struct ColumnSpec {
    QString name;
    uint8_t type;
    int size = 0;         // bytes; for text the most a value may take
    bool fixed = true;
    int fixedOffset = 0;  // from the end of the column count at the row start
    int varIndex = 0;     // place in the variable-length offset table
};

struct TableSpec {
    QString name;
    bool system = false;
    std::vector<ColumnSpec> columns;
    std::vector<std::vector<QVariant>> values;
    int varCount = 0;
    int tdefPage = 0;
    std::vector<std::vector<std::vector<uint8_t>>> pages;   // encoded rows per data page
    std::vector<int> dataPages;                            // page numbers, one per entry of pages
    std::vector<int> bitmapPages;                          // only for reference-style maps
    int usedMapRow = 0;
    int freeMapRow = 0;
};

bool fail(QString* error, const QString& message)
{
    if (error)
        *error = message;
    return false;
}

uint8_t typeCode(JetType t)
{
    switch (t) {
    case JetType::Byte: return TypeByte;
    case JetType::Long: return TypeLong;
    case JetType::Single: return TypeSingle;
    case JetType::Double: return TypeDouble;
    case JetType::DateTime: return TypeDateTime;
    case JetType::Text: return TypeText;
    }
    return TypeLong;
}

int fixedSize(uint8_t type)
{
    switch (type) {
    case TypeByte: return 1;
    case TypeInt: return 2;
    case TypeLong: case TypeSingle: return 4;
    case TypeDouble: case TypeDateTime: return 8;
    default: return 0;
    }
}

// Fills in where each column sits in a row: fixed-size columns first, in
// column order, then the variable-length ones.
void layOut(TableSpec& t)
{
    int offset = 0;
    int var = 0;
    for (ColumnSpec& c : t.columns) {
        c.fixed = fixedSize(c.type) > 0;
        if (c.fixed) {
            c.size = fixedSize(c.type);
            c.fixedOffset = offset;
            offset += c.size;
        } else {
            c.varIndex = var++;
        }
    }
    t.varCount = var;
}

// Text is UCS-2, usually "compressed": after a 0xFF 0xFE mark, characters
// below 0x100 take one byte; a 0x00 byte switches between that and plain
// two-byte characters. Since 0x00 is the switch, a string holding a character
// whose low byte is 0 (like U+4E00) stays uncompressed, and so does one the
// scheme would not make shorter.
std::vector<uint8_t> encodeText(const QString& s)
{
    const auto narrow = [](QChar c) { return c.unicode() > 0 && c.unicode() < 0x100; };
    Bytes plain;
    plain.addUcs2(s);
    for (QChar c : s) {
        if ((c.unicode() & 0xff) == 0)
            return plain.v;
    }
    Bytes packed;
    packed.add8(0xff);
    packed.add8(0xfe);
    bool compressed = true;
    for (int i = 0; i < s.size();) {
        int run = i;
        while (run < s.size() && narrow(s[run]) == narrow(s[i]))
            ++run;
        // A short narrow run between wide ones is not worth two switches.
        const bool wantCompressed = narrow(s[i]) && (run - i > 2 || i == 0 || run == s.size());
        if (wantCompressed != compressed) {
            packed.add8(0x00);
            compressed = wantCompressed;
        }
        for (; i < run; ++i) {
            if (compressed)
                packed.add8(uint8_t(s[i].unicode()));
            else
                packed.add16(s[i].unicode());
        }
    }
    return packed.size() < plain.size() ? packed.v : plain.v;
}

// Dates are a double: whole days since 1899-12-30 plus the fraction of the
// day, on the local clock (no time zone is stored).
double jetDate(const QDateTime& dt)
{
    const qint64 days = QDate(1899, 12, 30).daysTo(dt.date());
    return double(days) + dt.time().msecsSinceStartOfDay() / 86400000.0;
}

bool encodeFixed(const ColumnSpec& c, const QVariant& v, Bytes& out, QString* error)
{
    bool ok = true;
    switch (c.type) {
    case TypeByte: {
        const int x = v.toInt(&ok);
        if (!ok || x < 0 || x > 255)
            return fail(error, QStringLiteral("%1: %2 is no byte").arg(c.name, v.toString()));
        out.add8(uint8_t(x));
        return true;
    }
    case TypeInt: {
        const int x = v.toInt(&ok);
        if (!ok || x < std::numeric_limits<int16_t>::min() || x > std::numeric_limits<int16_t>::max())
            return fail(error, QStringLiteral("%1: %2 is no 16-bit integer").arg(c.name, v.toString()));
        out.add16(uint16_t(int16_t(x)));
        return true;
    }
    case TypeLong: {
        const qlonglong x = v.toLongLong(&ok);
        if (!ok || x < std::numeric_limits<int32_t>::min() || x > std::numeric_limits<int32_t>::max())
            return fail(error, QStringLiteral("%1: %2 is no 32-bit integer").arg(c.name, v.toString()));
        out.add32(uint32_t(int32_t(x)));
        return true;
    }
    case TypeSingle:
    case TypeDouble: {
        const double x = v.toDouble(&ok);
        if (!ok)
            return fail(error, QStringLiteral("%1: %2 is no number").arg(c.name, v.toString()));
        if (c.type == TypeSingle)
            out.addFloat(float(x));
        else
            out.addDouble(x);
        return true;
    }
    case TypeDateTime: {
        const QDateTime dt = v.toDateTime();
        if (!dt.isValid())
            return fail(error, QStringLiteral("%1: %2 is no date and time").arg(c.name, v.toString()));
        out.addDouble(jetDate(dt));
        return true;
    }
    }
    return fail(error, QStringLiteral("%1: unknown column type").arg(c.name));
}

// One row: column count, fixed area, variable data, then read backwards from
// the row end: null mask, count of variable columns, their start offsets
// (last column first) and the end of the variable data.
bool encodeRow(const TableSpec& t, const std::vector<QVariant>& values, std::vector<uint8_t>* row,
               QString* error)
{
    if (values.size() != t.columns.size())
        return fail(error, QStringLiteral("%1: a row has %2 values for %3 columns")
                               .arg(t.name).arg(values.size()).arg(t.columns.size()));
    const int columnCount = int(t.columns.size());
    Bytes b;
    b.add16(uint16_t(columnCount));
    std::vector<uint8_t> nullMask((columnCount + 7) / 8, 0);   // a set bit means "has a value"
    for (int i = 0; i < columnCount; ++i) {
        const ColumnSpec& c = t.columns[i];
        if (!c.fixed)
            continue;
        if (values[i].isNull()) {
            b.v.resize(b.v.size() + c.size, 0);
            continue;
        }
        if (!encodeFixed(c, values[i], b, error))
            return false;
        nullMask[i / 8] |= uint8_t(1 << (i % 8));
    }
    if (t.varCount > 0) {
        std::vector<uint16_t> starts;
        for (int i = 0; i < columnCount; ++i) {
            const ColumnSpec& c = t.columns[i];
            if (c.fixed)
                continue;
            starts.push_back(uint16_t(b.size()));
            if (values[i].isNull())
                continue;
            if (c.type != TypeText)
                return fail(error, QStringLiteral("%1: only NULL is written for this column").arg(c.name));
            const QString s = values[i].toString();
            if (s.size() * 2 > c.size)
                return fail(error, QStringLiteral("%1: \"%2\" is longer than %3 characters")
                                       .arg(c.name, s).arg(c.size / 2));
            const std::vector<uint8_t> text = encodeText(s);
            b.v.insert(b.v.end(), text.begin(), text.end());
            nullMask[i / 8] |= uint8_t(1 << (i % 8));
        }
        b.add16(uint16_t(b.size()));   // end of the variable data
        for (auto it = starts.rbegin(); it != starts.rend(); ++it)
            b.add16(*it);
        b.add16(uint16_t(starts.size()));
    }
    b.v.insert(b.v.end(), nullMask.begin(), nullMask.end());
    *row = std::move(b.v);
    return true;
}

// Rows fill a page from its end towards the offset table after the header.
bool packRows(TableSpec& t, QString* error)
{
    std::vector<std::vector<uint8_t>> page;
    int used = kDataHeaderSize;
    for (const auto& values : t.values) {
        std::vector<uint8_t> row;
        if (!encodeRow(t, values, &row, error))
            return false;
        const int need = int(row.size()) + 2;   // the row and its entry in the offset table
        if (kDataHeaderSize + need > kPageSize)
            return fail(error, QStringLiteral("%1: a row of %2 bytes does not fit a page").arg(t.name).arg(row.size()));
        if (!page.empty() && (used + need > kPageSize || int(page.size()) == kMaxRowsPerPage)) {
            t.pages.push_back(std::move(page));
            page.clear();
            used = kDataHeaderSize;
        }
        used += need;
        page.push_back(std::move(row));
    }
    if (!page.empty())
        t.pages.push_back(std::move(page));
    return true;
}

Page dataPage(uint32_t owner, const std::vector<std::vector<uint8_t>>& rows)
{
    Page p;
    p.put8(0, 0x01);
    p.put8(1, 0x01);
    p.put32(4, owner);
    p.put16(12, uint16_t(rows.size()));
    int end = kPageSize;
    for (size_t i = 0; i < rows.size(); ++i) {
        end -= int(rows[i].size());
        p.putBytes(end, rows[i]);
        p.put16(kDataHeaderSize + 2 * int(i), uint16_t(end));
    }
    p.put16(2, uint16_t(end - kDataHeaderSize - 2 * int(rows.size())));   // free space
    return p;
}

// A usage map kept in a row: type 0, the first page it covers, one bit a page.
std::vector<uint8_t> inlineMap(const std::vector<int>& pages, int size)
{
    const int start = pages.empty() ? 0 : pages.front();
    Bytes b;
    b.add8(0x00);
    b.add32(uint32_t(start));
    b.v.resize(size, 0);
    for (int pg : pages)
        b.v[5 + (pg - start) / 8] |= uint8_t(1 << ((pg - start) % 8));
    return b.v;
}

// A usage map too big for a row: type 1, then the pages that hold the bitmaps;
// bitmap page k covers pages k*kBitmapPagePages onwards, 0 where none is needed.
std::vector<uint8_t> referenceMap(const std::vector<int>& bitmapPages)
{
    Bytes b;
    b.add8(0x01);
    for (int pg : bitmapPages)
        b.add32(uint32_t(pg));
    b.v.resize(std::max<size_t>(b.v.size(), kInlineMapSize), 0);
    return b.v;
}

bool needsReferenceMap(const TableSpec& t)
{
    return !t.dataPages.empty() && t.dataPages.back() - t.dataPages.front() >= kInlineMapPages;
}

Page bitmapPage(int index, const std::vector<int>& pages)
{
    Page p;
    p.put8(0, 0x05);
    p.put8(1, 0x01);
    const int first = index * kBitmapPagePages;
    for (int pg : pages) {
        if (pg >= first && pg < first + kBitmapPagePages)
            p.raw()[4 + (pg - first) / 8] |= uint8_t(1 << ((pg - first) % 8));
    }
    return p;
}

bool definitionPage(const TableSpec& t, Page* page, QString* error)
{
    Bytes d;
    d.add8(0x02);                       // table definition
    d.add8(0x01);
    d.add16(0);                         // free space, filled in below
    d.add32(0);                         // no continuation page
    d.add32(0);                         // length of the definition, filled in below
    d.add32(0);
    d.add32(uint32_t(t.values.size())); // readers stop after this many rows
    d.add32(0);                         // next autonumber
    d.add8(0x01);
    d.v.resize(40, 0);
    d.add8(t.system ? 0x53 : 0x4e);     // system or user table
    const int columnCount = int(t.columns.size());
    d.add16(uint16_t(columnCount));     // most columns a row has
    d.add16(uint16_t(t.varCount));
    d.add16(uint16_t(columnCount));
    d.add32(0);                         // logical indexes
    d.add32(0);                         // index entries
    d.add32(uint32_t(kMapPage << 8 | t.usedMapRow));   // page and row of the map of owned pages
    d.add32(uint32_t(kMapPage << 8 | t.freeMapRow));   // ... and of pages with free space
    for (int i = 0; i < columnCount; ++i) {
        const ColumnSpec& c = t.columns[i];
        const size_t at = d.v.size();
        d.v.resize(at + 25, 0);
        d.v[at] = c.type;
        d.set16(at + 5, uint16_t(i));                       // column number
        d.set16(at + 7, uint16_t(c.fixed ? 0 : c.varIndex)); // place in the row's offset table
        d.set16(at + 9, uint16_t(i));                       // place in the row's null mask
        if (c.type == TypeText)
            d.set16(at + 11, 0x0409);                       // general sort order
        d.v[at + 15] = c.fixed ? 0x03 : 0x02;               // fixed size, may be null
        d.v[at + 16] = c.type == TypeText ? 0x01 : 0x00;    // text may be compressed
        d.set16(at + 21, uint16_t(c.fixed ? c.fixedOffset : 0));
        d.set16(at + 23, uint16_t(c.size));
    }
    for (const ColumnSpec& c : t.columns) {
        d.add16(uint16_t(c.name.size() * 2));
        d.addUcs2(c.name);
    }
    d.add16(0xffff);                    // no long-value columns with maps of their own
    if (d.size() > kPageSize)   // a definition may go on over more pages; ours never need to
        return fail(error, QStringLiteral("%1: the table definition does not fit a page").arg(t.name));
    d.set16(2, uint16_t(kPageSize - d.size()));
    d.set16(8, uint16_t(d.size()));
    page->putBytes(0, d.v);
    return true;
}

// The "encrypted" part of the header is RC4 with a key fixed by the format.
void rc4(uint8_t* data, int length)
{
    const uint8_t key[4] = {0xc7, 0xda, 0x39, 0x6b};
    uint8_t s[256];
    for (int i = 0; i < 256; ++i)
        s[i] = uint8_t(i);
    for (int i = 0, j = 0; i < 256; ++i) {
        j = (j + s[i] + key[i % 4]) & 0xff;
        std::swap(s[i], s[j]);
    }
    for (int n = 0, i = 0, j = 0; n < length; ++n) {
        i = (i + 1) & 0xff;
        j = (j + s[i]) & 0xff;
        std::swap(s[i], s[j]);
        data[n] ^= s[(s[i] + s[j]) & 0xff];
    }
}

Page headerPage()
{
    Page p;
    p.put8(0, 0x00);
    p.put8(1, 0x01);
    const char signature[] = "Standard Jet DB";
    std::memcpy(p.raw() + 4, signature, sizeof signature);
    p.put32(0x14, 1);                  // format version: Jet 4
    p.put16(0x3c, 1252);               // code page
    p.put32(0x3e, 0);                  // database key 0: pages are not encrypted
    p.put16(0x6e, 0x0409);             // text sort order
    Bytes created;
    created.addDouble(jetDate(QDateTime(QDate(2008, 1, 1), QTime(0, 0))));
    std::memcpy(p.raw() + 0x72, created.v.data(), 8);
    rc4(p.raw() + 0x18, 128);
    return p;
}

TableSpec catalogTable(const std::vector<TableSpec>& userTables)
{
    TableSpec t;
    t.name = QStringLiteral("MSysObjects");
    t.system = true;
    t.tdefPage = kCatalogPage;
    t.columns = {{QStringLiteral("Id"), TypeLong},
                 {QStringLiteral("ParentId"), TypeLong},
                 {QStringLiteral("Name"), TypeText, 255 * 2},
                 {QStringLiteral("Type"), TypeInt},
                 {QStringLiteral("Flags"), TypeLong},
                 {QStringLiteral("LvProp"), TypeOle}};
    const int objectTable = 1;
    // The Id of a table is the page of its definition.
    t.values.push_back({kCatalogPage, 0, t.name, objectTable, qlonglong(int32_t(kSystemObjectFlags)), QVariant()});
    for (const TableSpec& u : userTables)
        t.values.push_back({u.tdefPage, 0, u.name, objectTable, 0, QVariant()});
    return t;
}

bool checkTables(const std::vector<JetTable>& tables, QString* error)
{
    if (tables.empty())
        return fail(error, QStringLiteral("no tables to write"));
    for (const JetTable& t : tables) {
        if (t.name.isEmpty() || t.columns.empty())
            return fail(error, QStringLiteral("a table needs a name and columns"));
        for (const JetColumn& c : t.columns) {
            if (c.type == JetType::Text && (c.textLength < 1 || c.textLength > 255))
                return fail(error, QStringLiteral("%1: text length %2 is not 1..255").arg(c.name).arg(c.textLength));
        }
    }
    return true;
}

// The catalog first, then the user tables, each with its rows packed into
// pages and every page numbered.
bool planTables(const std::vector<JetTable>& tables, std::vector<TableSpec>* all, int* pageCount,
                QString* error)
{
    std::vector<TableSpec> user;
    int nextPage = kCatalogPage + 1;
    for (const JetTable& in : tables) {
        TableSpec t;
        t.name = in.name;
        t.tdefPage = nextPage++;
        for (const JetColumn& c : in.columns)
            t.columns.push_back({c.name, typeCode(c.type), c.textLength * 2});
        t.values = in.rows;
        user.push_back(std::move(t));
    }
    all->push_back(catalogTable(user));
    for (TableSpec& t : user)
        all->push_back(std::move(t));

    for (TableSpec& t : *all) {
        layOut(t);
        if (!packRows(t, error))
            return false;
        for (size_t i = 0; i < t.pages.size(); ++i)
            t.dataPages.push_back(nextPage++);
    }
    for (TableSpec& t : *all) {
        if (!needsReferenceMap(t))
            continue;
        for (int k = 0; k <= t.dataPages.back() / kBitmapPagePages; ++k) {
            const int first = k * kBitmapPagePages;
            const bool used = std::any_of(t.dataPages.begin(), t.dataPages.end(), [&](int pg) {
                return pg >= first && pg < first + kBitmapPagePages;
            });
            t.bitmapPages.push_back(used ? nextPage++ : 0);
        }
    }
    *pageCount = nextPage;
    return true;
}

// Page 1: row 0 maps every page of the file, then two rows per table: the
// pages it owns and those of them with room left (its last page).
bool mapPage(std::vector<TableSpec>& all, int pageCount, Page* page, QString* error)
{
    std::vector<std::vector<uint8_t>> rows;
    std::vector<int> everyPage;
    for (int pg = 0; pg < pageCount; ++pg)
        everyPage.push_back(pg);
    rows.push_back(inlineMap(everyPage, std::max(kInlineMapSize, 5 + (pageCount + 7) / 8)));
    int used = kDataHeaderSize + 2 + int(rows.front().size());
    for (TableSpec& t : all) {
        t.usedMapRow = int(rows.size());
        t.freeMapRow = t.usedMapRow + 1;
        std::vector<int> withRoom;
        if (!t.dataPages.empty())
            withRoom.push_back(t.dataPages.back());
        rows.push_back(t.bitmapPages.empty() ? inlineMap(t.dataPages, kInlineMapSize)
                                             : referenceMap(t.bitmapPages));
        rows.push_back(inlineMap(withRoom, kInlineMapSize));
        used += 4 + int(rows[rows.size() - 2].size() + rows.back().size());
    }
    if (used > kPageSize)
        return fail(error, QStringLiteral("too many tables or pages for one page of usage maps"));
    *page = dataPage(0, rows);
    return true;
}

} // namespace

bool writeJet4File(const QString& path, const std::vector<JetTable>& tables, QString* error)
{
    std::vector<TableSpec> all;
    int pageCount = 0;
    if (!checkTables(tables, error) || !planTables(tables, &all, &pageCount, error))
        return false;

    std::vector<Page> pages(pageCount);
    pages[0] = headerPage();
    if (!mapPage(all, pageCount, &pages[kMapPage], error))
        return false;
    for (const TableSpec& t : all) {
        if (!definitionPage(t, &pages[t.tdefPage], error))
            return false;
        for (size_t i = 0; i < t.pages.size(); ++i)
            pages[t.dataPages[i]] = dataPage(uint32_t(t.tdefPage), t.pages[i]);
        for (size_t k = 0; k < t.bitmapPages.size(); ++k) {
            if (t.bitmapPages[k] != 0)
                pages[t.bitmapPages[k]] = bitmapPage(int(k), t.dataPages);
        }
    }

    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return fail(error, QStringLiteral("%1: %2").arg(path, file.errorString()));
    for (const Page& p : pages) {
        if (file.write(p.data(), kPageSize) != kPageSize)
            return fail(error, QStringLiteral("%1: %2").arg(path, file.errorString()));
    }
    if (!file.flush())
        return fail(error, QStringLiteral("%1: %2").arg(path, file.errorString()));
    return true;
}

} // namespace quorvel::test

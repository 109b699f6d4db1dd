// Reads the old records file through libmdb. Values are taken from the row
// bytes themselves rather than through libmdb's text conversion, so numbers
// arrive as stored and a NULL stays apart from an empty text.

#include "records/access/OldRecordsReader.h"

#include "records/HeldSqliteFiles.h"
#include "records/access/JetFileHeader.h"
#include "records/ui/AccessMessages.h"
#include "records/access/MdbTableChecks.h"

#include <QCoreApplication>
#include <QFile>
#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <mdbtools.h>

namespace quorvel {

namespace {

constexpr int kOffsetMask = 0x1fff;   // a row's start on its page, without the deleted/lookup flags

enum class Kind { WholeNumber, Number, DateTime, Text };

struct WantedColumn {
    const char* name;
    const char* label;   // how the old program named the field in its messages; empty for the data table
    Kind kind;
};

const WantedColumn kGroupColumns[] = {
    {"GID", "\u5e8f\u53f7", Kind::WholeNumber},
    {"Time", "\u65f6\u95f4", Kind::DateTime},
    {"Sen", "\u63a2\u5934", Kind::WholeNumber},
    {"Rem", "\u5907\u6ce8", Kind::Text},
};

const WantedColumn kReadingColumns[] = {
    {"GID", "", Kind::WholeNumber},
    {"DID", "", Kind::WholeNumber},
    {"Data", "", Kind::Number},
};

QString translate(const char* text)
{
    return QCoreApplication::translate("AccessImport", text);
}

bool fits(Kind kind, int type)
{
    const bool whole = type == MDB_BYTE || type == MDB_INT || type == MDB_LONGINT;
    switch (kind) {
    case Kind::WholeNumber: return whole;
    case Kind::Number: return whole || type == MDB_FLOAT || type == MDB_DOUBLE;
    case Kind::DateTime: return type == MDB_DATETIME;
    case Kind::Text: return type == MDB_TEXT;
    }
    return false;
}

QString kindText(Kind kind)
{
    switch (kind) {
    case Kind::WholeNumber: return QCoreApplication::translate("AccessImport", "a whole number");
    case Kind::Number: return QCoreApplication::translate("AccessImport", "a number");
    case Kind::DateTime: return QCoreApplication::translate("AccessImport", "a date-time");
    case Kind::Text: return QCoreApplication::translate("AccessImport", "text");
    }
    return QString();
}

// Fits after "is".
QString typeText(int type)
{
    switch (type) {
    case MDB_BOOL: return QCoreApplication::translate("AccessImport", "a yes/no value");
    case MDB_BYTE: case MDB_INT: case MDB_LONGINT: return QCoreApplication::translate("AccessImport", "a whole number");
    case MDB_FLOAT: case MDB_DOUBLE: case MDB_MONEY: case MDB_NUMERIC: return QCoreApplication::translate("AccessImport", "a number with a fraction");
    case MDB_DATETIME: return QCoreApplication::translate("AccessImport", "a date-time");
    case MDB_TEXT: return QCoreApplication::translate("AccessImport", "text");
    case MDB_MEMO: return QCoreApplication::translate("AccessImport", "long text (memo)");
    default: return QCoreApplication::translate("AccessImport", "of another kind (%1)").arg(type);
    }
}

QString columnName(const QString& table, const WantedColumn& c)
{
    return *c.label ? QCoreApplication::translate("AccessImport", "the column \"%1\" (%2) of the table \"%3\"")
                          .arg(QLatin1String(c.name), QString::fromUtf8(c.label), table)
                    : QCoreApplication::translate("AccessImport", "the column \"%1\" of the table \"%2\"")
                          .arg(QLatin1String(c.name), table);
}

QString nothingImported(const QString& path)
{
    return QCoreApplication::translate("AccessImport", "Nothing was imported from \"%1\": ").arg(path);
}

class MdbFile {
public:
    explicit MdbFile(const QString& path) : m_handle(mdb_open(QFile::encodeName(path).constData(), MDB_NOFLAGS)) {}
    ~MdbFile()
    {
        if (m_handle)
            mdb_close(m_handle);
    }
    MdbFile(const MdbFile&) = delete;
    MdbFile& operator=(const MdbFile&) = delete;
    MdbHandle* handle() const { return m_handle; }

private:
    MdbHandle* m_handle;
};

class TableDef {
public:
    explicit TableDef(MdbTableDef* table) : m_table(table) {}
    ~TableDef()
    {
        if (m_table)
            mdb_free_tabledef(m_table);
    }
    TableDef(const TableDef&) = delete;
    TableDef& operator=(const TableDef&) = delete;
    MdbTableDef* get() const { return m_table; }

private:
    MdbTableDef* m_table;
};

// One table being read: the positions of the wanted columns among its columns.
struct OpenedTable {
    QString name;
    std::vector<int> columnIndex;   // per wanted column
    std::vector<int> columnType;
};

// Null when there is no such table, or (with damaged set) when its
// definition cannot be trusted to libmdb.
MdbTableDef* findTable(MdbHandle* mdb, const QString& path, const char* name, QString* damaged)
{
    MdbCatalogEntry* entry = mdb_get_catalogentry_by_name(mdb, name);
    if (!entry || entry->object_type != MDB_TABLE)
        return nullptr;
    *damaged = jetTableProblem(path, quint32(entry->table_pg));
    if (!damaged->isEmpty())
        return nullptr;
    MdbTableDef* table = readTableDefinition(entry);
    if (!table)
        *damaged = damagedAccessFile(path)
                   + QCoreApplication::translate("AccessImport", "the definition of the table \"%1\" cannot be read.")
                         .arg(QLatin1String(name));
    return table;
}

template <size_t N>
bool matchColumns(MdbTableDef* table, const QString& path, const QString& tableName, const WantedColumn (&wanted)[N],
                  OpenedTable* opened, QString* error)
{
    opened->name = tableName;
    for (const WantedColumn& w : wanted) {
        int found = -1;
        for (unsigned i = 0; i < table->num_cols; ++i) {
            const auto* col = static_cast<MdbColumn*>(g_ptr_array_index(table->columns, i));
            if (g_ascii_strcasecmp(col->name, w.name) == 0)
                found = int(i);
        }
        if (found < 0) {
            *error = nothingImported(path)
                     + QCoreApplication::translate("AccessImport", "%1 is missing.").arg(columnName(tableName, w));
            return false;
        }
        const int type = static_cast<MdbColumn*>(g_ptr_array_index(table->columns, found))->col_type;
        if (!fits(w.kind, type)) {
            // Said the way the old program's platform said it, naming the field by its label.
            const QString field = *w.label ? QString::fromUtf8(w.label) : QLatin1String(w.name);
            *error = nothingImported(path)
                     + QCoreApplication::translate("AccessImport", "Type mismatch for field '%1': the column \"%2\" of the "
                                                                   "table \"%3\" is %4, expecting %5.")
                           .arg(field, QLatin1String(w.name), tableName, typeText(type), kindText(w.kind));
            return false;
        }
        opened->columnIndex.push_back(found);
        opened->columnType.push_back(type);
    }
    return true;
}

// A value of the current row: empty when NULL; false when the row is damaged.
struct Cell {
    bool null = true;
    const unsigned char* bytes = nullptr;
    int size = 0;
    int start = 0;
};

bool wholeNumber(const Cell& c, int type, std::optional<qint64>* out)
{
    out->reset();
    if (c.null)
        return true;
    if (type == MDB_BYTE && c.size >= 1)
        *out = c.bytes[0];
    else if (type == MDB_INT && c.size >= 2)
        *out = qFromLittleEndian<qint16>(c.bytes);
    else if (type == MDB_LONGINT && c.size >= 4)
        *out = qFromLittleEndian<qint32>(c.bytes);
    return out->has_value();
}

bool number(const Cell& c, int type, std::optional<double>* out)
{
    out->reset();
    if (c.null)
        return true;
    if ((type == MDB_DOUBLE || type == MDB_DATETIME) && c.size >= 8) {
        *out = qFromLittleEndian<double>(c.bytes);
        return true;
    }
    if (type == MDB_FLOAT && c.size >= 4) {
        *out = double(qFromLittleEndian<float>(c.bytes));
        return true;
    }
    std::optional<qint64> whole;
    if (!wholeNumber(c, type, &whole))
        return false;
    *out = double(*whole);
    return true;
}

bool text(MdbHandle* mdb, const Cell& c, std::optional<QString>* out)
{
    out->reset();
    if (c.null)
        return true;
    if (c.size == 0) {
        *out = QString(QLatin1String(""));
        return true;
    }
    // libmdb turns the stored UCS-2 (plain or compressed) into UTF-8.
    char* utf8 = mdb_col_to_string(mdb, mdb->pg_buf, c.start, MDB_TEXT, c.size);
    if (!utf8)
        return false;
    *out = QString::fromUtf8(utf8);
    g_free(utf8);
    return true;
}

// Walks the rows; cells(row, values) gets the wanted columns of each.
template <typename Row>
bool walkRows(MdbHandle* mdb, MdbTableDef* table, const OpenedTable& opened, const QString& path, Row onRow,
              QString* error)
{
    // libmdb fills one field per column of the table and returns the count
    // the row itself claims, which a damaged row may overstate.
    std::vector<MdbField> fields(std::max<size_t>(MDB_MAX_COLS, table->num_cols));
    const int pageSize = int(mdb->fmt->pg_size);
    const int rowCountAt = mdb->fmt->row_count_offset;
    if (!tablePagesReadable(mdb, table, path, opened.name, error)) {
        *error += translate(" Nothing was imported.");
        return false;
    }
    int rowNumber = 0;
    while (mdb_fetch_row(table)) {
        ++rowNumber;
        int start = 0;
        size_t size = 0;
        bool intact = table->cur_row > 0 && mdb_find_row(mdb, int(table->cur_row) - 1, &start, &size) == 0;
        start &= kOffsetMask;
        // A row lies after the table of row offsets and claims a column at
        // least; libmdb takes a zeroed offset for a row at the page's start.
        const int rowsOnPage = qFromLittleEndian<quint16>(mdb->pg_buf + rowCountAt);
        intact = intact && size > 0 && start >= rowCountAt + 2 + 2 * rowsOnPage && start + qint64(size) <= pageSize;
        const int cracked = intact ? mdb_crack_row(table, start, size, fields.data()) : 0;
        intact = intact && cracked > 0;
        const int count = std::clamp(cracked, 0, int(table->num_cols));
        std::vector<Cell> cells(opened.columnIndex.size());
        for (int i = 0; intact && i < count; ++i) {
            for (size_t w = 0; w < opened.columnIndex.size(); ++w) {
                if (fields[size_t(i)].colnum != opened.columnIndex[w])
                    continue;
                const MdbField& f = fields[size_t(i)];
                if (!f.is_null && (f.start < 0 || f.siz < 0 || f.start + f.siz > pageSize))
                    intact = false;
                cells[w] = {bool(f.is_null), mdb->pg_buf + f.start, f.siz, f.start};
            }
        }
        if (!intact || !onRow(rowNumber, cells)) {
            *error = nothingImported(path)
                     + QCoreApplication::translate("AccessImport", "the row %1 of the table \"%2\" is damaged.")
                           .arg(rowNumber).arg(opened.name);
            return false;
        }
    }
    if (unsigned(rowNumber) != table->num_rows) {
        *error = rowCountMismatch(path, opened.name, table->num_rows, rowNumber) + translate(" Nothing was imported.");
        return false;
    }
    return true;
}

} // namespace

bool accessReadingAvailable()
{
    return true;
}

bool readOldRecords(const QString& path, OldRecords* records, QString* error)
{
    *records = {};
    // libmdb converts texts into the charset named by MDBICONV (UTF-8 when
    // unset); we read UTF-8, whatever the environment asked for. Jet 3 texts
    // are converted from the code page the file names.
    qputenv("MDBICONV", "UTF-8");
    // Never opened while a connection of ours holds it: closing would drop its locks.
    if (heldByThisProcess(path)) {
        *error = nothingImported(path) + translate("it cannot be opened as an Access database.");
        return false;
    }
    MdbFile file(path);
    MdbHandle* mdb = file.handle();
    if (!mdb) {
        *error = nothingImported(path) + translate("it cannot be opened as an Access database.");
        return false;
    }
    if (!mdb_read_catalog(mdb, MDB_TABLE)) {
        *error = nothingImported(path) + translate("its list of tables cannot be read; the file is damaged.");
        return false;
    }
    if (!catalogReadsWhole(mdb, path, error)) {
        *error += translate(" Nothing was imported.");
        return false;
    }
    QString damaged;
    TableDef groupTable(findTable(mdb, path, "group", &damaged));
    TableDef readingTable(damaged.isEmpty() ? findTable(mdb, path, "data", &damaged) : nullptr);
    if (!damaged.isEmpty()) {
        *error = damaged + translate(" Nothing was imported.");
        return false;
    }
    for (const auto& [table, name] : {std::pair{groupTable.get(), "group"}, std::pair{readingTable.get(), "data"}}) {
        if (!table) {
            *error = nothingImported(path)
                     + QCoreApplication::translate("AccessImport", "it has no table \"%1\", so it is not a records "
                                                                   "file of the old program.").arg(QLatin1String(name));
            return false;
        }
    }
    OpenedTable groups;
    OpenedTable readings;
    if (!matchColumns(groupTable.get(), path, QStringLiteral("group"), kGroupColumns, &groups, error)
        || !matchColumns(readingTable.get(), path, QStringLiteral("data"), kReadingColumns, &readings, error))
        return false;

    const bool groupsRead = walkRows(mdb, groupTable.get(), groups, path, [&](int row, const std::vector<Cell>& c) {
        OldGroupRow r;
        r.row = row;
        const bool ok = wholeNumber(c[0], groups.columnType[0], &r.gid) && number(c[1], MDB_DATETIME, &r.time)
                        && wholeNumber(c[2], groups.columnType[2], &r.probeType) && text(mdb, c[3], &r.comment);
        records->groups.push_back(std::move(r));
        return ok;
    }, error);
    if (!groupsRead)
        return false;
    return walkRows(mdb, readingTable.get(), readings, path, [&](int row, const std::vector<Cell>& c) {
        OldReadingRow r;
        r.row = row;
        const bool ok = wholeNumber(c[0], readings.columnType[0], &r.gid)
                        && wholeNumber(c[1], readings.columnType[1], &r.did)
                        && number(c[2], readings.columnType[2], &r.data);
        records->readings.push_back(r);
        return ok;
    }, error);
}

} // namespace quorvel

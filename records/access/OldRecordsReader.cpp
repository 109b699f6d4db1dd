// Reads the old records file through libmdb. Values are taken from the row
// bytes themselves rather than through libmdb's text conversion, so numbers
// arrive as stored and a NULL stays apart from an empty text.

#include "records/access/OldRecordsReader.h"

#include "records/HeldSqliteFiles.h"
#include "records/access/JetFileHeader.h"
#include "records/access/MdbTableChecks.h"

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

using ColumnKind = OldRecordsProblem::ColumnKind;

ColumnKind wantedKind(Kind kind)
{
    switch (kind) {
    case Kind::WholeNumber: return ColumnKind::WholeNumber;
    case Kind::Number: return ColumnKind::Number;
    case Kind::DateTime: return ColumnKind::DateTime;
    case Kind::Text: return ColumnKind::Text;
    }
    return ColumnKind::Other;
}

ColumnKind foundKind(int type)
{
    switch (type) {
    case MDB_BOOL: return ColumnKind::YesNo;
    case MDB_BYTE: case MDB_INT: case MDB_LONGINT: return ColumnKind::WholeNumber;
    case MDB_FLOAT: case MDB_DOUBLE: case MDB_MONEY: case MDB_NUMERIC: return ColumnKind::Fraction;
    case MDB_DATETIME: return ColumnKind::DateTime;
    case MDB_TEXT: return ColumnKind::Text;
    case MDB_MEMO: return ColumnKind::Memo;
    default: return ColumnKind::Other;
    }
}

// A column that is missing or of the wrong kind: named with its label.
OldRecordsProblem columnProblem(OldRecordsProblem::Kind kind, const QString& path, const QString& table,
                                const WantedColumn& c)
{
    OldRecordsProblem p = oldRecordsProblem(kind, path, table);
    p.column = QLatin1String(c.name);
    p.label = QString::fromUtf8(c.label);
    p.wanted = wantedKind(c.kind);
    return p;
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
MdbTableDef* findTable(MdbHandle* mdb, const QString& path, const char* name, OldRecordsProblem* damaged)
{
    MdbCatalogEntry* entry = mdb_get_catalogentry_by_name(mdb, name);
    if (!entry || entry->object_type != MDB_TABLE)
        return nullptr;
    if (JetFileProblem jet = checkJetTable(path, quint32(entry->table_pg)); jet.found()) {
        *damaged = oldRecordsProblem(OldRecordsProblem::Kind::FileCheck, path, QLatin1String(name));
        damaged->jet = std::move(jet);
        return nullptr;
    }
    MdbTableDef* table = readTableDefinition(entry);
    if (!table)
        *damaged = oldRecordsProblem(OldRecordsProblem::Kind::DefinitionUnreadable, path, QLatin1String(name));
    return table;
}

template <size_t N>
bool matchColumns(MdbTableDef* table, const QString& path, const QString& tableName, const WantedColumn (&wanted)[N],
                  OpenedTable* opened, OldRecordsProblem* problem)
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
            *problem = columnProblem(OldRecordsProblem::Kind::MissingColumn, path, tableName, w);
            return false;
        }
        const int type = static_cast<MdbColumn*>(g_ptr_array_index(table->columns, found))->col_type;
        if (!fits(w.kind, type)) {
            *problem = columnProblem(OldRecordsProblem::Kind::WrongColumnKind, path, tableName, w);
            problem->found = foundKind(type);
            problem->foundCode = type;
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
              OldRecordsProblem* problem)
{
    // libmdb fills one field per column of the table and returns the count
    // the row itself claims, which a damaged row may overstate.
    std::vector<MdbField> fields(std::max<size_t>(MDB_MAX_COLS, table->num_cols));
    const int pageSize = int(mdb->fmt->pg_size);
    const int rowCountAt = mdb->fmt->row_count_offset;
    if (!tablePagesReadable(mdb, table, path, opened.name, problem))
        return false;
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
            *problem = oldRecordsProblem(OldRecordsProblem::Kind::RowDamaged, path, opened.name);
            problem->row = rowNumber;
            return false;
        }
    }
    if (unsigned(rowNumber) != table->num_rows) {
        *problem = rowCountMismatch(path, opened.name, table->num_rows, rowNumber);
        return false;
    }
    return true;
}

} // namespace

bool accessReadingAvailable()
{
    return true;
}

OldRecordsProblem readOldRecords(const QString& path, OldRecords* records)
{
    using Kind = OldRecordsProblem::Kind;
    *records = {};
    // libmdb converts texts into the charset named by MDBICONV (UTF-8 when
    // unset); we read UTF-8, whatever the environment asked for. Jet 3 texts
    // are converted from the code page the file names.
    qputenv("MDBICONV", "UTF-8");
    // Never opened while a connection of ours holds it: closing would drop its locks.
    if (heldByThisProcess(path))
        return oldRecordsProblem(Kind::CannotOpen, path);
    MdbFile file(path);
    MdbHandle* mdb = file.handle();
    if (!mdb)
        return oldRecordsProblem(Kind::CannotOpen, path);
    if (!mdb_read_catalog(mdb, MDB_TABLE))
        return oldRecordsProblem(Kind::NoTableList, path);
    OldRecordsProblem problem;
    if (!catalogReadsWhole(mdb, path, &problem))
        return problem;
    TableDef groupTable(findTable(mdb, path, "group", &problem));
    TableDef readingTable(!problem.failed() ? findTable(mdb, path, "data", &problem) : nullptr);
    if (problem.failed())
        return problem;
    for (const auto& [table, name] : {std::pair{groupTable.get(), "group"}, std::pair{readingTable.get(), "data"}}) {
        if (!table)
            return oldRecordsProblem(Kind::NoSuchTable, path, QLatin1String(name));
    }
    OpenedTable groups;
    OpenedTable readings;
    if (!matchColumns(groupTable.get(), path, QStringLiteral("group"), kGroupColumns, &groups, &problem)
        || !matchColumns(readingTable.get(), path, QStringLiteral("data"), kReadingColumns, &readings, &problem))
        return problem;

    const bool groupsRead = walkRows(mdb, groupTable.get(), groups, path, [&](int row, const std::vector<Cell>& c) {
        OldGroupRow r;
        r.row = row;
        const bool ok = wholeNumber(c[0], groups.columnType[0], &r.gid) && number(c[1], MDB_DATETIME, &r.time)
                        && wholeNumber(c[2], groups.columnType[2], &r.probeType) && text(mdb, c[3], &r.comment);
        records->groups.push_back(std::move(r));
        return ok;
    }, &problem);
    if (!groupsRead)
        return problem;
    walkRows(mdb, readingTable.get(), readings, path, [&](int row, const std::vector<Cell>& c) {
        OldReadingRow r;
        r.row = row;
        const bool ok = wholeNumber(c[0], readings.columnType[0], &r.gid)
                        && wholeNumber(c[1], readings.columnType[1], &r.did)
                        && number(c[2], readings.columnType[2], &r.data);
        records->readings.push_back(r);
        return ok;
    }, &problem);
    return problem;
}

} // namespace quorvel

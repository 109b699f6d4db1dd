#include "records/access/MdbTableChecks.h"

#include "platform/LogCategories.h"

#include <QFileInfo>
#include <QtEndian>

#include <cstring>
#include <memory>

namespace quorvel {

namespace {

constexpr int kCatalogPage = 2;       // where every Jet file keeps the definition of its table of tables
constexpr int kDeletedRow = 0x4000;   // the flag libmdb takes for a deleted row in a row's offset

struct TableDefFree {
    void operator()(MdbTableDef* table) const { mdb_free_tabledef(table); }
};

} // namespace

OldRecordsProblem oldRecordsProblem(OldRecordsProblem::Kind kind, const QString& path, const QString& table)
{
    OldRecordsProblem p;
    p.kind = kind;
    p.path = path;
    p.table = table;
    qCDebug(lcRecords) << "Access file not read:" << path << "problem" << int(kind) << table;
    return p;
}

MdbTableDef* readTableDefinition(MdbCatalogEntry* entry)
{
    MdbTableDef* table = mdb_read_table(entry);
    if (table && !mdb_read_columns(table)) {
        mdb_free_tabledef(table);
        return nullptr;
    }
    return table;
}

OldRecordsProblem rowCountMismatch(const QString& path, const QString& tableName, unsigned stored, int read)
{
    using Kind = OldRecordsProblem::Kind;
    OldRecordsProblem p = oldRecordsProblem(read < 0 ? Kind::RowsInEmptyTable : Kind::RowCountMismatch, path, tableName);
    p.stored = stored;
    p.read = read;
    return p;
}

bool tablePagesReadable(MdbHandle* mdb, MdbTableDef* table, const QString& path, const QString& tableName,
                        OldRecordsProblem* problem)
{
    const auto pageSize = mdb->fmt->pg_size;
    const int rowCountAt = mdb->fmt->row_count_offset;
    // libmdb reads the page that starts where the file ends as a page of
    // zeros, and says nothing of it.
    const qint64 pages = QFileInfo(path).size() / pageSize;
    const auto map = [mdb, table](guint32 after) {
        return mdb_map_find_next(mdb, table->usage_map, unsigned(table->map_sz), after);
    };
    // The map names its pages in rising order, so the walk ends.
    for (gint32 page = map(0); page != 0; page = map(guint32(page))) {
        if (page < 0 || page >= pages || mdb_read_pg(mdb, gulong(page)) != pageSize) {
            using Kind = OldRecordsProblem::Kind;
            *problem = oldRecordsProblem(page < 0 ? Kind::PageMapUnreadable : Kind::PageUnreadable, path, tableName);
            problem->page = page;
            return false;
        }
        if (table->num_rows != 0 || mdb->pg_buf[0] != MDB_PAGE_DATA
            || qFromLittleEndian<quint32>(mdb->pg_buf + 4) != quint32(table->entry->table_pg))
            continue;
        const int rows = qFromLittleEndian<quint16>(mdb->pg_buf + rowCountAt);
        for (int r = 0; r < rows && rowCountAt + 2 + 2 * r + 2 <= pageSize; ++r) {
            if (!(qFromLittleEndian<quint16>(mdb->pg_buf + rowCountAt + 2 + 2 * r) & kDeletedRow)) {
                *problem = rowCountMismatch(path, tableName, 0, -1);
                return false;
            }
        }
    }
    mdb_rewind_table(table);
    return true;
}

bool catalogReadsWhole(MdbHandle* mdb, const QString& path, OldRecordsProblem* problem)
{
    MdbCatalogEntry entry{};
    entry.mdb = mdb;
    entry.object_type = MDB_TABLE;
    entry.table_pg = kCatalogPage;
    std::strcpy(entry.object_name, "MSysObjects");
    const QString name = QString::fromLatin1(entry.object_name);
    const std::unique_ptr<MdbTableDef, TableDefFree> catalog(readTableDefinition(&entry));
    if (!catalog) {
        *problem = oldRecordsProblem(OldRecordsProblem::Kind::DefinitionUnreadable, path, name);
        return false;
    }
    if (!tablePagesReadable(mdb, catalog.get(), path, name, problem))
        return false;
    unsigned rows = 0;
    while (mdb_fetch_row(catalog.get()))
        ++rows;
    if (rows != catalog->num_rows) {
        *problem = rowCountMismatch(path, name, catalog->num_rows, int(rows));
        return false;
    }
    return true;
}

} // namespace quorvel

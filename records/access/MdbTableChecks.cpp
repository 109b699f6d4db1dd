#include "records/access/MdbTableChecks.h"

#include <QCoreApplication>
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

QString damagedAccessFile(const QString& path)
{
    return QCoreApplication::translate("AccessImport", "The Access database \"%1\" is damaged: ").arg(path);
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

QString rowCountMismatch(const QString& path, const QString& tableName, unsigned stored, int read)
{
    return damagedAccessFile(path)
           + (read < 0 ? QCoreApplication::translate("AccessImport", "the table \"%1\" holds rows, but its definition "
                                                                     "says it is empty.").arg(tableName)
                       : QCoreApplication::translate("AccessImport", "the table \"%1\" should hold %2 rows, but %3 "
                                                                     "could be read.").arg(tableName).arg(stored).arg(read));
}

bool tablePagesReadable(MdbHandle* mdb, MdbTableDef* table, const QString& path, const QString& tableName,
                        QString* error)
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
            *error = damagedAccessFile(path)
                     + (page < 0 ? QCoreApplication::translate("AccessImport", "the map of the pages of the table \"%1\" "
                                                                               "cannot be read.").arg(tableName)
                                 : QCoreApplication::translate("AccessImport", "page %1 of the table \"%2\" cannot be read.")
                                       .arg(page).arg(tableName));
            return false;
        }
        if (table->num_rows != 0 || mdb->pg_buf[0] != MDB_PAGE_DATA
            || qFromLittleEndian<quint32>(mdb->pg_buf + 4) != quint32(table->entry->table_pg))
            continue;
        const int rows = qFromLittleEndian<quint16>(mdb->pg_buf + rowCountAt);
        for (int r = 0; r < rows && rowCountAt + 2 + 2 * r + 2 <= pageSize; ++r) {
            if (!(qFromLittleEndian<quint16>(mdb->pg_buf + rowCountAt + 2 + 2 * r) & kDeletedRow)) {
                *error = rowCountMismatch(path, tableName, 0, -1);
                return false;
            }
        }
    }
    mdb_rewind_table(table);
    return true;
}

bool catalogReadsWhole(MdbHandle* mdb, const QString& path, QString* error)
{
    MdbCatalogEntry entry{};
    entry.mdb = mdb;
    entry.object_type = MDB_TABLE;
    entry.table_pg = kCatalogPage;
    std::strcpy(entry.object_name, "MSysObjects");
    const QString name = QString::fromLatin1(entry.object_name);
    const std::unique_ptr<MdbTableDef, TableDefFree> catalog(readTableDefinition(&entry));
    if (!catalog) {
        *error = damagedAccessFile(path)
                 + QCoreApplication::translate("AccessImport", "the definition of the table \"%1\" cannot be read.").arg(name);
        return false;
    }
    if (!tablePagesReadable(mdb, catalog.get(), path, name, error))
        return false;
    unsigned rows = 0;
    while (mdb_fetch_row(catalog.get()))
        ++rows;
    if (rows != catalog->num_rows) {
        *error = rowCountMismatch(path, name, catalog->num_rows, int(rows));
        return false;
    }
    return true;
}

} // namespace quorvel

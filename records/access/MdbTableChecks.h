#pragma once
// Checks around libmdb's reading of a table. libmdb ends a table early,
// without a word to its caller, at the first of its pages it cannot read,
// and passes over rows it cannot make sense of; a file read that way would
// be imported in part. These checks turn that into a message saying the
// file is damaged.

#include <QString>
#include <mdbtools.h>

namespace quorvel {

// "The Access database "PATH" is damaged: ", for a sentence to follow.
QString damagedAccessFile(const QString& path);

// The table's definition with its columns; null when libmdb cannot read them.
MdbTableDef* readTableDefinition(MdbCatalogEntry* entry);

// False, with a message, when a page the table's map names cannot be read,
// or when a table whose definition says it is empty holds live rows (libmdb
// would not look at them). Leaves the table rewound.
bool tablePagesReadable(MdbHandle* mdb, MdbTableDef* table, const QString& path, const QString& tableName,
                        QString* error);

// The message for a table that gave other than the rows its definition
// counts; read < 0: it holds rows while its definition says it is empty.
QString rowCountMismatch(const QString& path, const QString& tableName, unsigned stored, int read);

// False, with a message, when the table of tables cannot be read whole: a
// table missing from it would be taken for a file that is not one of ours.
bool catalogReadsWhole(MdbHandle* mdb, const QString& path, QString* error);

} // namespace quorvel

#pragma once
// Reads the tables "group" and "data" of an Access (Jet 3 or Jet 4) file,
// opened for reading only. The file's first page must have been checked
// (checkJetFile) before: the reader underneath trusts the file.

#include "records/access/JetFileHeader.h"
#include "records/access/OldRecords.h"

#include <QString>

namespace quorvel {

// Why nothing could be imported from an old records file; records/ui
// (AccessMessages) says it.
struct OldRecordsProblem {
    enum class Kind {
        None,
        Unavailable,            // this build reads no Access files
        FileCheck,              // the check of the file's pages found jet
        CannotOpen,             // not openable as an Access database
        NoTableList,            // its list of tables cannot be read
        DefinitionUnreadable,   // table: its definition cannot be read
        PageMapUnreadable,      // table: the map of its pages cannot be read
        PageUnreadable,         // table: page `page` cannot be read
        RowsInEmptyTable,       // table: holds rows while its definition says it is empty
        RowCountMismatch,       // table: should hold `stored` rows, `read` could be read
        NoSuchTable,            // table
        MissingColumn,          // table, column (label: the old program's name for it)
        WrongColumnKind,        // table, column, label, found, wanted
        RowDamaged,             // table: row `row` is damaged
    };
    // What a column holds, as the old file says and as we need it.
    enum class ColumnKind { YesNo, WholeNumber, Number, Fraction, DateTime, Text, Memo, Other };
    Kind kind = Kind::None;
    QString path;
    JetFileProblem jet;
    QString table;
    QString column;
    QString label;
    ColumnKind found = ColumnKind::Other;
    int foundCode = 0;          // Other: the file's own code for the kind
    ColumnKind wanted = ColumnKind::Other;
    qint64 page = 0;
    qint64 stored = 0;
    qint64 read = 0;
    int row = 0;
    bool failed() const { return kind != Kind::None; }
};

// False when this build cannot read Access files at all.
bool accessReadingAvailable();

// A problem naming the table and the column when a table or a column is
// missing or a column is of a kind that cannot hold its values (text where
// a number or a date-time belongs, and the like), or the file is damaged.
OldRecordsProblem readOldRecords(const QString& path, OldRecords* records);

} // namespace quorvel

#pragma once
// Every difference between SQLite and PostgreSQL the store's statements
// meet, in one place.

#include <QString>

namespace quorvel {

struct StoreDialect {
    bool postgres = false;

    static StoreDialect of(bool isPostgres) { return StoreDialect{isPostgres}; }

    // Qt's driver name.
    QString driver() const;
    // A bound date-time as the "Time" column takes it.
    QString timeParameter() const;
    // "Time" read back as naive text, whatever the server's DateStyle or the
    // driver's time zone.
    QString timeColumn() const;
    // Holds other stations back from the group numbers until the transaction
    // ends; empty where the open file is ours alone anyway.
    QString lockGroupNumbers() const;
    // Ends a SELECT of a group's row: holds other stations' writes of that
    // group (its record, its deletion) back until the transaction ends; empty
    // where the open file is ours alone anyway.
    QString lockingRead() const;
    // The declared type of a column of doubles.
    QString doubleType() const;
    // One row when the table named by the bound value exists.
    QString findTable() const;
    // Keeps "already exists, skipping" notices off the terminal for the rest
    // of the transaction; empty where the engine has none.
    QString quietNotices() const;
    // True: the readings go in one statement (arrays unnested on the server);
    // false: in multi-row INSERTs of readingsPerInsert() rows.
    bool insertsReadingsAsArrays() const { return postgres; }
    static constexpr int readingsPerInsert() { return 300; }   // 900 parameters, inside every engine's limit
};

} // namespace quorvel

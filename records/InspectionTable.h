#pragma once
// The inspection table of the records database: at most one row per group,
// the group's inspection record. A database made before it lacks the table;
// the first transaction that stores a record adds it, and opening or
// reading never does.
//
//   "inspection"
//     "GID"          INTEGER   the group; primary key, references "group", ON DELETE CASCADE
//     "Standard"     text      standardKey(): "iso19840", "pspc", "sspc-pa2", '' for none
//     "Nominal"      real      µm: NDFT; NULL when not given
//     "Maximum"      real      µm; NULL when not given
//     "Minimum"      real      µm; NULL when not given
//     "Profile"      text      profileKey() of the roughness correction: "none", "value"...
//     "Correction"   real      µm, the correction's own value; NULL for 0 unless the profile is "value"
//     "Area"         real      m²; NULL when not given
//     "SpotSize"     INTEGER   readings per spot
//     "SpotLow"      INTEGER   a spot's lowest, in % of the minimum
//     "SpotHigh"     INTEGER   a spot's highest, in % of the maximum
//     "Structure", "Coat", "Inspector", "GaugeSerial", "ProbeSerial"
//                    text      at most RecordsStore::kMaxInspectionText characters, '' when not given
//     "FoilStated"   real      µm: the reference foil's stated thickness; NULL when not given
//     "FoilMeasured" real      µm: what the gauge read on it; NULL when not given
//
// Numbers are stored as given, not rounded. Every function runs inside the
// caller's transaction; values are always bound.

#include "measure/inspection/InspectionRecord.h"
#include "records/StoreDialect.h"
#include "records/StoreError.h"

#include <QSqlError>
#include <QString>
#include <optional>
#include <span>

class QSqlDatabase;

namespace quorvel::InspectionTable {

struct Column {
    const char* name;
    TablesProblem::ColumnKind kind;
};

inline constexpr char kName[] = "inspection";

// Every column, in the order of the table, for the check on opening.
std::span<const Column> columns();
// CREATE TABLE IF NOT EXISTS.
QString createStatement(const StoreDialect& dialect);

// Whether the database has the table; false with why when it cannot tell.
bool exists(QSqlDatabase& db, const StoreDialect& dialect, bool* found, QSqlError* why);
// Adds the table; the caller has found it missing.
bool create(QSqlDatabase& db, const StoreDialect& dialect, QSqlError* why);

// The group's row goes, if it has one.
bool removeRecord(QSqlDatabase& db, int gid, QSqlError* why);
// A new row for the group; the caller removed any earlier one.
bool insertRecord(QSqlDatabase& db, int gid, const InspectionRecord& record, QSqlError* why);

struct ReadRecord {
    bool ok = false;
    std::optional<InspectionRecord> record;   // none: no row, or a row that says nothing
    QSqlError why;                            // the engine failed
    QString badColumn;                        // a value that is no value of ours (ok stays false)
};
ReadRecord readRecord(QSqlDatabase& db, int gid);

// Why the record cannot be stored as it is (InspectionTextTooLong,
// BadInspection), or no error.
StoreError refusal(const InspectionRecord& record, int gid, int maxText);

} // namespace quorvel::InspectionTable

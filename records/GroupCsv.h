#pragma once
// Groups of readings as CSV text for a spreadsheet: RFC 4180 (CRLF line
// ends, a field with a quote, comma, CR or LF in quotes, quotes doubled),
// UTF-8 with a byte-order mark so that spreadsheets take the text as UTF-8.
//
// The first row names the columns, in English whatever the language of the
// program (the file is data, and a script reading it must find them):
//     Group,Time,Probe type,Comment,Index,Reading (µm),
//     Standard,NDFT (µm),Maximum (µm),Minimum (µm),Correction,Correction (µm),
//     Area (m²),Readings per spot,Spot low (%),Spot high (%),Structure,Coat,
//     Inspector,Gauge serial,Probe serial,Foil stated (µm),Foil measured (µm)
// (one line in the file) then one row per reading: the group number (empty
// for a group that was never saved), the date-time as 2026-03-04T05:06:07
// (empty when unknown), the probe type name (empty outside 1..10), the
// comment, the reading's index 1..n in the order of the group, and the
// reading in micrometres with a point and two decimals, rounded as it is
// stored. A group without readings still gets one row, with an empty index
// and reading, so that it is not silently missing.
//
// The group's inspection record follows on each of its rows, as the group's
// number and comment do; all empty when the group has none. The standard and
// the correction are the keys the command line takes ("iso19840", "pspc",
// "sspc-pa2"; "value", "fine", "medium", "coarse"), empty for none; the
// correction in µm only for a correction of its own value. Numbers are
// written as they were given, with a point and as many digits as they need;
// a number not given is left empty. The spot figures are the record's
// whatever its standard.
//
// A text field that begins with = + - @, a tab or a CR would be taken by a
// spreadsheet as a formula; it is written with a leading apostrophe, so the
// spreadsheet shows it as text and runs nothing. Readings are numbers and
// are never changed.

#include "measure/inspection/InspectionRecord.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>

namespace quorvel {

struct CsvGroup {
    std::optional<int> gid;        // none: a group never saved
    QDateTime time;                // invalid: left empty
    int probe = 0;                 // probe type number; outside 1..10 an empty name
    QString comment;
    std::vector<float> readings;   // in the group's order
    std::optional<InspectionRecord> inspection = std::nullopt;   // none: the inspection columns stay empty
};

namespace csv {

// The byte-order mark and the column names, with their CRLF.
QByteArray header();
// One text field, quoted when it must be, guarded against formulas.
QByteArray textField(const QString& text);
// A reading as it is stored: "12.30".
QByteArray readingField(float value);
// The group's rows, appended to out.
void appendRows(const CsvGroup& group, QByteArray* out);

} // namespace csv

} // namespace quorvel

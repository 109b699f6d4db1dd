#pragma once
// The rows of the two tables of an old records file as they were read, with
// every value that was NULL left empty. Rows are numbered from 1 in the order
// the file holds them, so that a report can point at them.

#include <QString>
#include <QtGlobal>
#include <optional>
#include <vector>

namespace quorvel {

struct OldGroupRow {
    int row = 0;
    std::optional<qint64> gid;
    std::optional<double> time;   // days since 1899-12-30, local clock time
    std::optional<qint64> probeType;
    std::optional<QString> comment;
};

struct OldReadingRow {
    int row = 0;
    std::optional<qint64> gid;
    std::optional<qint64> did;
    std::optional<double> data;
};

struct OldRecords {
    std::vector<OldGroupRow> groups;
    std::vector<OldReadingRow> readings;
};

} // namespace quorvel

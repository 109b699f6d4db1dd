#pragma once
// Ready-made old records files: the two tables the old program kept, `group`
// (one row per group of readings) and `data` (one row per reading), filled
// for the cases the importer must handle.

#include "JetFileWriter.h"

#include <QString>
#include <vector>

namespace quorvel::test {

// `group`: GID Long, Time DateTime, Sen Byte, Rem Text(50); rows in that order.
JetTable oldGroupTable(std::vector<std::vector<QVariant>> rows);
// `data`: GID Long, DID Long, Data Double; rows in that order. DID counts the
// readings of a group from 1.
JetTable oldDataTable(std::vector<std::vector<QVariant>> rows);

// Every builder returns the tables of one file, `group` first. Readings have
// two decimals, as the old program wrote them.

// Three groups (GID 1..3) with 3, 2 and 4 readings (12.3, 45.6, 7.8, ...).
std::vector<JetTable> smallOldRecords();
// Four groups whose comments are Chinese, some mixed with Latin letters
// ("涂层厚度 第二批", "钢板 AB-12 号", ...).
std::vector<JetTable> chineseCommentOldRecords();
// Three groups; GID 2 has no rows in `data`.
std::vector<JetTable> emptyGroupOldRecords();
// One group (GID 1) with 65530 readings, so `data` spans many pages;
// reading i (DID i+1) is manyReadingsValue(i).
constexpr int kManyReadings = 65530;
std::vector<JetTable> manyReadingsOldRecords();
double manyReadingsValue(int index);
// Like the small file, but `group`.Sen is a Text(50) column ("1", "2", ...).
std::vector<JetTable> textSensorOldRecords();
// Two groups and a reading whose GID (99) has no group.
std::vector<JetTable> orphanReadingOldRecords();
// Two groups; one reading of GID 1 has a NULL Data value.
std::vector<JetTable> nullReadingOldRecords();
// Two groups; GID 2 has a NULL Rem.
std::vector<JetTable> nullCommentOldRecords();

struct OldRecordsFixture {
    const char* name;   // fit for a test name: letters and digits only
    std::vector<JetTable> (*build)();
};
// All the builders above, for table-driven tests.
const std::vector<OldRecordsFixture>& oldRecordsFixtures();

} // namespace quorvel::test

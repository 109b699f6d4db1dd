#include "OldRecordsFixtures.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

namespace quorvel::test {

JetTable oldGroupTable(std::vector<std::vector<QVariant>> rows)
{
    return JetTable{QStringLiteral("group"),
                    {{QStringLiteral("GID"), JetType::Long},
                     {QStringLiteral("Time"), JetType::DateTime},
                     {QStringLiteral("Sen"), JetType::Byte},
                     {QStringLiteral("Rem"), JetType::Text, 50}},
                    std::move(rows)};
}

JetTable oldDataTable(std::vector<std::vector<QVariant>> rows)
{
    return JetTable{QStringLiteral("data"),
                    {{QStringLiteral("GID"), JetType::Long},
                     {QStringLiteral("DID"), JetType::Long},
                     {QStringLiteral("Data"), JetType::Double}},
                    std::move(rows)};
}

namespace {

QVariant at(int day, int hour, int minute, int second = 0)
{
    return QDateTime(QDate(2009, 4, day), QTime(hour, minute, second));
}

// Readings of one group, DID counting from 1.
void addReadings(std::vector<std::vector<QVariant>>& rows, int gid, const std::vector<QVariant>& readings)
{
    int did = 1;
    for (const QVariant& r : readings)
        rows.push_back({gid, did++, r});
}

// The old program wrote readings with two decimals.
std::vector<QVariant> readings(std::initializer_list<double> values)
{
    return std::vector<QVariant>(values.begin(), values.end());
}

} // namespace

std::vector<JetTable> smallOldRecords()
{
    std::vector<std::vector<QVariant>> data;
    addReadings(data, 1, readings({12.3, 45.6, 7.8}));
    addReadings(data, 2, readings({101.25, 99.75}));
    addReadings(data, 3, readings({0.05, 1500.0, 250.5, 33.33}));
    return {oldGroupTable({{1, at(14, 9, 30, 5), 1, QStringLiteral("Panel A")},
                           {2, at(14, 10, 2, 47), 2, QStringLiteral("Panel B, edge")},
                           {3, at(15, 16, 45, 0), 1, QStringLiteral("Panel C")}}),
            oldDataTable(std::move(data))};
}

std::vector<JetTable> chineseCommentOldRecords()
{
    std::vector<std::vector<QVariant>> data;
    addReadings(data, 1, readings({56.12, 57.3}));
    addReadings(data, 2, readings({60.08}));
    addReadings(data, 3, readings({61.45, 59.9}));
    addReadings(data, 4, readings({58.76}));
    // Stored differently: all two-byte, switching between one- and two-byte
    // characters, starting with one-byte ones, and with U+4E00 (never compressed).
    return {oldGroupTable({{1, at(20, 8, 15, 0), 1, QStringLiteral("涂层厚度 第二批")},
                           {2, at(20, 8, 40, 12), 1, QStringLiteral("钢板 AB-12 号")},
                           {3, at(20, 9, 5, 30), 2, QStringLiteral("Batch 7 涂层")},
                           {4, at(20, 9, 20, 0), 2, QStringLiteral("一号板 test")}}),
            oldDataTable(std::move(data))};
}

std::vector<JetTable> emptyGroupOldRecords()
{
    std::vector<std::vector<QVariant>> data;
    addReadings(data, 1, readings({12.3, 45.6}));
    addReadings(data, 3, readings({7.8}));
    return {oldGroupTable({{1, at(1, 7, 0, 0), 1, QStringLiteral("first")},
                           {2, at(1, 7, 5, 0), 1, QStringLiteral("no readings")},
                           {3, at(1, 7, 10, 0), 2, QStringLiteral("third")}}),
            oldDataTable(std::move(data))};
}

std::vector<JetTable> manyReadingsOldRecords()
{
    std::vector<std::vector<QVariant>> data;
    data.reserve(kManyReadings);
    for (int i = 0; i < kManyReadings; ++i)
        data.push_back({1, i + 1, manyReadingsValue(i)});
    return {oldGroupTable({{1, at(22, 13, 0, 0), 1, QStringLiteral("long run")}}),
            oldDataTable(std::move(data))};
}

double manyReadingsValue(int index)
{
    // 10.00 .. 509.99 in steps of 0.01, repeating: two decimals, all different nearby.
    return (1000 + index % 50000) / 100.0;
}

std::vector<JetTable> textSensorOldRecords()
{
    std::vector<JetTable> tables = smallOldRecords();
    JetTable& group = tables.front();
    for (JetColumn& c : group.columns) {
        if (c.name == QLatin1String("Sen"))
            c.type = JetType::Text;
    }
    for (auto& row : group.rows)
        row[2] = QString::number(row[2].toInt());
    return tables;
}

std::vector<JetTable> orphanReadingOldRecords()
{
    std::vector<std::vector<QVariant>> data;
    addReadings(data, 1, readings({12.3, 45.6}));
    addReadings(data, 99, readings({77.77}));
    addReadings(data, 2, readings({7.8}));
    return {oldGroupTable({{1, at(3, 11, 0, 0), 1, QStringLiteral("one")},
                           {2, at(3, 11, 30, 0), 1, QStringLiteral("two")}}),
            oldDataTable(std::move(data))};
}

std::vector<JetTable> nullReadingOldRecords()
{
    std::vector<std::vector<QVariant>> data;
    addReadings(data, 1, {12.3, QVariant(), 45.6});
    addReadings(data, 2, readings({7.8}));
    return {oldGroupTable({{1, at(5, 9, 0, 0), 1, QStringLiteral("one")},
                           {2, at(5, 9, 20, 0), 1, QStringLiteral("two")}}),
            oldDataTable(std::move(data))};
}

std::vector<JetTable> nullCommentOldRecords()
{
    std::vector<std::vector<QVariant>> data;
    addReadings(data, 1, readings({12.3}));
    addReadings(data, 2, readings({45.6, 7.8}));
    return {oldGroupTable({{1, at(6, 14, 0, 0), 1, QStringLiteral("one")},
                           {2, at(6, 14, 10, 0), 2, QVariant()}}),
            oldDataTable(std::move(data))};
}

const std::vector<OldRecordsFixture>& oldRecordsFixtures()
{
    static const std::vector<OldRecordsFixture> all = {
        {"Small", smallOldRecords},
        {"ChineseComments", chineseCommentOldRecords},
        {"EmptyGroup", emptyGroupOldRecords},
        {"ManyReadings", manyReadingsOldRecords},
        {"SensorAsText", textSensorOldRecords},
        {"OrphanReading", orphanReadingOldRecords},
        {"NullReading", nullReadingOldRecords},
        {"NullComment", nullCommentOldRecords},
    };
    return all;
}

} // namespace quorvel::test

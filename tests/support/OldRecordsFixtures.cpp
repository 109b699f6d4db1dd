#include "OldRecordsFixtures.h"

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

std::vector<JetTable> smallOldRecords() { return {}; }
std::vector<JetTable> chineseCommentOldRecords() { return {}; }
std::vector<JetTable> emptyGroupOldRecords() { return {}; }
std::vector<JetTable> manyReadingsOldRecords() { return {}; }
std::vector<JetTable> textSensorOldRecords() { return {}; }
std::vector<JetTable> orphanReadingOldRecords() { return {}; }
std::vector<JetTable> nullReadingOldRecords() { return {}; }
std::vector<JetTable> nullCommentOldRecords() { return {}; }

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

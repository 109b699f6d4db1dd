// The journal's records read back as written; a journal cut or spoilt in its
// last record gives every whole record before it, one spoilt before its end
// gives nothing.

#include "measure/journal/JournalRecords.h"

#include <gtest/gtest.h>

using namespace quorvel;
using namespace quorvel::journal;

namespace {

GroupSnapshot snapshot(std::vector<float> values, int firstPart = 0, ReadingOrigin origin = {})
{
    GroupSnapshot s;
    s.sinceMs = 1'700'000'000'000;
    s.lastMs = s.sinceMs + 5;
    s.firstOrigin = origin;
    s.firstPart = firstPart;
    s.values = std::move(values);
    return s;
}

// A journal of a downloaded file's three readings and then three live ones;
// lastRecordStart says where the last record begins.
QByteArray sampleJournal(qsizetype* lastRecordStart = nullptr)
{
    QByteArray bytes = header() + beginRecord(snapshot({10.5f, 11.0f, 12.25f}, 3, {ReadingSource::DownloadedFile, 2}));
    bytes += readingRecord(1'700'000'000'100, 40.1f);
    bytes += readingRecord(1'700'000'000'200, 40.2f);
    if (lastRecordStart)
        *lastRecordStart = bytes.size();
    bytes += readingRecord(1'700'000'000'300, 40.3f);
    return bytes;
}

} // namespace

TEST(JournalRecordsTest, shouldReplayTheGroupAndItsReadingsAsWritten)
{
    const JournalContents c = readJournal(sampleJournal());
    ASSERT_EQ(c.state, JournalContents::State::Whole) << c.problem.toStdString();
    EXPECT_EQ(c.group.values, (std::vector<float>{10.5f, 11.0f, 12.25f, 40.1f, 40.2f, 40.3f}));
    EXPECT_EQ(c.group.firstPart, 3);
    EXPECT_EQ(c.group.firstOrigin, (ReadingOrigin{ReadingSource::DownloadedFile, 2}));
    EXPECT_EQ(c.group.sinceMs, 1'700'000'000'000);
    EXPECT_EQ(c.group.lastMs, 1'700'000'000'300);
    EXPECT_EQ(c.records, 4);
    EXPECT_EQ(c.unsavedCount(), 6);
}

TEST(JournalRecordsTest, shouldNotCountAStoredGroupsReadingsAsUnsaved)
{
    QByteArray bytes = header() + beginRecord(snapshot({1, 2, 3, 4}, 3, {ReadingSource::StoredGroup, 7}));
    const JournalContents c = readJournal(bytes);
    EXPECT_EQ(c.unsavedCount(), 1);
}

TEST(JournalRecordsTest, shouldStartAfreshAtEachGroupRecord)
{
    QByteArray bytes = sampleJournal() + beginRecord(snapshot({5.0f})) + readingRecord(9, 6.0f);
    const JournalContents c = readJournal(bytes);
    EXPECT_EQ(c.group.values, (std::vector<float>{5.0f, 6.0f}));
    EXPECT_EQ(c.group.firstPart, 0);
}

TEST(JournalRecordsTest, shouldKeepEveryWholeRecordWhenTheLastIsCutAtAnyByte)
{
    qsizetype lastStart = 0;
    const QByteArray whole = sampleJournal(&lastStart);
    const std::vector<float> allButLast{10.5f, 11.0f, 12.25f, 40.1f, 40.2f};
    for (qsizetype cut = lastStart; cut < whole.size(); ++cut) {
        const JournalContents c = readJournal(whole.left(cut));
        SCOPED_TRACE("cut at byte " + std::to_string(cut));
        EXPECT_EQ(c.state, cut == lastStart ? JournalContents::State::Whole : JournalContents::State::TornTail);
        EXPECT_EQ(c.group.values, allButLast);
        EXPECT_EQ(c.wholeBytes, lastStart);
    }
}

TEST(JournalRecordsTest, shouldDropALastRecordThatIsSpoiltOrZeroed)
{
    qsizetype lastStart = 0;
    const QByteArray whole = sampleJournal(&lastStart);
    QByteArray spoilt = whole;
    spoilt[whole.size() - 6] = char(spoilt[whole.size() - 6] ^ 0x10);   // a bit of the value
    QByteArray zeroed = whole.left(lastStart) + QByteArray(whole.size() - lastStart, '\0');
    for (const QByteArray& bytes : {spoilt, zeroed}) {
        const JournalContents c = readJournal(bytes);
        EXPECT_EQ(c.state, JournalContents::State::TornTail);
        EXPECT_EQ(c.group.values.size(), 5u);
    }
}

TEST(JournalRecordsTest, shouldCallAJournalSpoiltBeforeItsEndDamaged)
{
    const QByteArray whole = sampleJournal();
    QByteArray middle = whole;
    middle[20] = char(middle[20] ^ 0x01);   // inside the group record
    QByteArray readingFirst = header() + readingRecord(1, 2.0f);
    QByteArray strangeLength = whole;
    strangeLength[8 + 3] = char(0x7f);   // the first record's length, far beyond any record
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"a spoilt record with records after it", middle},
        {"a reading before any group", readingFirst},
        {"a record of impossible length", strangeLength},
        {"not a journal", QByteArray("PK\3\4 something else entirely")},
        {"a short file that is no journal's start", QByteArray("XY")},
    };
    for (const auto& c : cases) {
        const JournalContents read = readJournal(c.bytes);
        EXPECT_EQ(read.state, JournalContents::State::Damaged) << c.what;
        EXPECT_FALSE(read.problem.isEmpty()) << c.what;
        EXPECT_EQ(read.unsavedCount(), 0) << c.what;
    }
}

TEST(JournalRecordsTest, shouldFindNothingInAnEmptyOrHalfMadeJournal)
{
    for (const QByteArray& bytes : {QByteArray(), header().left(3), header(), header() + beginRecord(snapshot({1.0f})).left(9)}) {
        const JournalContents c = readJournal(bytes);
        EXPECT_EQ(c.state, JournalContents::State::Empty);
        EXPECT_EQ(c.unsavedCount(), 0);
    }
}

TEST(JournalRecordsTest, shouldReplaceTheLastReadingAtTheCapAsTheGroupDoes)
{
    std::vector<float> full(size_t(CurrentGroup::kMaxCount), 1.0f);
    QByteArray bytes = header() + beginRecord(snapshot(full));
    bytes += readingRecord(1, 2.0f) + readingRecord(2, 3.0f);
    const JournalContents c = readJournal(bytes);
    ASSERT_EQ(c.state, JournalContents::State::Whole);
    ASSERT_EQ(int(c.group.values.size()), CurrentGroup::kMaxCount);
    EXPECT_EQ(c.group.values.back(), 3.0f);
    EXPECT_EQ(c.group.values[c.group.values.size() - 2], 1.0f);
}

TEST(JournalRecordsTest, shouldComputeTheUsualCrc32)
{
    EXPECT_EQ(crc32(QByteArrayView("123456789")), 0xCBF43926u);
}

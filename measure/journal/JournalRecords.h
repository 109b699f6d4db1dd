#pragma once
// The journal of unsaved readings on disk: a header, then records. Each
// record is its payload's length, the payload (a type byte first) and a
// CRC-32 of the payload, all little-endian. A Begin record holds the whole
// group as it was when its unsaved readings began (or when it was replaced);
// each Reading record one live reading after it, added as the group adds it.
// Reading a journal back replays them.

#include "measure/CurrentGroup.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <cstdint>
#include <vector>

namespace quorvel::journal {

enum class RecordType : uint8_t { Begin = 1, Reading = 2 };

// The group a Begin record holds.
struct GroupSnapshot {
    qint64 sinceMs = 0;   // when its oldest unsaved reading came, ms since 1970 UTC
    qint64 lastMs = 0;    // when its latest one came
    ReadingOrigin firstOrigin;   // readings [0, firstPart) came from here, the rest from the gauge
    int firstPart = 0;
    std::vector<float> values;
};

QByteArray header();
QByteArray beginRecord(const GroupSnapshot& snapshot);
QByteArray readingRecord(qint64 atMs, float micrometres);

// The largest payload a record may have: a Begin of a full group.
constexpr qint64 kMaxPayload = 1 + 8 + 8 + 1 + 4 + 4 + 4 + qint64(CurrentGroup::kMaxCount) * 4;

struct JournalContents {
    enum class State {
        Empty,      // no group in it (also a header cut short)
        Whole,      // every record whole
        TornTail,   // the last record cut short or spoilt, as a power cut leaves it: dropped
        Damaged,    // spoilt before its end, or not a journal: nothing in it can be trusted
    };
    State state = State::Empty;
    QString problem;            // what was wrong, for the log (TornTail, Damaged)
    qint64 wholeBytes = 0;      // the length of the whole records from the start
    int records = 0;            // whole records read
    GroupSnapshot group;        // the group after replaying them; lastMs the latest reading's time

    bool hasGroup() const { return state == State::Whole || state == State::TornTail; }
    // Readings the records database does not hold.
    int unsavedCount() const;
};

JournalContents readJournal(QByteArrayView bytes);

// CRC-32 as zlib and PNG compute it.
uint32_t crc32(QByteArrayView bytes);

} // namespace quorvel::journal

#pragma once
// The current group: the one group of readings the program works on. It is
// written only through the operations below, knows where each reading came
// from and whether the records database holds it, and says what changed.

#include "GroupStats.h"
#include <QDateTime>
#include <QObject>
#include <QString>
#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

namespace quorvel {

// Where a reading of the current group came from.
enum class ReadingSource : uint8_t {
    Gauge,            // measured live
    DownloadedFile,   // one of the gauge's stored files, as downloaded
    StoredGroup,      // a group of the records database
};

struct ReadingOrigin {
    ReadingSource source = ReadingSource::Gauge;
    int number = 0;   // the file's slot (1..6) or the stored group's number; 0 for the gauge
    bool operator==(const ReadingOrigin&) const = default;
};

// What a change did to the group, so that a follower can do only the work
// it needs.
enum class GroupChange {
    Appended,          // one live reading added at the end; count() 1 means a new group began
    LastOverwritten,   // a live reading at the cap replaced the last reading
    Replaced,          // every reading replaced: a downloaded file, a stored group, or
                       // readings an earlier run kept in its journal
    Cleared,           // emptied
    Stored,            // now held by the records database; the readings are unchanged
};

class CurrentGroup : public QObject {
    Q_OBJECT
public:
    static constexpr int kMaxCount = 65530;

    explicit CurrentGroup(QObject* parent = nullptr);

    int count() const { return int(m_values.size()); }
    bool isEmpty() const { return m_values.empty(); }
    std::span<const float> readings() const { return m_values; }
    // Reading i, counted from 0.
    float value(int i) const { return m_values[size_t(i)]; }

    ReadingOrigin origin(int i) const;
    bool isStored(int i) const { return origin(i).source == ReadingSource::StoredGroup; }
    int countFrom(ReadingSource source) const;
    // Readings the records database does not hold.
    int unstoredCount() const { return count() - countFrom(ReadingSource::StoredGroup); }
    // The slot of the downloaded file the first countFrom(DownloadedFile)
    // readings came from; 0 when none did.
    int downloadedFile() const;

    // The number of the stored group the current group is, unchanged (after
    // LOAD or SAVE); 0 when it is not one.
    int storedGroupNumber() const { return m_storedNumber; }
    // SAVE stored this very group: saving it again would store a copy, and
    // the next live reading starts a new group.
    bool isJustSaved() const { return m_justSaved; }
    // The readings the group has in all: more than count() only while it is
    // a stored group of which LOAD brought the first part.
    qint64 wholeCount() const { return m_storedNumber != 0 ? std::max<qint64>(m_storedTotal, count()) : count(); }

    int probeType() const { return m_probeType; }
    // Comment and time of the stored group; they mean something only while
    // storedGroupNumber() is set.
    const QString& comment() const { return m_comment; }
    const QDateTime& time() const { return m_time; }

    // A reading measured live. At kMaxCount the last reading is overwritten;
    // after SAVE the reading starts a new group.
    void appendLive(float micrometres);
    // The readings of downloaded file slot (1..6), at most kMaxCount of them.
    void replaceWithFile(int slot, std::span<const float> values);
    // Stored group number from the records database, at most kMaxCount readings.
    // storedTotal: how many readings the database holds for it, when more
    // than a group holds (only the first kMaxCount are here).
    void replaceWithStored(int number, std::span<const float> values, const QDateTime& time, const QString& comment,
                           int probeType, qint64 storedTotal = 0);
    // Readings an earlier run kept in its journal because it ended before they
    // were saved: the first firstPart came from firstOrigin (a stored group
    // keeps its number; a downloaded file's slot did not outlive the run, so
    // its readings count as the gauge's), the rest were measured live.
    void restoreUnsaved(std::span<const float> values, int firstPart, ReadingOrigin firstOrigin);
    // SAVE stored the whole group as group number, with these details.
    void markStored(int number, const QDateTime& time, int probeType, const QString& comment);
    // Empties the group; the probe type goes back to 1.
    void clear();

signals:
    void changed(quorvel::GroupChange change);

private:
    void replace(std::span<const float> values, ReadingOrigin origin);

    std::vector<float> m_values;   // capacity kMaxCount from the start: appending never allocates
    // Readings [0, m_firstPart) came from m_firstOrigin, the rest from the gauge.
    int m_firstPart = 0;
    qint64 m_storedTotal = 0;   // of the stored group LOAD brought, when larger than a group
    ReadingOrigin m_firstOrigin;
    int m_storedNumber = 0;
    bool m_justSaved = false;
    int m_probeType = 1;
    QString m_comment;
    QDateTime m_time;
};

// Two passes with single-precision accumulators; at least one reading.
GroupStats calculateStats(std::span<const float> readings);
inline GroupStats calculateStats(const CurrentGroup& group) { return calculateStats(group.readings()); }

} // namespace quorvel

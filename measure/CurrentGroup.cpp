#include "CurrentGroup.h"

#include "platform/LogCategories.h"

#include <QDebug>
#include <algorithm>
#include <cmath>

namespace quorvel {

CurrentGroup::CurrentGroup(QObject* parent) : QObject(parent)
{
    m_values.reserve(kMaxCount);
}

ReadingOrigin CurrentGroup::origin(int i) const
{
    return i < m_firstPart ? m_firstOrigin : ReadingOrigin{};
}

int CurrentGroup::countFrom(ReadingSource source) const
{
    if (source == ReadingSource::Gauge)
        return count() - (m_firstOrigin.source == ReadingSource::Gauge ? 0 : m_firstPart);
    return m_firstOrigin.source == source ? m_firstPart : 0;
}

int CurrentGroup::downloadedFile() const
{
    return m_firstPart > 0 && m_firstOrigin.source == ReadingSource::DownloadedFile ? m_firstOrigin.number : 0;
}

void CurrentGroup::appendLive(float micrometres)
{
    if (m_justSaved) {
        // The saved readings stay on screen until the first reading of the
        // next group arrives; only then do they go.
        qCDebug(lcMeasure) << "a live reading starts a new group after group" << m_storedNumber << "was saved";
        m_values.clear();
        m_firstPart = 0;
        m_firstOrigin = {};
    }
    m_justSaved = false;
    m_storedNumber = 0;
    if (count() < kMaxCount) {
        m_values.push_back(micrometres);
        if (count() == kMaxCount)
            qCDebug(lcMeasure) << "the group is full: each further live reading replaces the last";
        emit changed(GroupChange::Appended);
        return;
    }
    m_values.back() = micrometres;
    m_firstPart = std::min(m_firstPart, kMaxCount - 1);
    emit changed(GroupChange::LastOverwritten);
}

void CurrentGroup::replace(std::span<const float> values, ReadingOrigin origin)
{
    const size_t n = std::min(values.size(), size_t(kMaxCount));
    m_values.assign(values.begin(), values.begin() + n);
    m_firstPart = int(n);
    m_firstOrigin = origin;
    m_justSaved = false;
    m_storedTotal = 0;
}

void CurrentGroup::replaceWithFile(int slot, std::span<const float> values)
{
    replace(values, {ReadingSource::DownloadedFile, slot});
    m_storedNumber = 0;
    qCDebug(lcMeasure) << "the group is downloaded file slot" << slot << "with" << count() << "readings";
    emit changed(GroupChange::Replaced);
}

void CurrentGroup::replaceWithStored(int number, std::span<const float> values, const QDateTime& time,
                                     const QString& comment, int probeType, qint64 storedTotal)
{
    replace(values, {ReadingSource::StoredGroup, number});
    m_storedNumber = number;
    m_storedTotal = storedTotal;
    m_probeType = probeType;
    m_comment = comment;
    m_time = time;
    qCDebug(lcMeasure) << "the group is stored group" << number << "with" << count() << "readings";
    emit changed(GroupChange::Replaced);
}

void CurrentGroup::restoreUnsaved(std::span<const float> values, int firstPart, ReadingOrigin firstOrigin)
{
    const bool stored = firstOrigin.source == ReadingSource::StoredGroup && firstPart > 0;
    replace(values, stored ? firstOrigin : ReadingOrigin{});
    m_firstPart = stored ? std::min(firstPart, count()) : 0;
    m_storedNumber = 0;
    qCDebug(lcMeasure) << "the group is" << count() << "readings restored from the journal," << unstoredCount()
                       << "of them unsaved";
    emit changed(GroupChange::Replaced);
}

void CurrentGroup::markStored(int number, const QDateTime& time, int probeType, const QString& comment)
{
    m_firstPart = count();
    m_storedTotal = 0;
    m_firstOrigin = {ReadingSource::StoredGroup, number};
    m_storedNumber = number;
    m_justSaved = true;
    m_probeType = probeType;
    m_comment = comment;
    m_time = time;
    qCDebug(lcMeasure) << "the group's" << count() << "readings are stored as group" << number;
    emit changed(GroupChange::Stored);
}

void CurrentGroup::clear()
{
    if (!m_values.empty())
        qCDebug(lcMeasure) << "the group is cleared," << count() << "readings dropped";
    m_values.clear();
    m_firstPart = 0;
    m_firstOrigin = {};
    m_storedNumber = 0;
    m_storedTotal = 0;
    m_justSaved = false;
    m_probeType = 1;
    emit changed(GroupChange::Cleared);
}

GroupStats calculateStats(std::span<const float> v)
{
    GroupStats s;
    const int n = int(v.size());
    if (n == 0)
        return s;
    s.maximum = v[0];
    s.minimum = v[0];
    if (n <= 1) {
        s.average = v[0];
        s.stdDev = 0.0f;   // the sample formula would divide by zero
        return s;
    }
    float sum = 0.0f;   // single: rounded after every addition
    float maximum = v[0], minimum = v[0];
    for (int i = 0; i < n; ++i) {
        maximum = std::max(maximum, v[i]);
        minimum = std::min(minimum, v[i]);
        sum = sum + v[i];
    }
    const float average = float(double(sum) / n);
    float squares = 0.0f;
    for (int i = 0; i < n; ++i) {
        // The difference and its square are exact in double; only the
        // accumulator is rounded to single, after every addition.
        const double d = double(average) - double(v[i]);
        squares = float(double(squares) + d * d);
    }
    s.average = average;
    s.stdDev = float(std::sqrt(double(squares) / double(n - 1)));
    s.maximum = maximum;
    s.minimum = minimum;
    return s;
}

} // namespace quorvel

#include "measure/journal/JournalRecords.h"

#include <QtEndian>
#include <algorithm>
#include <array>
#include <cstring>

namespace quorvel::journal {

namespace {

constexpr char kMagic[8] = {'Q', 'V', 'J', 'O', 'U', 'R', 'N', '1'};
constexpr qint64 kBeginFixed = 1 + 8 + 8 + 1 + 4 + 4 + 4;
constexpr qint64 kReadingPayload = 1 + 8 + 4;

constexpr std::array<uint32_t, 256> makeCrcTable()
{
    std::array<uint32_t, 256> table{};
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t c = i;
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[i] = c;
    }
    return table;
}
constexpr std::array<uint32_t, 256> kCrcTable = makeCrcTable();

class Writer {
public:
    explicit Writer(QByteArray& out) : m_out(out) {}
    template <typename T>
    void put(T value)
    {
        const T le = qToLittleEndian(value);
        m_out.append(reinterpret_cast<const char*>(&le), sizeof le);
    }
    void putFloat(float value)
    {
        uint32_t bits;
        std::memcpy(&bits, &value, sizeof bits);
        put(bits);
    }

private:
    QByteArray& m_out;
};

class Reader {
public:
    explicit Reader(QByteArrayView bytes) : m_bytes(bytes) {}
    template <typename T>
    T take()
    {
        T raw;
        std::memcpy(&raw, m_bytes.data() + m_at, sizeof raw);
        m_at += qsizetype(sizeof raw);
        return qFromLittleEndian(raw);
    }
    float takeFloat()
    {
        const uint32_t bits = take<uint32_t>();
        float value;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }

private:
    QByteArrayView m_bytes;
    qsizetype m_at = 0;
};

QByteArray framed(const QByteArray& payload)
{
    QByteArray record;
    record.reserve(payload.size() + 8);
    Writer w(record);
    w.put(uint32_t(payload.size()));
    record.append(payload);
    w.put(crc32(payload));
    return record;
}

bool allZero(QByteArrayView bytes)
{
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return c == 0; });
}

// Replays one checked payload onto the group; false when it makes no sense.
bool replay(QByteArrayView payload, bool begun, GroupSnapshot& group, QString* problem)
{
    Reader r(payload);
    const auto type = RecordType(r.take<uint8_t>());
    if (type == RecordType::Begin && payload.size() >= kBeginFixed) {
        GroupSnapshot s;
        s.sinceMs = r.take<qint64>();
        s.lastMs = r.take<qint64>();
        const uint8_t source = r.take<uint8_t>();
        s.firstOrigin.number = r.take<int32_t>();
        s.firstPart = r.take<int32_t>();
        const int32_t count = r.take<int32_t>();
        if (source > uint8_t(ReadingSource::StoredGroup) || count < 0 || count > CurrentGroup::kMaxCount
            || s.firstPart < 0 || s.firstPart > count || payload.size() != kBeginFixed + qint64(count) * 4) {
            *problem = QStringLiteral("a group record that does not add up");
            return false;
        }
        s.firstOrigin.source = ReadingSource(source);
        s.values.reserve(size_t(CurrentGroup::kMaxCount));
        for (int i = 0; i < count; ++i)
            s.values.push_back(r.takeFloat());
        group = std::move(s);
        return true;
    }
    if (type == RecordType::Reading && payload.size() == kReadingPayload) {
        if (!begun) {
            *problem = QStringLiteral("a reading before any group");
            return false;
        }
        group.lastMs = r.take<qint64>();
        const float value = r.takeFloat();
        // As the group adds a live reading: at the cap it replaces the last.
        if (int(group.values.size()) < CurrentGroup::kMaxCount) {
            group.values.push_back(value);
        } else {
            group.values.back() = value;
            group.firstPart = std::min(group.firstPart, CurrentGroup::kMaxCount - 1);
        }
        return true;
    }
    *problem = QStringLiteral("a record of unknown kind %1 or length %2").arg(int(type)).arg(payload.size());
    return false;
}

} // namespace

uint32_t crc32(QByteArrayView bytes)
{
    uint32_t c = 0xFFFFFFFFu;
    for (const char ch : bytes)
        c = kCrcTable[(c ^ uint8_t(ch)) & 0xFFu] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

QByteArray header()
{
    return QByteArray(kMagic, sizeof kMagic);
}

QByteArray beginRecord(const GroupSnapshot& s)
{
    QByteArray payload;
    payload.reserve(qsizetype(kBeginFixed + qint64(s.values.size()) * 4));
    Writer w(payload);
    w.put(uint8_t(RecordType::Begin));
    w.put(qint64(s.sinceMs));
    w.put(qint64(s.lastMs));
    w.put(uint8_t(s.firstOrigin.source));
    w.put(int32_t(s.firstOrigin.number));
    w.put(int32_t(s.firstPart));
    w.put(int32_t(s.values.size()));
    for (const float v : s.values)
        w.putFloat(v);
    return framed(payload);
}

QByteArray readingRecord(qint64 atMs, float micrometres)
{
    QByteArray payload;
    payload.reserve(kReadingPayload);
    Writer w(payload);
    w.put(uint8_t(RecordType::Reading));
    w.put(qint64(atMs));
    w.putFloat(micrometres);
    return framed(payload);
}

int JournalContents::unsavedCount() const
{
    if (!hasGroup())
        return 0;
    const int stored = group.firstOrigin.source == ReadingSource::StoredGroup ? group.firstPart : 0;
    return int(group.values.size()) - stored;
}

JournalContents readJournal(QByteArrayView bytes)
{
    JournalContents out;
    const QByteArrayView magic(kMagic, sizeof kMagic);
    if (bytes.size() < magic.size()) {
        // Cut short while it was being made: nothing was in it yet.
        if (!magic.startsWith(bytes)) {
            out.state = JournalContents::State::Damaged;
            out.problem = QStringLiteral("not a journal");
        }
        return out;
    }
    if (!bytes.startsWith(magic)) {
        out.state = JournalContents::State::Damaged;
        out.problem = QStringLiteral("not a journal");
        return out;
    }
    bool begun = false;
    qint64 at = magic.size();
    const qint64 size = bytes.size();
    const auto torn = [&](const QString& why) {
        out.state = begun ? JournalContents::State::TornTail : JournalContents::State::Empty;
        out.problem = why;
    };
    const auto damaged = [&](const QString& why) {
        out = JournalContents{};
        out.state = JournalContents::State::Damaged;
        out.problem = why;
    };
    out.wholeBytes = at;
    while (at < size) {
        const QByteArrayView rest = bytes.sliced(at);
        if (rest.size() < 4) {
            torn(QStringLiteral("the last record is cut short"));
            return out;
        }
        const qint64 length = Reader(rest).take<uint32_t>();
        if (length == 0 || length > kMaxPayload) {
            // A power cut can leave the end of a file as zeros.
            if (allZero(rest))
                torn(QStringLiteral("the file ends in zeros"));
            else
                damaged(QStringLiteral("a record of impossible length at byte %1").arg(at));
            return out;
        }
        if (rest.size() < length + 8) {
            torn(QStringLiteral("the last record is cut short"));
            return out;
        }
        const QByteArrayView payload = rest.sliced(4, length);
        const uint32_t sum = Reader(rest.sliced(4 + length)).take<uint32_t>();
        if (sum != crc32(payload)) {
            if (rest.size() == length + 8)
                torn(QStringLiteral("the last record is spoilt"));
            else
                damaged(QStringLiteral("a spoilt record at byte %1").arg(at));
            return out;
        }
        QString problem;
        if (!replay(payload, begun, out.group, &problem)) {
            damaged(problem + QStringLiteral(" at byte %1").arg(at));
            return out;
        }
        begun = true;
        at += length + 8;
        out.wholeBytes = at;
        ++out.records;
    }
    out.state = begun ? JournalContents::State::Whole : JournalContents::State::Empty;
    return out;
}

} // namespace quorvel::journal

/*
 * Keeps a capped, timestamped in-memory list of link events between portOpened and portClosed, and
 * writes it in one piece through QSaveFile at close. add is the single gate: it ignores events
 * while no port is open and counts, rather than stores, events past kMaxEntries. portOpened does
 * nothing while m_enabled is off, and portClosed turns it off, so a run writes one log unless
 * setEnabled turns logging back on.
 */
#include "EventLog.h"

#include <QDateTime>
#include <QSaveFile>

namespace quorvel {

QString printableBytes(std::string_view bytes)
{
    QString out;
    out.reserve(qsizetype(bytes.size()));
    for (unsigned char c : bytes) {
        // Bytes 0x20 to 0x7E appear as themselves; any other byte, such as CR, becomes <0d> with
        // two lowercase hex digits.
        if (c >= 0x20 && c < 0x7f)
            out += QChar(c);
        else
            out += QStringLiteral("<%1>").arg(uint(c), 2, 16, QLatin1Char('0'));
    }
    return out;
}

EventLog::EventLog(QString path) : m_path(std::move(path)) {}

void EventLog::add(const char* kind, const QString& text)
{
    if (!m_active)
        return;
    // The header line counts toward the cap, so at most kMaxEntries lines plus the dropped-events
    // note are written.
    if (m_entries.size() >= kMaxEntries) {
        ++m_dropped;
        return;
    }
    // Seconds since portOpened, right-aligned in ten characters with three decimals, e.g. "
    // 1.250". The kind is padded to five characters on the left side.
    const double seconds = double(m_sinceOpen.nsecsElapsed()) / 1e9;
    m_entries.append(QStringLiteral("%1  %2  %3")
                        .arg(seconds, 10, 'f', 3)
                        .arg(QLatin1String(kind), -5)
                        .arg(text));
}

void EventLog::portOpened(const QString& device)
{
    if (!m_enabled)
        return;
    // Opening again discards any entries from an earlier session that were not written.
    m_entries.clear();
    m_dropped = 0;
    m_active = true;
    m_sinceOpen.start();
    m_entries.append(QStringLiteral("Link log started %1")
                        .arg(QDateTime::currentDateTime().toString(Qt::ISODateWithMs)));
    add("open", device + QStringLiteral(" at 2400 baud, 8 data bits, no parity, 1 stop bit"));
}

void EventLog::frameSent(const uint8_t* data, int len)
{
    add("sent", printableBytes(std::string_view(reinterpret_cast<const char*>(data), size_t(len))));
}

void EventLog::packetReceived(std::string_view text)
{
    add("recv", printableBytes(text));
}

void EventLog::note(const QString& text)
{
    add("note", text);
}

bool EventLog::portClosed(QString* error)
{
    if (!m_active)
        return true;
    add("close", QString());
    m_active = false;
    m_enabled = false;   // only the first connection of a run is written
    if (m_dropped > 0)
        m_entries.append(QStringLiteral("(%1 later events were not kept)").arg(m_dropped));

    QSaveFile file(m_path);
    bool ok = file.open(QIODevice::WriteOnly | QIODevice::Text);
    if (ok) {
        for (const QString& line : std::as_const(m_entries))
            file.write(line.toUtf8() + '\n');
        ok = file.commit();
    }
    if (!ok && error)
        *error = file.errorString();
    // Entries are cleared whether or not the write succeeded.
    m_entries.clear();
    return ok;
}

} // namespace quorvel

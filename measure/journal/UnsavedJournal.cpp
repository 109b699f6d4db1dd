#include "measure/journal/UnsavedJournal.h"

#include "measure/journal/JournalRecords.h"
#include "platform/LogCategories.h"

#include <QDateTime>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <cerrno>

namespace quorvel {

namespace {

qint64 nowMs()
{
    return QDateTime::currentMSecsSinceEpoch();
}

} // namespace

UnsavedJournal::UnsavedJournal(const CurrentGroup& group, QString path, QObject* parent)
    : QObject(parent), m_group(group), m_path(std::move(path))
{
    m_syncTimer.setSingleShot(true);
    m_syncTimer.setInterval(kSyncIntervalMs);
    connect(&m_syncTimer, &QTimer::timeout, this, &UnsavedJournal::syncDue);
    connect(&group, &CurrentGroup::changed, this, &UnsavedJournal::groupChanged);
}

UnsavedJournal::~UnsavedJournal()
{
    keepForNextStart();
}

void UnsavedJournal::expectRestored(qint64 sinceMs, qint64 lastMs)
{
    m_restored = std::make_pair(sinceMs, lastMs);
}

void UnsavedJournal::groupChanged(GroupChange change)
{
    switch (change) {
    case GroupChange::Appended:
    case GroupChange::LastOverwritten:
        if (m_file.isOpen())
            appendLast();
        else
            begin();
        return;
    case GroupChange::Replaced:
        if (m_group.unstoredCount() > 0)
            begin();
        else
            end();
        return;
    case GroupChange::Cleared:
    case GroupChange::Stored:
        end();
        return;
    }
}

void UnsavedJournal::begin()
{
    journal::GroupSnapshot s;
    if (m_restored) {
        s.sinceMs = m_restored->first;
        s.lastMs = m_restored->second;
        m_restored.reset();
    } else {
        s.sinceMs = s.lastMs = nowMs();
    }
    const int n = m_group.count();
    s.firstPart = m_group.count() - m_group.countFrom(ReadingSource::Gauge);
    s.firstOrigin = s.firstPart > 0 ? m_group.origin(0) : ReadingOrigin{};
    const auto values = m_group.readings();
    s.values.assign(values.begin(), values.begin() + n);
    const QByteArray bytes = journal::header() + journal::beginRecord(s);
    QString why;
    bool ok;
    if (QFileInfo::exists(m_path)) {
        // An earlier file may still hold readings (an earlier run's, being
        // restored): it goes only once the new one is whole on the disk.
        ok = m_file.replace(m_path, bytes, &why);
    } else {
        ok = m_file.open(m_path, &why) && m_file.append(bytes, &why);
        if (ok)
            m_syncer.syncFolderSoon(m_path);   // the new file's name, too, must outlive a power cut
        else
            m_file.remove();
    }
    qCDebug(lcMeasure) << "journal begun with" << n << "readings," << m_group.unstoredCount() << "unsaved";
    wrote(ok, why);
}

void UnsavedJournal::appendLast()
{
    if (m_failing) {
        // A record went missing: only the whole group again makes the file true.
        begin();
        return;
    }
    QString why;
    const bool ok = m_file.append(journal::readingRecord(nowMs(), m_group.value(m_group.count() - 1)), &why);
    wrote(ok, why);
}

void UnsavedJournal::end()
{
    if (!m_file.isOpen() && !QFileInfo::exists(m_path))
        return;
    m_syncTimer.stop();
    m_restored.reset();
    m_file.remove();
    // Saved readings must not come back as unsaved after a power cut.
    m_syncer.syncFolderSoon(m_path);
    m_failing = false;
    qCDebug(lcMeasure) << "journal ended: nothing unsaved";
}

void UnsavedJournal::wrote(bool ok, const QString& why)
{
    if (!ok) {
        if (!m_failing) {
            qCWarning(lcMeasure) << "journal" << m_path << "not written:" << why;
            emit writeFailed(m_path, why);
        }
        m_failing = true;
        return;
    }
    m_failing = false;
    if (!m_syncTimer.isActive())
        m_syncTimer.start();
}

void UnsavedJournal::syncDue()
{
    if (const int failure = m_syncer.takeFailure(); failure != 0 && !m_failing) {
        m_failing = true;
        emit writeFailed(m_path, systemError(failure));
    }
    m_syncer.syncSoon(m_file.descriptor());
}

void UnsavedJournal::syncSoon()
{
    if (!m_file.isOpen())
        return;
    m_syncTimer.stop();
    syncDue();
}

void UnsavedJournal::syncNow()
{
    m_syncTimer.stop();
    if (m_file.isOpen() && !syncToDisk(m_file.descriptor()))
        qCWarning(lcMeasure) << "journal" << m_path << "not flushed:" << systemError(errno);
    m_syncer.waitUntilIdle();
}

void UnsavedJournal::keepForNextStart()
{
    syncNow();
    m_file.close();
}

void UnsavedJournal::discard()
{
    m_syncTimer.stop();
    m_syncer.waitUntilIdle();
    m_file.remove();
    if (QFileInfo::exists(m_path))
        QFile::remove(m_path);
    if (const int folder = openFolderOf(m_path); folder >= 0) {
        syncToDisk(folder);
        closeDescriptor(folder);
    }
}

} // namespace quorvel

#pragma once
// Keeps the current group's unsaved readings in a journal file as they come,
// so that a program that is killed, loses its display or its power can offer
// them back at the next start. It follows the group's changes: a live reading
// adds a record; a group that gets unsaved readings (a downloaded file, the
// first live reading after SAVE, CLEAR or LOAD) starts the file afresh; SAVE,
// CLEAR and a stored group in its place delete it. Each record goes to the
// system at once; the disk gets them at least once a second, on a thread of
// its own, and whenever syncSoon() is called.

#include "measure/CurrentGroup.h"
#include "platform/AppendOnlyFile.h"
#include "platform/FileSyncer.h"

#include <QObject>
#include <QTimer>
#include <optional>

namespace quorvel {

class UnsavedJournal : public QObject {
    Q_OBJECT
public:
    static constexpr int kSyncIntervalMs = 1000;

    UnsavedJournal(const CurrentGroup& group, QString path, QObject* parent = nullptr);
    // Leaves the file as it is, for the next start.
    ~UnsavedJournal() override;

    const QString& path() const { return m_path; }

    // To the disk now, without waiting (a measurement stopped).
    void syncSoon();
    // To the disk, and waits until it is there; the journal goes on.
    void syncNow();
    // To the disk, and waits until it is there: the program ends and the
    // readings stay for the next start.
    void keepForNextStart();
    // The program ends and nothing needs keeping (saved, discarded or none).
    void discard();

    // The group about to be restored from an earlier run's journal had its
    // unsaved readings from sinceMs to lastMs; the file made for it says so.
    void expectRestored(qint64 sinceMs, qint64 lastMs);

    // Flushes to the disk done so far.
    int flushesDone() const { return m_syncer.flushesDone(); }

signals:
    // The file could not be written; said once until a write succeeds again.
    void writeFailed(const QString& path, const QString& why);

private:
    void groupChanged(GroupChange change);
    void begin();
    void appendLast();
    void end();
    void wrote(bool ok, const QString& why);
    void syncDue();

    const CurrentGroup& m_group;
    QString m_path;
    AppendOnlyFile m_file;
    FileSyncer m_syncer;
    QTimer m_syncTimer;
    bool m_failing = false;
    std::optional<std::pair<qint64, qint64>> m_restored;
};

} // namespace quorvel

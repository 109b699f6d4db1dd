#pragma once
// The current group's inspection record follows the group: a loaded group
// brings its own (none: an empty record), SAVE stores it with the group, and
// while the group on screen is a stored one each finished edit is written to
// the database. A new group (the next live reading after SAVE, CLEAR, a
// downloaded file) keeps the record as a draft for the next area.

#include "measure/CurrentGroup.h"
#include "measure/inspection/CurrentInspection.h"
#include "records/DatabaseConfig.h"

#include <QObject>
#include <functional>
#include <optional>

namespace quorvel {

class Messages;

class InspectionKeeper : public QObject {
    Q_OBJECT
public:
    // Where stored groups are; none while SAVE and LOAD may open no database.
    using Database = std::function<std::optional<DatabaseConfig>()>;

    InspectionKeeper(const CurrentGroup& group, CurrentInspection& inspection, Messages& messages, Database database,
                     QObject* parent = nullptr);

    // What SAVE stores with the group: none for an empty record.
    std::optional<InspectionRecord> toSave() const;
    // SAVE stored the group, with toSave(), as group number.
    void saved(int number);
    // LOAD made stored group number the current group; record is its own.
    void loaded(int number, const std::optional<InspectionRecord>& record);
    // The user finished an entry: a stored group's record is written to it,
    // and a failure is said in a box.
    void editFinished();
    // The window closes: an entry still open on a stored group's record is
    // written; quietly, a failure only goes to the log (no box may open).
    void closing(bool quietly);

    // Where the record is kept, in a sentence for the statistics window.
    QString note() const;

signals:
    void noteChanged();

private:
    void writeFailed(const QString& why);
    void write(bool quietly);

    const CurrentGroup& m_group;
    CurrentInspection& m_inspection;
    Messages& m_messages;
    Database m_database;
    int m_writtenGroup = 0;        // the stored group whose record the database holds as m_written
    InspectionRecord m_written;
    bool m_failed = false;         // the last write to m_writtenGroup failed
};

} // namespace quorvel

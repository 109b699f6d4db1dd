#include "app/InspectionKeeper.h"

#include "platform/LogCategories.h"
#include "platform/Messages.h"
#include "records/RecordsStore.h"
#include "records/ui/RecordsCommands.h"
#include "records/ui/StoreMessages.h"

namespace quorvel {

InspectionKeeper::InspectionKeeper(const CurrentGroup& group, CurrentInspection& inspection, Messages& messages,
                                   Database database, QObject* parent)
    : QObject(parent), m_group(group), m_inspection(inspection), m_messages(messages), m_database(std::move(database))
{
    // Whether the group on screen is a stored one can change with any change of it.
    connect(&m_group, &CurrentGroup::changed, this, &InspectionKeeper::noteChanged);
    connect(&m_inspection, &CurrentInspection::changed, this, &InspectionKeeper::noteChanged);
}

std::optional<InspectionRecord> InspectionKeeper::toSave() const
{
    const InspectionRecord& record = m_inspection.record();
    return record.isEmpty() ? std::nullopt : std::optional(record);
}

void InspectionKeeper::saved(int number)
{
    m_writtenGroup = number;
    m_written = m_inspection.record();
    m_failed = false;
    emit noteChanged();
}

void InspectionKeeper::loaded(int number, const std::optional<InspectionRecord>& record)
{
    m_writtenGroup = number;
    m_written = record.value_or(InspectionRecord{});
    m_failed = false;
    m_inspection.setRecord(m_written);
    emit noteChanged();
}

void InspectionKeeper::editFinished()
{
    write(false);
}

void InspectionKeeper::closing(bool quietly)
{
    write(quietly);
}

void InspectionKeeper::write(bool quietly)
{
    const int number = m_group.storedGroupNumber();
    const InspectionRecord record = m_inspection.record();
    if (number == 0 || (number == m_writtenGroup && record == m_written && !m_failed))
        return;   // a draft, or nothing new for the stored group
    const std::optional<DatabaseConfig> db = m_database();
    if (!db)
        return;
    RecordsStore store(*db);
    QString why;
    if (!openStore(store, &why)) {
        if (!quietly)
            writeFailed(why);
        qCWarning(lcApp) << "the inspection record of group" << number << "was not written:" << why;
        return;
    }
    const StoreError error = store.writeInspection(number, record);
    if (error.failed()) {
        qCWarning(lcApp) << "the inspection record of group" << number << "was not written:" << debugText(error);
        if (!quietly)
            writeFailed(storeMessage(StoreTask::SaveInspection, error, *db));
        return;
    }
    qCDebug(lcApp) << "the inspection record of group" << number << "written";
    m_writtenGroup = number;
    m_written = record;
    m_failed = false;
    emit noteChanged();
}

void InspectionKeeper::writeFailed(const QString& why)
{
    m_writtenGroup = m_group.storedGroupNumber();
    m_failed = true;
    emit noteChanged();
    m_messages.show(QString::fromLatin1(kErrorCaption), why, MsgIcon::Error);
}

QString InspectionKeeper::note() const
{
    const int number = m_group.storedGroupNumber();
    if (number == 0)
        return tr("Draft: stored with the readings at SAVE, and kept for the next group.");
    if (number == m_writtenGroup && m_failed)
        return tr("Not saved with group %1: the last change could not be written.").arg(number);
    if (number == m_writtenGroup && m_inspection.record() == m_written)
        return tr("Saved with group %1.").arg(number);
    return tr("Saved with group %1 when the entry is finished.").arg(number);
}

} // namespace quorvel

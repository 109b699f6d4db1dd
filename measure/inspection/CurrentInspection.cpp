#include "measure/inspection/CurrentInspection.h"

namespace quorvel {

CurrentInspection::CurrentInspection(QObject* parent)
    : QObject(parent)
{
}

void CurrentInspection::setRecord(const InspectionRecord& record)
{
    if (record == m_record)
        return;
    m_record = record;
    emit changed();
}

void CurrentInspection::setInputs(const InspectionInputs& inputs)
{
    InspectionRecord record = m_record;
    record.inputs = inputs;
    setRecord(record);
}

} // namespace quorvel

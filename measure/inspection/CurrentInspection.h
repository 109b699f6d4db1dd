#pragma once
// The inspection record of the current group: the one place the window, the
// statistics window, SAVE and PRINT read it from. It follows the group as the
// main window tells it (a loaded group brings its stored record; a new group
// keeps the record as a draft for the next area).

#include "measure/inspection/InspectionRecord.h"

#include <QObject>

namespace quorvel {

class CurrentInspection : public QObject {
    Q_OBJECT
public:
    explicit CurrentInspection(QObject* parent = nullptr);

    const InspectionRecord& record() const { return m_record; }
    const InspectionInputs& inputs() const { return m_record.inputs; }
    // Emits changed() when the record is not the one held.
    void setRecord(const InspectionRecord& record);
    void setInputs(const InspectionInputs& inputs);

signals:
    void changed();

private:
    InspectionRecord m_record;
};

} // namespace quorvel

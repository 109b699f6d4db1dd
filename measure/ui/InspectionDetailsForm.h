#pragma once
// What the inspection record names beside the verdict: where and what was
// measured, by whom, with which gauge and probe, and the reference foil's
// check before measuring.

#include "measure/ThicknessUnits.h"
#include "measure/inspection/InspectionRecord.h"

#include <QGroupBox>

class QComboBox;
class QLabel;
class QLineEdit;

namespace quorvel {

class OptionalNumberEdit;

class InspectionDetailsForm : public QGroupBox {
    Q_OBJECT
public:
    explicit InspectionDetailsForm(QWidget* parent = nullptr);

    // The record's details into record; its inputs are left as they are.
    void fillDetails(InspectionRecord& record) const;
    // Shows the record's details; emits nothing.
    void setDetails(const InspectionRecord& record);
    void setUnit(ThicknessUnit unit);

signals:
    // Any change, while typing too.
    void edited();
    // An entry finished (Return, leaving the field) or a coat chosen.
    void finished();

private:
    QLineEdit* addTextRow(const QString& label, const QString& name);
    OptionalNumberEdit* addFoilRow(const QString& label, const QString& name);

    QLineEdit* m_structure = nullptr;
    QComboBox* m_coat = nullptr;
    QLineEdit* m_inspector = nullptr;
    QLineEdit* m_gaugeSerial = nullptr;
    QLineEdit* m_probeSerial = nullptr;
    OptionalNumberEdit* m_foilStated = nullptr;
    OptionalNumberEdit* m_foilMeasured = nullptr;
    QLabel* m_statedUnit = nullptr;
    QLabel* m_measuredUnit = nullptr;
};

} // namespace quorvel

#pragma once
// The standard an inspection judges against and the figures it needs. Only
// the chosen standard's inputs are shown; the others keep what was typed, so
// that choosing a standard again brings its figures back.

#include "measure/ThicknessUnits.h"
#include "measure/inspection/InspectionInputs.h"

#include <QGroupBox>
#include <map>
#include <vector>

class QComboBox;
class QFormLayout;
class QLabel;
class QSpinBox;

namespace quorvel {

class OptionalNumberEdit;

class InspectionInputsForm : public QGroupBox {
    Q_OBJECT
public:
    explicit InspectionInputsForm(QWidget* parent = nullptr);

    InspectionInputs inputs() const;
    // Shows inputs; emits nothing.
    void setInputs(const InspectionInputs& inputs);
    void setUnit(ThicknessUnit unit);

    QComboBox* standardBox() const { return m_standard; }

signals:
    // Any change, while typing too: the verdict follows.
    void edited();
    // An entry finished (Return, leaving the field) or a choice made.
    void finished();

private:
    void build();
    QComboBox* addChoiceRow(const QString& label, const QString& name);
    OptionalNumberEdit* addNumberRow(const QString& label, const QString& name, bool thickness);
    QSpinBox* addSpinBox(const QString& name, int low, int high, const QString& suffix);
    void showRowsOfStandard();
    // The widget a field's row holds: the field, or the field with its unit.
    QWidget* rowOf(QWidget* field) const;

    QFormLayout* m_form = nullptr;
    QComboBox* m_standard = nullptr;
    OptionalNumberEdit* m_nominal = nullptr;
    OptionalNumberEdit* m_minimum = nullptr;
    OptionalNumberEdit* m_maximum = nullptr;
    QComboBox* m_correction = nullptr;
    OptionalNumberEdit* m_correctionValue = nullptr;
    OptionalNumberEdit* m_area = nullptr;
    QSpinBox* m_spotSize = nullptr;
    QComboBox* m_level = nullptr;
    QSpinBox* m_spotLow = nullptr;
    QSpinBox* m_spotHigh = nullptr;
    QWidget* m_spotBand = nullptr;
    std::map<QWidget*, QWidget*> m_rows;   // a thickness field and its row
    std::vector<QLabel*> m_units;
};

} // namespace quorvel

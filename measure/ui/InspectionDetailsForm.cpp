#include "measure/ui/InspectionDetailsForm.h"

#include "measure/ui/OptionalNumberEdit.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace quorvel {

namespace {
// Long enough for a structure's name or a serial number, short enough for a report's line.
constexpr int kMaxTextLength = 100;
} // namespace

InspectionDetailsForm::InspectionDetailsForm(QWidget* parent) : QGroupBox(tr("Inspection record"), parent)
{
    setObjectName(QStringLiteral("inspectionDetails"));
    auto* form = new QFormLayout(this);
    m_structure = addTextRow(tr("Structure or par&t:"), QStringLiteral("structureEdit"));
    m_coat = new QComboBox(this);
    m_coat->setObjectName(QStringLiteral("coatBox"));
    m_coat->setEditable(true);
    m_coat->setInsertPolicy(QComboBox::NoInsert);
    m_coat->addItems({tr("primer"), tr("intermediate"), tr("top"), tr("total system")});
    m_coat->setCurrentIndex(-1);
    m_coat->lineEdit()->setMaxLength(kMaxTextLength);
    form->addRow(tr("C&oat:"), m_coat);
    connect(m_coat, &QComboBox::editTextChanged, this, &InspectionDetailsForm::edited);
    connect(m_coat, &QComboBox::activated, this, &InspectionDetailsForm::finished);
    connect(m_coat->lineEdit(), &QLineEdit::editingFinished, this, &InspectionDetailsForm::finished);
    m_inspector = addTextRow(tr("Insp&ector:"), QStringLiteral("inspectorEdit"));
    m_gaugeSerial = addTextRow(tr("&Gauge serial number:"), QStringLiteral("gaugeSerialEdit"));
    m_probeSerial = addTextRow(tr("&Probe serial number:"), QStringLiteral("probeSerialEdit"));
    m_foilStated = addFoilRow(tr("Reference foil, stated thic&kness:"), QStringLiteral("foilStatedEdit"));
    m_foilMeasured = addFoilRow(tr("Reference foil, &measured thickness:"), QStringLiteral("foilMeasuredEdit"));
}

QLineEdit* InspectionDetailsForm::addTextRow(const QString& label, const QString& name)
{
    auto* edit = new QLineEdit(this);
    edit->setObjectName(name);
    edit->setMaxLength(kMaxTextLength);
    static_cast<QFormLayout*>(layout())->addRow(label, edit);
    connect(edit, &QLineEdit::textEdited, this, &InspectionDetailsForm::edited);
    connect(edit, &QLineEdit::editingFinished, this, &InspectionDetailsForm::finished);
    return edit;
}

OptionalNumberEdit* InspectionDetailsForm::addFoilRow(const QString& label, const QString& name)
{
    auto* row = new QWidget(this);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    auto* edit = new OptionalNumberEdit(OptionalNumberEdit::Kind::Thickness, row);
    edit->setObjectName(name);
    auto* unit = new QLabel(unitSuffix(edit->unit()).trimmed(), row);
    line->addWidget(edit, 1);
    line->addWidget(unit);
    (m_statedUnit ? m_measuredUnit : m_statedUnit) = unit;
    auto* form = static_cast<QFormLayout*>(layout());
    form->addRow(label, row);
    qobject_cast<QLabel*>(form->labelForField(row))->setBuddy(edit);
    connect(edit, &OptionalNumberEdit::valueEdited, this, &InspectionDetailsForm::edited);
    connect(edit, &QLineEdit::editingFinished, this, &InspectionDetailsForm::finished);
    return edit;
}

void InspectionDetailsForm::fillDetails(InspectionRecord& record) const
{
    record.structure = m_structure->text();
    record.coat = m_coat->currentText();
    record.inspector = m_inspector->text();
    record.gaugeSerial = m_gaugeSerial->text();
    record.probeSerial = m_probeSerial->text();
    record.foilStated = m_foilStated->value();
    record.foilMeasured = m_foilMeasured->value();
}

void InspectionDetailsForm::setDetails(const InspectionRecord& record)
{
    const QSignalBlocker block(m_coat);
    m_structure->setText(record.structure);
    m_coat->setCurrentIndex(m_coat->findText(record.coat));
    m_coat->setEditText(record.coat);
    m_inspector->setText(record.inspector);
    m_gaugeSerial->setText(record.gaugeSerial);
    m_probeSerial->setText(record.probeSerial);
    m_foilStated->setValue(record.foilStated);
    m_foilMeasured->setValue(record.foilMeasured);
}

void InspectionDetailsForm::setUnit(ThicknessUnit unit)
{
    m_foilStated->setUnit(unit);
    m_foilMeasured->setUnit(unit);
    m_statedUnit->setText(unitSuffix(unit).trimmed());
    m_measuredUnit->setText(unitSuffix(unit).trimmed());
}

} // namespace quorvel

#include "measure/ui/InspectionInputsForm.h"

#include "measure/inspection/InspectionRules.h"
#include "measure/inspection/InspectionText.h"
#include "measure/ui/OptionalNumberEdit.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>

namespace quorvel {

namespace {

constexpr int kMaxSpotSize = 1000;
constexpr int kMaxPercent = 1000;

constexpr InspectionStandard kStandards[] = {InspectionStandard::None, InspectionStandard::Iso19840,
                                             InspectionStandard::ImoPspc, InspectionStandard::SspcPa2};
// In the order the correction box lists them.
constexpr RoughnessProfile kProfiles[] = {RoughnessProfile::None, RoughnessProfile::Fine, RoughnessProfile::Medium,
                                          RoughnessProfile::Coarse, RoughnessProfile::Value};

int indexOf(RoughnessProfile profile)
{
    for (int i = 0; i < int(std::size(kProfiles)); ++i) {
        if (kProfiles[i] == profile)
            return i;
    }
    return 0;
}

} // namespace

InspectionInputsForm::InspectionInputsForm(QWidget* parent) : QGroupBox(tr("Standard and inputs"), parent)
{
    setObjectName(QStringLiteral("inspectionInputs"));
    build();
    showRowsOfStandard();
}

void InspectionInputsForm::build()
{
    m_form = new QFormLayout(this);
    m_standard = addChoiceRow(tr("&Standard:"), QStringLiteral("standardBox"));
    for (const InspectionStandard s : kStandards)
        m_standard->addItem(inspection_text::standardName(s), int(s));
    m_nominal = addNumberRow(tr("&NDFT:"), QStringLiteral("nominalEdit"), true);
    m_nominal->setPlaceholderText(tr("required"));
    m_nominal->setToolTip(tr("Nominal dry film thickness"));
    m_minimum = addNumberRow(tr("Minim&um:"), QStringLiteral("minimumEdit"), true);
    m_minimum->setPlaceholderText(tr("required"));
    m_maximum = addNumberRow(tr("Ma&ximum:"), QStringLiteral("maximumEdit"), true);
    m_correction = addChoiceRow(tr("&Roughness correction:"), QStringLiteral("correctionBox"));
    for (const RoughnessProfile p : kProfiles) {
        const double um = rules::correctionMicrometres({p, 0.0});
        QString text = p == RoughnessProfile::None    ? tr("None")
                       : p == RoughnessProfile::Value ? tr("A value of its own")
                       : p == RoughnessProfile::Medium
                           ? tr("Medium, %1 µm (profile not known)").arg(inspection_text::thickness(um))
                           : tr("%1, %2 µm").arg(inspection_text::profileName(p), inspection_text::thickness(um));
        text[0] = text[0].toUpper();
        m_correction->addItem(text, int(p));
    }
    m_correctionValue = addNumberRow(tr("&Correction:"), QStringLiteral("correctionValueEdit"), true);
    m_correctionValue->setPlaceholderText(tr("0 (nothing taken off)"));
    m_area = addNumberRow(tr("&Area (m²):"), QStringLiteral("areaEdit"), false);
    m_spotSize = addSpinBox(QStringLiteral("spotSizeBox"), 1, kMaxSpotSize, QString());
    m_spotSize->setValue(rules::kSspcDefaultSpotSize);
    m_form->addRow(tr("Rea&dings per spot:"), m_spotSize);
    m_level = addChoiceRow(tr("Restriction &level:"), QStringLiteral("levelBox"));
    for (const rules::SspcLevel& l : rules::kSspcLevels)
        m_level->addItem(tr("Level %1 (%2 % / %3 %)").arg(l.level).arg(l.spotLowPercent).arg(l.spotHighPercent), l.level);
    m_level->addItem(tr("Other"), 0);
    m_spotBand = new QWidget(this);
    auto* band = new QHBoxLayout(m_spotBand);
    band->setContentsMargins(0, 0, 0, 0);
    m_spotLow = addSpinBox(QStringLiteral("spotLowBox"), 1, kMaxPercent, tr(" % of the minimum"));
    m_spotHigh = addSpinBox(QStringLiteral("spotHighBox"), 1, kMaxPercent, tr(" % of the maximum"));
    band->addWidget(m_spotLow);
    band->addWidget(m_spotHigh);
    m_form->addRow(tr("Spot &band:"), m_spotBand);
    qobject_cast<QLabel*>(m_form->labelForField(m_spotBand))->setBuddy(m_spotLow);

    connect(m_standard, &QComboBox::currentIndexChanged, this, &InspectionInputsForm::showRowsOfStandard);
    connect(m_correction, &QComboBox::currentIndexChanged, this, &InspectionInputsForm::showRowsOfStandard);
    connect(m_level, &QComboBox::currentIndexChanged, this, [this] {
        if (const int level = m_level->currentData().toInt(); level > 0) {
            for (const rules::SspcLevel& l : rules::kSspcLevels) {
                if (l.level == level) {
                    const QSignalBlocker low(m_spotLow), high(m_spotHigh);
                    m_spotLow->setValue(l.spotLowPercent);
                    m_spotHigh->setValue(l.spotHighPercent);
                }
            }
        }
        showRowsOfStandard();
    });
}

QComboBox* InspectionInputsForm::addChoiceRow(const QString& label, const QString& name)
{
    auto* box = new QComboBox(this);
    box->setObjectName(name);
    m_form->addRow(label, box);
    connect(box, &QComboBox::currentIndexChanged, this, &InspectionInputsForm::edited);
    connect(box, &QComboBox::activated, this, &InspectionInputsForm::finished);
    return box;
}

OptionalNumberEdit* InspectionInputsForm::addNumberRow(const QString& label, const QString& name, bool thickness)
{
    auto* edit = new OptionalNumberEdit(thickness ? OptionalNumberEdit::Kind::Thickness
                                                  : OptionalNumberEdit::Kind::Plain, this);
    edit->setObjectName(name);
    if (thickness) {
        // The unit beside the figure: it follows the window's.
        auto* row = new QWidget(this);
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        line->addWidget(edit, 1);
        auto* unit = new QLabel(unitSuffix(edit->unit()).trimmed(), row);
        line->addWidget(unit);
        m_units.push_back(unit);
        m_rows[edit] = row;
        m_form->addRow(label, row);
        qobject_cast<QLabel*>(m_form->labelForField(row))->setBuddy(edit);
    } else {
        m_form->addRow(label, edit);
    }
    connect(edit, &OptionalNumberEdit::valueEdited, this, &InspectionInputsForm::edited);
    connect(edit, &QLineEdit::editingFinished, this, &InspectionInputsForm::finished);
    return edit;
}

QSpinBox* InspectionInputsForm::addSpinBox(const QString& name, int low, int high, const QString& suffix)
{
    auto* box = new QSpinBox(this);
    box->setObjectName(name);
    box->setRange(low, high);
    box->setSuffix(suffix);
    connect(box, &QSpinBox::valueChanged, this, &InspectionInputsForm::edited);
    connect(box, &QSpinBox::editingFinished, this, &InspectionInputsForm::finished);
    return box;
}

// Only what the chosen standard uses is shown; hidden rows are left out of
// the tab order as well.
void InspectionInputsForm::showRowsOfStandard()
{
    const auto standard = InspectionStandard(m_standard->currentData().toInt());
    const bool iso = standard == InspectionStandard::Iso19840;
    const bool sspc = standard == InspectionStandard::SspcPa2;
    const bool ownValue = RoughnessProfile(m_correction->currentData().toInt()) == RoughnessProfile::Value;
    m_form->setRowVisible(rowOf(m_nominal), iso || standard == InspectionStandard::ImoPspc);
    m_form->setRowVisible(rowOf(m_minimum), sspc);
    m_form->setRowVisible(rowOf(m_maximum), iso || sspc);
    m_maximum->setPlaceholderText(sspc ? tr("required") : tr("not given"));
    m_form->setRowVisible(m_correction, iso);
    m_form->setRowVisible(rowOf(m_correctionValue), iso && ownValue);
    m_form->setRowVisible(m_area, iso);
    m_form->setRowVisible(m_spotSize, sspc);
    m_form->setRowVisible(m_level, sspc);
    m_form->setRowVisible(m_spotBand, sspc && m_level->currentData().toInt() == 0);
}

InspectionInputs InspectionInputsForm::inputs() const
{
    InspectionInputs in;
    in.standard = InspectionStandard(m_standard->currentData().toInt());
    in.nominal = m_nominal->value();
    in.minimum = m_minimum->value();
    in.maximum = m_maximum->value();
    in.correction.profile = RoughnessProfile(m_correction->currentData().toInt());
    in.correction.value = m_correctionValue->value().value_or(0.0);
    in.area = m_area->value();
    in.spotSize = m_spotSize->value();
    in.spotLowPercent = m_spotLow->value();
    in.spotHighPercent = m_spotHigh->value();
    return in;
}

void InspectionInputsForm::setInputs(const InspectionInputs& in)
{
    const QSignalBlocker blocks[] = {QSignalBlocker(m_standard), QSignalBlocker(m_correction),
                                     QSignalBlocker(m_level),    QSignalBlocker(m_spotSize),
                                     QSignalBlocker(m_spotLow),  QSignalBlocker(m_spotHigh)};
    m_standard->setCurrentIndex(std::max(0, m_standard->findData(int(in.standard))));
    m_nominal->setValue(in.nominal);
    m_minimum->setValue(in.minimum);
    m_maximum->setValue(in.maximum);
    m_correction->setCurrentIndex(indexOf(in.correction.profile));
    m_correctionValue->setValue(in.correction.value);
    m_area->setValue(in.area);
    m_spotSize->setValue(in.spotSize);
    m_spotLow->setValue(in.spotLowPercent);
    m_spotHigh->setValue(in.spotHighPercent);
    const int level = rules::sspcLevelOf(in.spotLowPercent, in.spotHighPercent).value_or(0);
    m_level->setCurrentIndex(std::max(0, m_level->findData(level)));
    showRowsOfStandard();
}

void InspectionInputsForm::setUnit(ThicknessUnit unit)
{
    for (OptionalNumberEdit* edit : {m_nominal, m_minimum, m_maximum, m_correctionValue})
        edit->setUnit(unit);
    for (QLabel* label : m_units)
        label->setText(unitSuffix(unit).trimmed());
}

QWidget* InspectionInputsForm::rowOf(QWidget* field) const
{
    const auto it = m_rows.find(field);
    return it != m_rows.end() ? it->second : field;
}

} // namespace quorvel

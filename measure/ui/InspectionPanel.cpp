#include "measure/ui/InspectionPanel.h"

#include "measure/inspection/Inspection.h"
#include "measure/ui/InspectionDetailsForm.h"
#include "measure/ui/InspectionInputsForm.h"
#include "measure/ui/VerdictView.h"

#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

namespace quorvel {

InspectionPanel::InspectionPanel(const CurrentGroup& group, CurrentInspection& inspection, HistogramView* histogram,
                                 QWidget* parent)
    : QWidget(parent), m_group(group), m_inspection(inspection), m_histogram(histogram)
{
    setObjectName(QStringLiteral("inspectionPanel"));
    // In the order Tab goes through them: the inputs, the verdict, the details.
    m_inputs = new InspectionInputsForm(this);
    auto* verdictBox = new QGroupBox(tr("Verdict"), this);
    m_verdictView = new VerdictView(verdictBox);
    (new QVBoxLayout(verdictBox))->addWidget(m_verdictView);
    m_details = new InspectionDetailsForm(this);
    m_note = new QLabel(this);
    m_note->setObjectName(QStringLiteral("recordNote"));
    m_note->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_inputs);
    layout->addWidget(verdictBox);
    layout->addWidget(m_details);
    layout->addWidget(m_note);
    layout->addStretch();

    connect(m_inputs, &InspectionInputsForm::edited, this, &InspectionPanel::formEdited);
    connect(m_details, &InspectionDetailsForm::edited, this, &InspectionPanel::formEdited);
    connect(m_inputs, &InspectionInputsForm::finished, this, &InspectionPanel::recordFinished);
    connect(m_details, &InspectionDetailsForm::finished, this, &InspectionPanel::recordFinished);
    connect(&m_inspection, &CurrentInspection::changed, this, &InspectionPanel::recordChanged);
    showRecord();
    refresh();
}

void InspectionPanel::formEdited()
{
    InspectionRecord record;
    record.inputs = m_inputs->inputs();
    m_details->fillDetails(record);
    m_writing = true;
    m_inspection.setRecord(record);   // judged again through changed()
    m_writing = false;
}

void InspectionPanel::recordChanged()
{
    if (!m_writing)
        showRecord();   // put there from elsewhere: a loaded group's record
    refresh();
}

void InspectionPanel::showRecord()
{
    m_inputs->setInputs(m_inspection.inputs());
    m_details->setDetails(m_inspection.record());
}

void InspectionPanel::refresh()
{
    const std::span<const float> readings = m_group.readings();
    const InspectionInputs& inputs = m_inspection.inputs();
    m_verdict = judgeInspection(readings, inputs, m_group.wholeCount());
    m_verdictView->showVerdict(m_verdict, inputs, readings, m_unit);
    if (!m_histogram)
        return;
    std::vector<float> breaking;
    for (const int r : m_verdict.breakingReadings()) {
        if (size_t(r) < readings.size())
            breaking.push_back(readings[size_t(r)]);
    }
    m_histogram->setInspection(histogramBounds(m_verdict), std::move(breaking));
}

void InspectionPanel::setUnit(ThicknessUnit unit)
{
    m_unit = unit;
    m_inputs->setUnit(unit);
    m_details->setUnit(unit);
    refresh();
}

void InspectionPanel::setRecordNote(const QString& note)
{
    m_note->setText(note);
}

std::vector<HistogramView::Bound> InspectionPanel::histogramBounds(const InspectionVerdict& verdict)
{
    // The clauses judge the readings less the correction: the bounds move up by it.
    const double c = verdict.correction;
    std::vector<HistogramView::Bound> bounds;
    const auto add = [&bounds](double micrometres, const QString& name) {
        const bool known = std::any_of(bounds.begin(), bounds.end(),
                                       [&](const HistogramView::Bound& b) { return b.micrometres == micrometres; });
        if (!known)
            bounds.push_back({micrometres, name});
    };
    for (const InspectionClause& clause : verdict.clauses) {
        switch (clause.kind) {
        case ClauseKind::IsoMean:
        case ClauseKind::PspcAtNominal:
            add(clause.low + c, tr("NDFT"));
            break;
        case ClauseKind::IsoLowest:
        case ClauseKind::PspcLowest:
            add(clause.low + c, tr("%1 % NDFT").arg(clause.kind == ClauseKind::IsoLowest
                                                         ? rules::kIso19840.lowestPercent
                                                         : rules::kPspc.lowestPercent));
            break;
        case ClauseKind::IsoMaximum:
            add(clause.high + c, tr("max"));
            break;
        case ClauseKind::SspcArea:
            add(clause.low, tr("min"));
            add(clause.high, tr("max"));
            break;
        case ClauseKind::IsoBelowNominal:
        case ClauseKind::SspcSpots:
            break;   // the same bounds as above, or bounds of spot means
        }
    }
    return bounds;
}

} // namespace quorvel

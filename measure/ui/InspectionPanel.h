#pragma once
// The statistics window's inspection: the standard and its inputs, the
// record's details and the verdict on the current group, judged again on
// every change of the group or of the record. It edits the current
// inspection record, the one owner: every edit goes there, and a record put
// there from elsewhere (a loaded group's) is shown. The readings that break
// a clause are marked in the window's histogram.

#include "measure/CurrentGroup.h"
#include "measure/ThicknessUnits.h"
#include "measure/inspection/CurrentInspection.h"
#include "measure/inspection/InspectionVerdict.h"
#include "measure/ui/HistogramView.h"

#include <QWidget>

class QLabel;

namespace quorvel {

class InspectionDetailsForm;
class InspectionInputsForm;
class VerdictView;

class InspectionPanel : public QWidget {
    Q_OBJECT
public:
    // histogram may be null: nothing is marked.
    InspectionPanel(const CurrentGroup& group, CurrentInspection& inspection, HistogramView* histogram,
                    QWidget* parent = nullptr);

    // Judges the group again: one pass over its readings.
    void refresh();
    void setUnit(ThicknessUnit unit);
    // Where the record is kept: with a stored group, or as a draft.
    void setRecordNote(const QString& note);

    const InspectionVerdict& verdict() const { return m_verdict; }
    VerdictView* verdictView() const { return m_verdictView; }
    InspectionInputsForm* inputsForm() const { return m_inputs; }

    // The standard's bounds as the histogram draws them, on the readings' scale.
    static std::vector<HistogramView::Bound> histogramBounds(const InspectionVerdict& verdict);

signals:
    // The user finished an entry or made a choice: the record is complete
    // enough to be kept.
    void recordFinished();

private:
    void formEdited();
    void recordChanged();
    void showRecord();

    const CurrentGroup& m_group;
    CurrentInspection& m_inspection;
    HistogramView* m_histogram;
    ThicknessUnit m_unit = ThicknessUnit::Micrometre;
    InspectionInputsForm* m_inputs = nullptr;
    InspectionDetailsForm* m_details = nullptr;
    VerdictView* m_verdictView = nullptr;
    QLabel* m_note = nullptr;
    InspectionVerdict m_verdict;
    bool m_writing = false;   // our own edit is going into the current inspection
};

} // namespace quorvel

#pragma once
// The statistics window: the figures and histogram of the current group,
// following it live, and the limits given as a nominal thickness with a
// tolerance; beside the figures, the inspection against a standard.
// Non-modal; the main window keeps one and refreshes it whenever it redraws
// the group. The limits it edits are the LIMIT command's own, the inspection
// record the current inspection's.

#include "measure/CurrentGroup.h"
#include "measure/Limits.h"
#include "measure/NominalTolerance.h"
#include "measure/ThicknessUnits.h"
#include "measure/inspection/CurrentInspection.h"

#include <QWidget>
#include <map>
#include <memory>

class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace quorvel {

class HistogramView;
class InspectionPanel;

class StatisticsWindow : public QWidget {
    Q_OBJECT
public:
    // The figures whose labels the window shows, by object name "lbl<Name>".
    enum class Figure { Count, Mean, StdDev, Minimum, Maximum, Range, Cv, Outside, Cp, Cpk };

    // The inspection edits the record in inspection.
    StatisticsWindow(const CurrentGroup& data, Limits& limits, CurrentInspection& inspection,
                     QWidget* parent = nullptr);
    // With an inspection record of the window's own.
    StatisticsWindow(const CurrentGroup& data, Limits& limits, QWidget* parent = nullptr);
    ~StatisticsWindow() override;

    // Reads the group and the limits again: after every change of the group
    // (it follows the group itself) and after LIMIT.
    void refresh();
    // Nominal and tolerance may set the limits only while LIMIT could.
    void setLimitsEditable(bool editable);

    ThicknessUnit unit() const { return m_unit; }
    void setUnit(ThicknessUnit unit);
    QString figureText(Figure figure) const;
    HistogramView* histogramView() const { return m_histogram; }
    InspectionPanel* inspectionPanel() const { return m_inspection; }
    // Brings the inspection's tab to the front.
    void showInspection();

    // Sets the limits from the nominal and tolerance fields and switches
    // marking on; the "Set limits" button runs it.
    bool applyNominalTolerance();

signals:
    // The limits changed here: the main window recolours and lights LIMIT.
    void limitsChanged();

private:
    StatisticsWindow(const CurrentGroup& data, Limits& limits, std::unique_ptr<CurrentInspection> own,
                     CurrentInspection* inspection, QWidget* parent);
    QWidget* buildFiguresTab();
    QWidget* buildInspectionTab(CurrentInspection& inspection);
    QWidget* buildFigures();
    QWidget* buildUnits();
    QWidget* buildLimits();
    void showFigures();
    void showLimits();
    void toleranceKindChanged();
    ToleranceKind toleranceKind() const;
    QString thickness(double micrometres) const;

    const CurrentGroup& m_data;
    Limits& m_limits;
    std::unique_ptr<CurrentInspection> m_ownInspection;   // when none was given
    ThicknessUnit m_unit = ThicknessUnit::Micrometre;
    std::map<Figure, QLabel*> m_figures;
    HistogramView* m_histogram = nullptr;
    QRadioButton* m_micrometres = nullptr;
    QRadioButton* m_mils = nullptr;
    QDoubleSpinBox* m_nominal = nullptr;
    QDoubleSpinBox* m_tolerance = nullptr;
    QComboBox* m_toleranceKind = nullptr;
    QPushButton* m_apply = nullptr;
    QLabel* m_limitsText = nullptr;
    QGroupBox* m_figuresBox = nullptr;
    QTabWidget* m_tabs = nullptr;
    InspectionPanel* m_inspection = nullptr;
};

} // namespace quorvel

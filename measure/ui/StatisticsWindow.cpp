#include "measure/ui/StatisticsWindow.h"

#include "measure/GroupStatistics.h"
#include "measure/Histogram.h"
#include "measure/LiveGroupFigures.h"
#include "measure/ui/HistogramView.h"
#include "measure/ui/InspectionPanel.h"
#include "platform/NumberText.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace quorvel {

namespace {
const QString kNotDefined = QStringLiteral(u"\u2014");
constexpr double kMaxThickness = 99999.9;   // µm; the limit inputs take 11 characters

QString objectNameOf(StatisticsWindow::Figure f)
{
    using F = StatisticsWindow::Figure;
    switch (f) {
    case F::Count: return QStringLiteral("countValue");
    case F::Mean: return QStringLiteral("meanValue");
    case F::StdDev: return QStringLiteral("stdDevValue");
    case F::Minimum: return QStringLiteral("minimumValue");
    case F::Maximum: return QStringLiteral("maximumValue");
    case F::Range: return QStringLiteral("rangeValue");
    case F::Cv: return QStringLiteral("cvValue");
    case F::Outside: return QStringLiteral("outsideValue");
    case F::Cp: return QStringLiteral("cpValue");
    case F::Cpk: return QStringLiteral("cpkValue");
    }
    return {};
}

QString ratio(const std::optional<double>& v)
{
    return v ? decimalText(*v, 2) : kNotDefined;
}
} // namespace

StatisticsWindow::StatisticsWindow(const CurrentGroup& data, Limits& limits, CurrentInspection& inspection,
                                   QWidget* parent)
    : StatisticsWindow(data, limits, nullptr, &inspection, parent)
{
}

StatisticsWindow::StatisticsWindow(const CurrentGroup& data, Limits& limits, QWidget* parent)
    : StatisticsWindow(data, limits, std::make_unique<CurrentInspection>(), nullptr, parent)
{
}

StatisticsWindow::StatisticsWindow(const CurrentGroup& data, Limits& limits, std::unique_ptr<CurrentInspection> own,
                                   CurrentInspection* inspection, QWidget* parent)
    : QWidget(parent, Qt::Window), m_data(data), m_limits(limits), m_ownInspection(std::move(own))
{
    setObjectName(QStringLiteral("statisticsWindow"));
    setWindowTitle(tr("Statistics"));
    m_histogram = new HistogramView(this);
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("statisticsTabs"));
    m_tabs->addTab(buildFiguresTab(), tr("&Figures"));
    m_tabs->addTab(buildInspectionTab(inspection ? *inspection : *m_ownInspection), tr("&Inspection"));
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addWidget(m_histogram, 1);
    connect(&m_data, &CurrentGroup::changed, this, &StatisticsWindow::refresh);
    refresh();
}

StatisticsWindow::~StatisticsWindow() = default;

QWidget* StatisticsWindow::buildFiguresTab()
{
    auto* tab = new QWidget(this);
    auto* side = new QVBoxLayout(tab);
    side->addWidget(buildFigures());
    side->addWidget(buildUnits());
    side->addWidget(buildLimits());
    side->addStretch();
    return tab;
}

// Taller than the figures: it scrolls where the screen is short.
QWidget* StatisticsWindow::buildInspectionTab(CurrentInspection& inspection)
{
    m_inspection = new InspectionPanel(m_data, inspection, m_histogram);
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("inspectionScroll"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(m_inspection);
    // Only up and down: the fields keep their width.
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setMinimumWidth(m_inspection->sizeHint().width() + scroll->verticalScrollBar()->sizeHint().width());
    return scroll;
}

void StatisticsWindow::showInspection()
{
    m_tabs->setCurrentIndex(1);
}

QWidget* StatisticsWindow::buildFigures()
{
    auto* box = new QGroupBox(tr("Current group"), this);
    m_figuresBox = box;
    box->setObjectName(QStringLiteral("figuresBox"));
    auto* form = new QFormLayout(box);
    const std::pair<Figure, QString> rows[] = {
        {Figure::Count, tr("Number:")},          {Figure::Mean, tr("Average:")},
        {Figure::StdDev, tr("StdDev:")},         {Figure::Minimum, tr("Minimum:")},
        {Figure::Maximum, tr("Maximum:")},       {Figure::Range, tr("Range:")},
        {Figure::Cv, tr("Coefficient of variation:")}, {Figure::Outside, tr("Outside the limits:")},
        {Figure::Cp, tr("Process capability Cp:")},   {Figure::Cpk, tr("Process capability Cpk:")},
    };
    for (const auto& [figure, caption] : rows) {
        auto* value = new QLabel(box);
        value->setObjectName(objectNameOf(figure));
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        form->addRow(caption, value);
        m_figures[figure] = value;
    }
    return box;
}

QWidget* StatisticsWindow::buildUnits()
{
    auto* box = new QGroupBox(tr("Units"), this);
    auto* row = new QHBoxLayout(box);
    m_micrometres = new QRadioButton(tr("Micrometres (%1)").arg(unitSuffix(ThicknessUnit::Micrometre).trimmed()), box);
    m_micrometres->setObjectName(QStringLiteral("micrometresButton"));
    m_mils = new QRadioButton(tr("Mils (%1)").arg(unitSuffix(ThicknessUnit::Mil).trimmed()), box);
    m_mils->setObjectName(QStringLiteral("milsButton"));
    m_micrometres->setChecked(true);
    row->addWidget(m_micrometres);
    row->addWidget(m_mils);
    connect(m_mils, &QRadioButton::toggled, this,
            [this](bool mils) { setUnit(mils ? ThicknessUnit::Mil : ThicknessUnit::Micrometre); });
    return box;
}

QWidget* StatisticsWindow::buildLimits()
{
    auto* box = new QGroupBox(tr("Nominal thickness and tolerance"), this);
    auto* form = new QFormLayout(box);
    m_nominal = new QDoubleSpinBox(box);
    m_nominal->setObjectName(QStringLiteral("nominalInput"));
    m_nominal->setRange(0.0, kMaxThickness);
    m_nominal->setDecimals(2);
    m_nominal->setSuffix(unitSuffix(ThicknessUnit::Micrometre));
    m_tolerance = new QDoubleSpinBox(box);
    m_tolerance->setObjectName(QStringLiteral("toleranceInput"));
    m_tolerance->setRange(0.0, kMaxThickness);
    m_tolerance->setDecimals(2);
    m_tolerance->setSuffix(unitSuffix(ThicknessUnit::Micrometre));
    m_toleranceKind = new QComboBox(box);
    m_toleranceKind->setObjectName(QStringLiteral("toleranceKindBox"));
    m_toleranceKind->addItem(unitSuffix(ThicknessUnit::Micrometre).trimmed());
    m_toleranceKind->addItem(QStringLiteral("%"));
    auto* toleranceRow = new QHBoxLayout;
    toleranceRow->addWidget(m_tolerance, 1);
    toleranceRow->addWidget(m_toleranceKind);
    m_apply = new QPushButton(tr("Set limits"), box);
    m_apply->setObjectName(QStringLiteral("applyLimitsButton"));
    m_limitsText = new QLabel(box);
    m_limitsText->setObjectName(QStringLiteral("limitsText"));
    form->addRow(tr("Nominal:"), m_nominal);
    form->addRow(tr("Tolerance (\u00B1):"), toleranceRow);
    form->addRow(m_apply);
    form->addRow(m_limitsText);
    connect(m_toleranceKind, &QComboBox::currentIndexChanged, this, &StatisticsWindow::toleranceKindChanged);
    connect(m_apply, &QPushButton::clicked, this, &StatisticsWindow::applyNominalTolerance);
    return box;
}

void StatisticsWindow::refresh()
{
    showFigures();
    showLimits();
    m_inspection->refresh();
}

void StatisticsWindow::setLimitsEditable(bool editable)
{
    m_nominal->setEnabled(editable);
    m_tolerance->setEnabled(editable);
    m_toleranceKind->setEnabled(editable);
    m_apply->setEnabled(editable);
}

void StatisticsWindow::setUnit(ThicknessUnit unit)
{
    m_unit = unit;
    const QSignalBlocker block(m_mils);
    m_mils->setChecked(unit == ThicknessUnit::Mil);
    m_micrometres->setChecked(unit == ThicknessUnit::Micrometre);
    m_histogram->setUnit(unit);
    m_inspection->setUnit(unit);
    refresh();
}

QString StatisticsWindow::figureText(Figure figure) const
{
    return m_figures.at(figure)->text();
}

QString StatisticsWindow::thickness(double micrometres) const
{
    return decimalText(toDisplayUnit(micrometres, m_unit), displayDecimals(m_unit)) + unitSuffix(m_unit);
}

void StatisticsWindow::showFigures()
{
    // Followed reading by reading rather than worked out over the whole group.
    LiveGroupFigures& live = LiveGroupFigures::of(m_data);
    const GroupFigures f = live.figures(m_limits);
    const bool any = f.count > 0;
    // A stored group is named by its number, as PRINT and the status bar name it.
    m_figuresBox->setTitle(m_data.storedGroupNumber() > 0 ? tr("Group %1").arg(m_data.storedGroupNumber())
                                                          : tr("Current group"));
    auto set = [this](Figure figure, const QString& text) { m_figures[figure]->setText(text); };
    set(Figure::Count, QString::number(f.count));
    set(Figure::Mean, any ? thickness(f.mean) : kNotDefined);
    set(Figure::StdDev, any ? thickness(f.standardDeviation) : kNotDefined);
    set(Figure::Minimum, any ? thickness(f.minimum) : kNotDefined);
    set(Figure::Maximum, any ? thickness(f.maximum) : kNotDefined);
    set(Figure::Range, any ? thickness(f.range) : kNotDefined);
    set(Figure::Cv, f.coefficientOfVariation ? decimalText(*f.coefficientOfVariation, 2) + QStringLiteral(" %")
                                             : kNotDefined);
    set(Figure::Outside, f.limitsApplied && any
                             ? QStringLiteral("%1 (%2 %)").arg(f.outsideCount).arg(decimalText(f.outsidePercent, 1))
                             : kNotDefined);
    set(Figure::Cp, ratio(f.cp));
    set(Figure::Cpk, ratio(f.cpk));
    m_histogram->setGroup(live.histogram(), f, m_limits);
}

void StatisticsWindow::showLimits()
{
    const auto nt = nominalFromLimits(m_limits.lower, m_limits.upper, toleranceKind());
    if (nt) {
        m_nominal->setValue(nt->nominal);
        m_tolerance->setValue(nt->tolerance);
    }
    const QString pair = tr("Limits %1 to %2").arg(thickness(m_limits.lower), thickness(m_limits.upper));
    m_limitsText->setText(m_limits.markingOn ? tr("%1, marking on").arg(pair) : tr("%1, marking off").arg(pair));
}

ToleranceKind StatisticsWindow::toleranceKind() const
{
    return m_toleranceKind->currentIndex() == 1 ? ToleranceKind::Percent : ToleranceKind::Micrometres;
}

// Another way of writing the same tolerance: the entries are converted, the
// limits stay until "Set limits".
void StatisticsWindow::toleranceKindChanged()
{
    const bool percent = toleranceKind() == ToleranceKind::Percent;
    m_tolerance->setSuffix(percent ? QStringLiteral(" %") : unitSuffix(ThicknessUnit::Micrometre));
    const double nominal = m_nominal->value();
    const double tolerance = m_tolerance->value();
    if (percent)
        m_tolerance->setValue(nominal > 0.0 ? 100.0 * tolerance / nominal : 0.0);
    else
        m_tolerance->setValue(nominal * tolerance / 100.0);
}

bool StatisticsWindow::applyNominalTolerance()
{
    const NominalTolerance nt{m_nominal->value(), m_tolerance->value(), toleranceKind()};
    if (!quorvel::applyNominalTolerance(m_limits, nt))
        return false;
    refresh();
    emit limitsChanged();
    return true;
}

} // namespace quorvel

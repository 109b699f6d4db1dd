#include "measure/ui/VerdictView.h"

#include "measure/inspection/InspectionText.h"
#include "platform/NumberText.h"

#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <set>

namespace quorvel {

namespace {

// The histogram's green and red, and a grey for no verdict.
const QColor kConformsColour{0x00, 0x80, 0x00};
const QColor kBreaksColour{0xC0, 0x00, 0x00};
const QColor kNoVerdictColour{0x55, 0x55, 0x55};
constexpr int kMostClauses = 4;

QString shownThickness(double micrometres, ThicknessUnit unit)
{
    return decimalText(toDisplayUnit(micrometres, unit), displayDecimals(unit)) + unitSuffix(unit);
}

} // namespace

VerdictView::VerdictView(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("verdictView"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_outcome = addLabel(QStringLiteral("verdictOutcome"));
    QFont big = m_outcome->font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() * 1.6);
    m_outcome->setFont(big);
    m_reason = addLabel(QStringLiteral("verdictReason"));
    m_correction = addLabel(QStringLiteral("verdictCorrection"));
    for (int i = 0; i < kMostClauses; ++i)
        m_clauses.push_back(addLabel(QStringLiteral("verdictClause%1").arg(i)));
    m_advice = addLabel(QStringLiteral("verdictAreaAdvice"));
    m_breakingTitle = addLabel(QStringLiteral("breakingTitle"));
    m_breaking = new QListWidget(this);
    m_breaking->setObjectName(QStringLiteral("breakingList"));
    // A few rows; more scroll.
    m_breaking->setMaximumHeight(m_breaking->fontMetrics().height() * 7);
    layout->addWidget(m_breaking);
    m_breakingTitle->setBuddy(m_breaking);
}

QLabel* VerdictView::addLabel(const QString& name)
{
    auto* label = new QLabel(this);
    label->setObjectName(name);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout()->addWidget(label);
    return label;
}

void VerdictView::showVerdict(const InspectionVerdict& verdict, const InspectionInputs& inputs,
                              std::span<const float> readings, ThicknessUnit unit)
{
    const bool none = inputs.standard == InspectionStandard::None;
    m_outcome->setText(none ? tr("No standard chosen")
                            : tr("%1: %2").arg(inspection_text::standardName(inputs.standard),
                                               inspection_text::outcomeText(verdict.outcome)));
    QPalette pal = m_outcome->palette();
    pal.setColor(QPalette::WindowText, verdict.outcome == VerdictOutcome::Conforms        ? kConformsColour
                                       : verdict.outcome == VerdictOutcome::DoesNotConform ? kBreaksColour
                                                                                          : kNoVerdictColour);
    m_outcome->setPalette(pal);
    const QString reason = none ? QString() : inspection_text::reasonText(verdict, inputs);
    m_reason->setText(reason);
    m_reason->setVisible(!reason.isEmpty());
    const bool corrected = verdict.correction > 0.0 && !verdict.clauses.empty();
    m_correction->setText(corrected ? tr("Each reading less %1 for the roughness of the surface.")
                                          .arg(shownThickness(verdict.correction, unit))
                                    : QString());
    m_correction->setVisible(corrected);
    showClauses(verdict);
    const QString advice = inspection_text::areaAdviceText(verdict, inputs);
    m_advice->setText(advice);
    m_advice->setVisible(!advice.isEmpty());
    listBreaking(verdict, readings, unit);
}

void VerdictView::showClauses(const InspectionVerdict& verdict)
{
    for (size_t i = 0; i < m_clauses.size(); ++i) {
        QLabel* label = m_clauses[i];
        if (i >= verdict.clauses.size()) {
            label->clear();
            label->hide();
            continue;
        }
        const InspectionClause& c = verdict.clauses[i];
        // The word says it; the mark only helps the eye.
        QString text = tr("%1 %2").arg(c.met ? tr("\u2713 Met:") : tr("\u2717 Not met:"),
                                       inspection_text::clauseTitle(c.kind))
                       + QLatin1Char('\n') + inspection_text::clauseFigures(c);
        if (const QString breaking = inspection_text::breakingText(c, verdict.spotSize); !breaking.isEmpty())
            text += QLatin1Char('\n') + breaking;
        label->setText(text);
        label->show();
    }
}

void VerdictView::listBreaking(const InspectionVerdict& verdict, std::span<const float> readings,
                               ThicknessUnit unit)
{
    m_breaking->clear();
    QStringList rows;
    int total = 0;
    if (verdict.standard == InspectionStandard::SspcPa2 && verdict.spotSize > 0) {
        std::set<int> spots;
        for (const InspectionClause& c : verdict.clauses) {
            if (c.bySpot)
                spots.insert(c.breaking.begin(), c.breaking.end());
        }
        total = int(spots.size());
        const size_t size = size_t(verdict.spotSize);
        for (const int spot : spots) {
            if (rows.size() == kMaxListed)
                break;
            const size_t first = size_t(spot) * size;
            QStringList values;
            for (size_t r = first; r < first + size && r < readings.size(); ++r)
                values << shownThickness(readings[r], unit);
            const double mean = size_t(spot) < verdict.values.size() ? verdict.values[size_t(spot)] : 0.0;
            rows << tr("Spot %1 (readings %2 to %3): %4; mean %5")
                        .arg(spot + 1)
                        .arg(first + 1)
                        .arg(first + size)
                        .arg(values.join(QStringLiteral(", ")), shownThickness(mean, unit));
        }
    } else {
        const std::vector<int> breaking = verdict.breakingReadings();
        total = int(breaking.size());
        for (const int r : breaking) {
            if (rows.size() == kMaxListed || size_t(r) >= readings.size())
                break;
            rows << tr("Reading %1: %2").arg(r + 1).arg(shownThickness(readings[size_t(r)], unit));
        }
    }
    if (total > rows.size())
        rows << tr("\u2026 and %n more", nullptr, total - int(rows.size()));
    m_breaking->addItems(rows);
    const bool spots = verdict.standard == InspectionStandard::SspcPa2;
    m_breakingTitle->setText(total == 0  ? tr("Breaking a clause: none")
                             : spots     ? tr("Breaking a clause: %n spot(s)", nullptr, total)
                                         : tr("Breaking a clause: %n reading(s)", nullptr, total));
    m_breaking->setVisible(total > 0);
}

QString VerdictView::outcomeText() const
{
    return m_outcome->text();
}

QStringList VerdictView::clauseTexts() const
{
    QStringList texts;
    for (const QLabel* label : m_clauses) {
        if (!label->text().isEmpty())
            texts << label->text();
    }
    return texts;
}

QStringList VerdictView::breakingRows() const
{
    QStringList rows;
    for (int i = 0; i < m_breaking->count(); ++i)
        rows << m_breaking->item(i)->text();
    return rows;
}

} // namespace quorvel

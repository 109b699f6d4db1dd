#pragma once
// The verdict on the group as the statistics window shows it: the result in
// large words (coloured too, never by colour alone), each clause met or not
// with its figures, why the group cannot be judged, the area advice, and the
// readings or spots that break a clause with their values.

#include "measure/ThicknessUnits.h"
#include "measure/inspection/InspectionInputs.h"
#include "measure/inspection/InspectionVerdict.h"

#include <QWidget>
#include <span>
#include <vector>

class QLabel;
class QListWidget;

namespace quorvel {

class VerdictView : public QWidget {
    Q_OBJECT
public:
    // The most rows the list of breaking readings or spots shows.
    static constexpr int kMaxListed = 100;

    explicit VerdictView(QWidget* parent = nullptr);

    // readings are the group's, as judged; values are shown in unit.
    void showVerdict(const InspectionVerdict& verdict, const InspectionInputs& inputs,
                     std::span<const float> readings, ThicknessUnit unit);

    QString outcomeText() const;
    // The clauses' texts in order, a clause a string.
    QStringList clauseTexts() const;
    QStringList breakingRows() const;

private:
    void showClauses(const InspectionVerdict& verdict);
    void listBreaking(const InspectionVerdict& verdict, std::span<const float> readings, ThicknessUnit unit);
    QLabel* addLabel(const QString& name);

    QLabel* m_outcome = nullptr;
    QLabel* m_reason = nullptr;
    QLabel* m_correction = nullptr;
    std::vector<QLabel*> m_clauses;
    QLabel* m_advice = nullptr;
    QLabel* m_breakingTitle = nullptr;
    QListWidget* m_breaking = nullptr;
};

} // namespace quorvel

#pragma once
// The verdict in words: the standard's name, each clause's title and figures,
// what breaks it, and why a group cannot be judged. In the user's language;
// numbers with the locale's decimal mark (pass QLocale::c() for a point).

#include "measure/inspection/InspectionInputs.h"
#include "measure/inspection/InspectionVerdict.h"

#include <QLocale>
#include <QString>
#include <QStringList>

namespace quorvel::inspection_text {

QString standardName(InspectionStandard standard);
QString profileName(RoughnessProfile profile);
QString outcomeText(VerdictOutcome outcome);
QString clauseTitle(ClauseKind kind);
// "3 of 10 readings (30 %) between 80 and 100 µm; allowed: fewer than 20 %"
QString clauseFigures(const InspectionClause& clause, const QLocale& locale = QLocale());
// "Readings 3, 7 and 12" / "Spots 2 and 5", numbered from 1 as the column
// numbers them; empty when nothing breaks the clause.
QString breakingText(const InspectionClause& clause, int spotSize = 0);
// Why the verdict could not be given; empty when it was.
QString reasonText(const InspectionVerdict& verdict, const InspectionInputs& inputs,
                   const QLocale& locale = QLocale());
// The advised least number of readings for the area, and whether the group has them.
QString areaAdviceText(const InspectionVerdict& verdict, const InspectionInputs& inputs,
                       const QLocale& locale = QLocale());
// The inputs in one line: "NDFT 100 µm, maximum 300 µm, correction medium (25 µm)".
QString inputsText(const InspectionInputs& inputs, const QLocale& locale = QLocale());
// A thickness as the texts show it: at most two decimals, no trailing zeros.
QString thickness(double micrometres, const QLocale& locale = QLocale());
// The whole verdict, a line each: the standard and inputs, the result, then
// one line per clause with its figures and what breaks it, and the advice.
QStringList verdictLines(const InspectionVerdict& verdict, const InspectionInputs& inputs,
                         const QLocale& locale = QLocale());

} // namespace quorvel::inspection_text

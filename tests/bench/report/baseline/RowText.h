#pragma once
// Baseline for the report benchmarks: a reading row's text formatted as it
// was before it was formatted in one call.

#include <QLocale>
#include <QString>

namespace quorvel::baseline {

inline QString rowText(int index, float value, const QLocale& locale)
{
    QString number = QString::asprintf("%8.1f", double(value));
    number.replace(QLatin1Char('.'), locale.decimalPoint());
    return QLatin1Char('[') + QString::number(index) + QLatin1Char(']') + number
        + QStringLiteral("  \u03BCm");   // Greek small mu
}

} // namespace quorvel::baseline

#pragma once
// Numbers as the program's texts show them and as the user types them: the
// locale's decimal mark and no thousands separator, as a spin box shows its
// value. The seven-segment displays and CSV files keep their point.

#include <QLocale>
#include <QString>

#include <optional>

namespace quorvel {

// value with a fixed number of decimals: "47.0" in en_US, "47,0" in de_DE.
QString decimalText(double value, int decimals, const QLocale& locale = QLocale());

// A number the user typed, with the locale's decimal mark or a point (the
// gauge's own), without thousands separators; nothing for anything else.
std::optional<double> typedDecimal(const QString& text, const QLocale& locale = QLocale());

// The decimal marks typedDecimal takes: the point, and the locale's if another.
QString typedDecimalMarks(const QLocale& locale = QLocale());

} // namespace quorvel

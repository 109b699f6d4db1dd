/*
 * Formats decimals with the locale's mark and never a group separator. Parsing maps the locale's
 * mark to a point and hands the text to the C locale.
 */
#include "platform/NumberText.h"

#include <cmath>

namespace quorvel {

QString decimalText(double value, int decimals, const QLocale& locale)
{
    QLocale plain = locale;
    plain.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return plain.toString(value, 'f', decimals);
}

QString typedDecimalMarks(const QLocale& locale)
{
    const QString mark = locale.decimalPoint();
    // de_DE gives ".," so that either mark fits in a character class, and en_US gives just ".".
    return mark == QStringLiteral(".") ? mark : QStringLiteral(".") + mark;
}

std::optional<double> typedDecimal(const QString& text, const QLocale& locale)
{
    QString plain = text;
    const QString mark = locale.decimalPoint();
    if (mark != QStringLiteral("."))
        plain.replace(mark, QStringLiteral("."));
    // One mark at most: "1.2,3" is not a number in any locale.
    if (plain.count(QLatin1Char('.')) > 1)
        return std::nullopt;
    QLocale c = QLocale::c();
    // RejectGroupSeparator makes the C locale refuse a comma left in the text, as in en_US
    // "1,000". isfinite then drops infinities and NaN.
    c.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double v = c.toDouble(plain, &ok);
    return ok && std::isfinite(v) ? std::optional<double>(v) : std::nullopt;
}

} // namespace quorvel

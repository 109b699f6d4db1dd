#include "DateTimeText.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace quorvel {

namespace {
const QDate kEpoch(1899, 12, 30);
constexpr qint64 kMsPerDay = 86400000;
} // namespace

QDateTime dateTimeFromDays(double days)
{
    // Whole days count from the epoch; the fraction is the time of day, also
    // for days before it (the fraction's sign does not follow the day's).
    const double whole = std::trunc(days);
    const qint64 ms = qint64(std::llround(std::fabs(days - whole) * kMsPerDay));
    return QDateTime(kEpoch.addDays(qint64(whole)), QTime(0, 0)).addMSecs(ms);
}

double daysFromDateTime(const QDateTime& dt)
{
    const qint64 whole = kEpoch.daysTo(dt.date());
    const double fraction = double(dt.time().msecsSinceStartOfDay()) / kMsPerDay;
    return whole >= 0 ? double(whole) + fraction : double(whole) - fraction;
}

QStringList formatParts(const QString& format)
{
    QStringList parts;
    for (qsizetype i = 0; i < format.size();) {
        qsizetype end = i + 1;
        if (format[i] == QLatin1Char('\'')) {
            while (end < format.size() && format[end] != QLatin1Char('\''))
                ++end;
            end = std::min(end + 1, format.size());
        } else if (format[i].isLetter()) {
            while (end < format.size() && format[end] == format[i])
                ++end;
        }
        parts.append(format.mid(i, end - i));
        i = end;
    }
    return parts;
}

QString timeFormatWithoutZone(const QString& format)
{
    QStringList parts = formatParts(format);
    // A zone field goes together with the brackets around it: "(t)", "[t]".
    const auto isSeparator = [](const QString& p) {
        return p.size() == 1 && (p[0].isSpace() || p[0] == QLatin1Char(','));
    };
    static const QString opening = QStringLiteral("([\uff08\u3010"), closing = QStringLiteral(")]\uff09\u3011");
    const auto zoneField = [&parts] {
        return std::find_if(parts.cbegin(), parts.cend(), [](const QString& p) { return p.startsWith(QLatin1Char('t')); })
               - parts.cbegin();
    };
    for (qsizetype i = zoneField(); i < parts.size(); i = zoneField()) {
        qsizetype first = i, last = i;
        if (i > 0 && i + 1 < parts.size() && parts[i - 1].size() == 1 && parts[i + 1].size() == 1
            && opening.indexOf(parts[i - 1][0]) >= 0 && opening.indexOf(parts[i - 1][0]) == closing.indexOf(parts[i + 1][0])) {
            --first;
            ++last;
        }
        // The blanks and commas that set the zone apart go with it; between
        // two other fields one blank stays.
        while (first > 0 && isSeparator(parts[first - 1]))
            --first;
        while (last + 1 < parts.size() && isSeparator(parts[last + 1]))
            ++last;
        const bool between = first > 0 && last + 1 < parts.size();
        parts.remove(first, last - first + 1);
        if (between)
            parts.insert(first, QStringLiteral(" "));
    }
    return parts.join(QString());
}

QString dateFormatWithFullYear(const QString& format)
{
    // "yy" (and a lone "y") become "yyyy"; quoted literals stay as they are.
    QStringList parts = formatParts(format);
    for (QString& part : parts) {
        if (part.startsWith(QLatin1Char('y')) && part.size() < 4)
            part = QStringLiteral("yyyy");
    }
    return parts.join(QString());
}

QString dateText(const QDate& date, const QLocale& locale)
{
    return locale.toString(date, dateFormatWithFullYear(locale.dateFormat(QLocale::ShortFormat)));
}

QString timeText(const QTime& time, const QLocale& locale)
{
    return locale.toString(time, timeFormatWithoutZone(locale.timeFormat(QLocale::LongFormat)));
}

QString dateTimeFormat(const QLocale& locale)
{
    return dateFormatWithFullYear(locale.dateFormat(QLocale::ShortFormat)) + QLatin1Char(' ')
        + timeFormatWithoutZone(locale.timeFormat(QLocale::LongFormat));
}

QString dateTimeText(const QDateTime& dt, const QLocale& locale)
{
    const QTime t = dt.time();
    if (t.hour() == 0 && t.minute() == 0 && t.second() == 0)
        return dateText(dt.date(), locale);
    return dateText(dt.date(), locale) + QLatin1Char(' ') + timeText(t, locale);
}

} // namespace quorvel

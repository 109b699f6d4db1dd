#pragma once
// Date-times as the program shows and stores them. A group's time is kept as
// days since 1899-12-30 (a double), the form saved groups carry.

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringList>

namespace quorvel {

QDateTime dateTimeFromDays(double days);
double daysFromDateTime(const QDateTime& dt);

// A date or time format split into quoted literals ('Klock'), runs of one
// field letter ("yyyy", "A", "P") and single other characters.
QStringList formatParts(const QString& format);

// A time format without its time-zone field, the brackets around that field
// and the blanks or comma that set it apart.
QString timeFormatWithoutZone(const QString& format);

// A date format with its year widened to four digits ("M/d/yy" -> "M/d/yyyy").
QString dateFormatWithFullYear(const QString& format);

// Every date and time the program shows follows one rule: the locale's short
// date in its order with a four-digit year ("12/31/2026", "31.12.2026",
// "2026/12/31"), and the locale's time of hours, minutes and seconds without
// a time zone ("1:05:09 PM", "13:05:09").
QString dateText(const QDate& date, const QLocale& locale = QLocale());
QString timeText(const QTime& time, const QLocale& locale = QLocale());
// The date, a blank and the time, as one format (for an editor showing both).
QString dateTimeFormat(const QLocale& locale = QLocale());

// The date, a blank and the time; the blank and the time are left out at
// midnight, the time of groups saved with a date only.
QString dateTimeText(const QDateTime& dt, const QLocale& locale = QLocale());

} // namespace quorvel

#pragma once
// An import plan as text, every value in full, so that two plans compare
// as strings and a difference shows where it lies.

#include "records/access/ImportPlan.h"
#include "records/ui/AccessMessages.h"

#include <QString>
#include <QStringList>

#include <algorithm>

namespace quorvel::test {

inline QString importPlanText(const ImportPlan& plan)
{
    QStringList lines;
    for (const ImportedGroup& g : plan.groups) {
        lines << QStringLiteral("group %1 %2 probe %3 \"%4\" readings %5")
                     .arg(g.oldGid)
                     .arg(g.time.toString(Qt::ISODateWithMs))
                     .arg(g.probeType)
                     .arg(g.comment)
                     .arg(g.readings.size());
        QStringList values;
        for (const ImportedReading& r : g.readings)
            values << QStringLiteral("%1=%2").arg(r.did).arg(r.value, 0, 'g', 17);
        lines << QStringLiteral("  ") + values.join(QLatin1Char(' '));
    }
    lines << QStringLiteral("readings %1").arg(plan.readingCount);
    for (const ImportRemark& s : plan.skipped)
        lines << QStringLiteral("skipped: ") + importRemarkText(s);
    for (const ImportRemark& n : plan.notes)
        lines << QStringLiteral("note: ") + importRemarkText(n);
    return lines.join(QLatin1Char('\n'));
}

// Empty when equal; else the first line that differs, from each side,
// around the first character that differs (a group of many readings is one
// long line).
inline QString firstDifference(const QString& got, const QString& want)
{
    const QStringList a = got.split(QLatin1Char('\n'));
    const QStringList b = want.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i) {
        const QString x = a.value(i);
        const QString y = b.value(i);
        if (x == y)
            continue;
        qsizetype at = 0;
        while (at < x.size() && at < y.size() && x[at] == y[at])
            ++at;
        const qsizetype from = std::max<qsizetype>(0, at - 40);
        return QStringLiteral("line %1, column %2: got \"%3\", want \"%4\"")
            .arg(i + 1).arg(at + 1).arg(x.mid(from, 120), y.mid(from, 120));
    }
    return QString();
}

} // namespace quorvel::test

#include "report/DataReport.h"

#include "measure/ProbeTypes.h"
#include "platform/DateTimeText.h"

#include <QCoreApplication>
#include <cmath>

namespace quorvel {

DataReport::DataReport(ReportVariables& variables) : m_variables(variables)
{
    rows.onFirst = [this] { firstRow(); };
    rows.onNext = [this] { nextRow(); };
    rows.onPrior = [this] { priorRow(); };
}

void DataReport::setUp(const CurrentGroup& currentGroup, const QString& windowCaption, const QDateTime& now)
{
    m_currentGroup = &currentGroup;
    rows.rowCount = currentGroup.count();
    currentRow = 1;
    m_variables.set(QStringLiteral("Title"), QCoreApplication::translate("Report", "Data Report"));
    m_variables.set(QStringLiteral("Describ1"), windowCaption);
    setHeaderTexts(currentGroup, now);
    m_title = windowCaption;
}

void DataReport::setHeaderTexts(const CurrentGroup& currentGroup, const QDateTime& now)
{
    const QString printed = dateTimeText(now, m_locale);
    const int number = currentGroup.storedGroupNumber();
    if (number == 0) {
        m_variables.set(QStringLiteral("Describ2"), QCoreApplication::translate("Report", "Sensor: "));
        m_variables.set(QStringLiteral("Describ4"), QCoreApplication::translate("Report", "Comments: "));
        m_variables.set(QStringLiteral("Describ5"), QCoreApplication::translate("Report", "Time:     Print: ") + printed);
        return;
    }
    // A probe type outside the list (a database edited elsewhere) shows its number.
    const int probeType = currentGroup.probeType();
    const QString probe = probeType > probeNames().size() ? QString::number(probeType) : probeName(probeType);
    // The stored group's number leads, so that a printout finds its group again.
    m_variables.set(QStringLiteral("Describ2"), QCoreApplication::translate("Report", "Group %1").arg(number)
                   + QStringLiteral("    ") + QCoreApplication::translate("Report", "Sensor: ") + probe);
    m_variables.set(QStringLiteral("Describ4"), QCoreApplication::translate("Report", "Comments: ") + currentGroup.comment());
    m_variables.set(QStringLiteral("Describ5"), QCoreApplication::translate("Report", "Time: ")
                   + dateTimeText(currentGroup.time(), m_locale)
                   + QCoreApplication::translate("Report", "    Print: ") + printed);
}

std::optional<PreparedReport> DataReport::prepare(const ProgressCallback& progress)
{
    BandEngine engine(m_template, rows, m_variables,
                      [this](const QString& name, QVariant& value) { variableValue(name, value); });
    return engine.prepare(progress);
}

void DataReport::variableValue(const QString& name, QVariant& value) const
{
    if (name != QLatin1String("Data") || !m_currentGroup || currentRow < 1 || currentRow > m_currentGroup->count())
        return;
    value = rowText(currentRow, m_currentGroup->value(currentRow - 1));
}

namespace {

// A reading as Qt's "%8.1f" writes it: halves rounded away from zero, a minus
// before any negative reading, even one that rounds to 0.0, padded to eight
// places counting the point as one. Qt's general conversion costs more than
// the rest of the layout for a full group's 131060 row texts.
void appendReading(QString& out, float value, const QString& point)
{
    const double tenths = std::round(double(value) * 10);   // exact: a float times ten fits a double
    if (!(std::abs(tenths) < 1e15)) {   // not a number, infinite or huge
        QString number = QString::number(double(value), 'f', 1).rightJustified(8);
        out.append(number.replace(QLatin1Char('.'), point));
        return;
    }
    char digits[24];
    char* const end = digits + sizeof digits;
    char* first = end;
    auto whole = static_cast<unsigned long long>(std::abs(tenths));
    const char tenth = char('0' + whole % 10);
    whole /= 10;
    do {
        *--first = char('0' + whole % 10);
        whole /= 10;
    } while (whole != 0);
    if (value < 0)
        *--first = '-';
    for (qsizetype width = (end - first) + 2; width < 8; ++width)
        out.append(QLatin1Char(' '));
    out.append(QLatin1String(first, end - first)).append(point).append(QLatin1Char(tenth));
}

} // namespace

QString DataReport::rowText(int index, float value) const
{
    QString text;
    text.reserve(24);
    text.append(QLatin1Char('[')).append(QString::number(index)).append(QLatin1Char(']'));
    appendReading(text, value, m_locale.decimalPoint());
    return text.append(QStringLiteral("  \u03BCm"));   // Greek small mu
}

} // namespace quorvel

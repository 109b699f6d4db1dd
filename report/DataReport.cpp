#include "report/DataReport.h"

#include "measure/ProbeTypes.h"
#include "platform/DateTimeText.h"

#include <QCoreApplication>

namespace quorvel {

DataReport::DataReport(ReportVariables& variables) : variables_(variables)
{
    spDs.OnFirst = [this] { spDsFirst(); };
    spDs.OnNext = [this] { spDsNext(); };
    spDs.OnPrior = [this] { spDsPrior(); };
}

void DataReport::setUp(const TDataRec& curData, const QString& windowCaption, const QDateTime& now)
{
    curData_ = &curData;
    spDs.RangeEndCount = curData.Count;
    ReportRow = 1;
    variables_.set(QStringLiteral("Title"), QCoreApplication::translate("Report", "Data Report"));
    variables_.set(QStringLiteral("Describ1"), windowCaption);
    setHeaderTexts(curData, now);
    title_ = windowCaption;
}

void DataReport::setHeaderTexts(const TDataRec& curData, const QDateTime& now)
{
    const QString printed = dateTimeText(now, locale_);
    if (curData.Source != 2) {
        variables_.set(QStringLiteral("Describ2"), QCoreApplication::translate("Report", "Sensor: "));
        variables_.set(QStringLiteral("Describ4"), QCoreApplication::translate("Report", "Comments: "));
        variables_.set(QStringLiteral("Describ5"), QCoreApplication::translate("Report", "Time:     Print: ") + printed);
        return;
    }
    // A probe type outside the list (a database edited elsewhere) shows its number.
    const QString probe = curData.Sensor > probeNames().size() ? QString::number(curData.Sensor)
                                                                : probeName(curData.Sensor);
    variables_.set(QStringLiteral("Describ2"), QCoreApplication::translate("Report", "Sensor: ") + probe);
    variables_.set(QStringLiteral("Describ4"), QCoreApplication::translate("Report", "Comments: ") + curData.Rem);
    variables_.set(QStringLiteral("Describ5"), QCoreApplication::translate("Report", "Time: ")
                   + dateTimeText(dateTimeFromDays(curData.Time), locale_)
                   + QCoreApplication::translate("Report", "    Print: ") + printed);
}

std::optional<PreparedReport> DataReport::prepare(const ProgressCallback& progress)
{
    BandEngine engine(template_, spDs, variables_,
                      [this](const QString& name, QVariant& value) { ReportGetValue(name, value); });
    return engine.prepare(progress);
}

void DataReport::ReportGetValue(const QString& ParName, QVariant& ParValue) const
{
    if (ParName != QLatin1String("Data") || !curData_)
        return;
    ParValue = rowText(ReportRow, curData_->Data[ReportRow]);
}

QString DataReport::rowText(int index, float value) const
{
    // Built piece by piece: a full group asks for 65530 of these per pass, and
    // Qt's asprintf is slow. The reading is Qt's "%8.1f", ties rounded up.
    QString number = QString::number(double(value), 'f', 1).rightJustified(8);
    number.replace(QLatin1Char('.'), locale_.decimalPoint());
    QString text;
    text.reserve(24);
    text.append(QLatin1Char('[')).append(QString::number(index)).append(QLatin1Char(']')).append(number)
        .append(QStringLiteral("  \u03BCm"));   // Greek small mu
    return text;
}

} // namespace quorvel

#include "records/GroupCsv.h"

#include "measure/ProbeTypes.h"

#include <charconv>

namespace quorvel::csv {

namespace {

const QByteArray kCrLf("\r\n");

bool startsLikeFormula(const QString& text)
{
    if (text.isEmpty())
        return false;
    switch (text.front().unicode()) {
    case '=': case '+': case '-': case '@': case '\t': case '\r':
        return true;
    default:
        return false;
    }
}

// A number of the record as it was given: the shortest text that reads back
// as the same double, with a point whatever the locale.
QByteArray numberField(const std::optional<double>& value)
{
    if (!value)
        return {};
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, *value);
    return QByteArray(buffer, int(end.ptr - buffer));
}

// The inspection columns, each with its leading comma; empty fields for a
// group without a record.
QByteArray inspectionFields(const std::optional<InspectionRecord>& record)
{
    constexpr int kColumns = 17;
    if (!record)
        return QByteArray(kColumns, ',');
    const InspectionInputs& in = record->inputs;
    const bool ownCorrection = in.correction.profile == RoughnessProfile::Value;
    const QByteArray fields[kColumns] = {
        textField(standardKey(in.standard)),
        numberField(in.nominal),
        numberField(in.maximum),
        numberField(in.minimum),
        in.correction.profile == RoughnessProfile::None ? QByteArray() : textField(profileKey(in.correction.profile)),
        ownCorrection ? numberField(in.correction.value) : QByteArray(),
        numberField(in.area),
        QByteArray::number(in.spotSize),
        QByteArray::number(in.spotLowPercent),
        QByteArray::number(in.spotHighPercent),
        textField(record->structure),
        textField(record->coat),
        textField(record->inspector),
        textField(record->gaugeSerial),
        textField(record->probeSerial),
        numberField(record->foilStated),
        numberField(record->foilMeasured),
    };
    QByteArray out;
    for (const QByteArray& field : fields)
        out += ',' + field;
    return out;
}

} // namespace

QByteArray header()
{
    return QByteArray("\xEF\xBB\xBF")
        + QStringLiteral("Group,Time,Probe type,Comment,Index,Reading (\u00B5m),"
                         "Standard,NDFT (\u00B5m),Maximum (\u00B5m),Minimum (\u00B5m),Correction,Correction (\u00B5m),"
                         "Area (m\u00B2),Readings per spot,Spot low (%),Spot high (%),Structure,Coat,Inspector,"
                         "Gauge serial,Probe serial,Foil stated (\u00B5m),Foil measured (\u00B5m)").toUtf8()
        + kCrLf;
}

QByteArray textField(const QString& text)
{
    const QString guarded = startsLikeFormula(text) ? QLatin1Char('\'') + text : text;
    QByteArray utf8 = guarded.toUtf8();
    // The apostrophe only works inside quotes in some spreadsheets, so a
    // guarded field is always quoted.
    const bool quote = guarded.size() != text.size() || utf8.contains('"') || utf8.contains(',')
        || utf8.contains('\r') || utf8.contains('\n');
    if (!quote)
        return utf8;
    utf8.replace("\"", "\"\"");
    return '"' + utf8 + '"';
}

QByteArray readingField(float value)
{
    // to_chars ignores the locale: the point stays a point, and it rounds as
    // "%.2f" does, which is how a reading is stored.
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, double(value), std::chars_format::fixed, 2);
    return QByteArray(buffer, int(end.ptr - buffer));
}

void appendRows(const CsvGroup& group, QByteArray* out)
{
    QByteArray lead;
    if (group.gid)
        lead += QByteArray::number(*group.gid);
    lead += ',';
    if (group.time.isValid())
        lead += group.time.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss")).toLatin1();
    lead += ',' + textField(probeName(group.probe)) + ',' + textField(group.comment) + ',';
    const QByteArray tail = inspectionFields(group.inspection) + kCrLf;
    if (group.readings.empty()) {
        *out += lead + ',' + tail;
        return;
    }
    out->reserve(out->size() + qsizetype(group.readings.size()) * (lead.size() + tail.size() + 14));
    for (size_t i = 0; i < group.readings.size(); ++i) {
        *out += lead;
        *out += QByteArray::number(qulonglong(i + 1));
        *out += ',';
        *out += readingField(group.readings[i]);
        *out += tail;
    }
}

} // namespace quorvel::csv

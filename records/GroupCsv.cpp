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

} // namespace

QByteArray header()
{
    return QByteArray("\xEF\xBB\xBF") + QStringLiteral("Group,Time,Probe type,Comment,Index,Reading (\u00B5m)").toUtf8() + kCrLf;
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
    if (group.readings.empty()) {
        *out += lead + ',' + kCrLf;
        return;
    }
    out->reserve(out->size() + qsizetype(group.readings.size()) * (lead.size() + 16));
    for (size_t i = 0; i < group.readings.size(); ++i) {
        *out += lead;
        *out += QByteArray::number(qulonglong(i + 1));
        *out += ',';
        *out += readingField(group.readings[i]);
        *out += kCrLf;
    }
}

} // namespace quorvel::csv

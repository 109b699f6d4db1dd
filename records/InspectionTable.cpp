#include "records/InspectionTable.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>
#include <array>
#include <cmath>

namespace quorvel::InspectionTable {

namespace {

using Kind = TablesProblem::ColumnKind;

constexpr std::array<Column, 18> kColumns{{
    {"GID", Kind::Integer},
    {"Standard", Kind::Text},
    {"Nominal", Kind::Real},
    {"Maximum", Kind::Real},
    {"Minimum", Kind::Real},
    {"Profile", Kind::Text},
    {"Correction", Kind::Real},
    {"Area", Kind::Real},
    {"SpotSize", Kind::Integer},
    {"SpotLow", Kind::Integer},
    {"SpotHigh", Kind::Integer},
    {"Structure", Kind::Text},
    {"Coat", Kind::Text},
    {"Inspector", Kind::Text},
    {"GaugeSerial", Kind::Text},
    {"ProbeSerial", Kind::Text},
    {"FoilStated", Kind::Real},
    {"FoilMeasured", Kind::Real},
}};

// The texts in the order of their columns.
std::array<const QString*, 5> textsOf(const InspectionRecord& r)
{
    return {&r.structure, &r.coat, &r.inspector, &r.gaugeSerial, &r.probeSerial};
}
std::array<QString*, 5> textsOf(InspectionRecord& r)
{
    return {&r.structure, &r.coat, &r.inspector, &r.gaugeSerial, &r.probeSerial};
}
constexpr int kFirstText = 11;

// The optional numbers by column.
struct Number {
    int column;
    std::optional<double> InspectionRecord::*inRecord;   // null: in the inputs
    std::optional<double> InspectionInputs::*inInputs;
};
constexpr std::array<Number, 6> kNumbers{{
    {2, nullptr, &InspectionInputs::nominal},
    {3, nullptr, &InspectionInputs::maximum},
    {4, nullptr, &InspectionInputs::minimum},
    {7, nullptr, &InspectionInputs::area},
    {16, &InspectionRecord::foilStated, nullptr},
    {17, &InspectionRecord::foilMeasured, nullptr},
}};
constexpr int kCorrection = 6;

std::optional<double>& numberIn(InspectionRecord& r, const Number& n)
{
    return n.inRecord ? r.*n.inRecord : r.inputs.*n.inInputs;
}
const std::optional<double>& numberIn(const InspectionRecord& r, const Number& n)
{
    return n.inRecord ? r.*n.inRecord : r.inputs.*n.inInputs;
}

QString columnName(int i)
{
    return QString::fromLatin1(kColumns[size_t(i)].name);
}

QString columnList()
{
    QStringList names;
    for (const Column& c : kColumns)
        names << QLatin1Char('"') + QString::fromLatin1(c.name) + QLatin1Char('"');
    return names.join(QStringLiteral(", "));
}

// A value 0 of a correction without its own value is not given.
std::optional<double> correctionValue(const RoughnessCorrection& c)
{
    if (c.profile != RoughnessProfile::Value && c.value == 0.0)
        return std::nullopt;
    return c.value;
}

QVariant boundNumber(const std::optional<double>& value)
{
    return value ? QVariant(*value) : QVariant(QMetaType::fromType<double>());
}

// False when the stored value is no finite number.
bool readNumber(const QVariant& stored, std::optional<double>* out)
{
    if (stored.isNull()) {
        out->reset();
        return true;
    }
    bool isNumber = false;
    const double value = stored.toDouble(&isNumber);
    if (!isNumber || !std::isfinite(value))
        return false;
    *out = value;
    return true;
}

bool readWhole(const QVariant& stored, int* out)
{
    bool isNumber = false;
    *out = stored.toInt(&isNumber);
    return isNumber && !stored.isNull();
}

// The row's values into r; the first column whose value is none of ours.
QString fill(const QSqlQuery& q, InspectionRecord* r)
{
    const auto standard = standardFromKey(q.value(1).toString());
    if (!standard)
        return columnName(1);
    r->inputs.standard = *standard;
    const QVariant profile = q.value(5);
    const auto profileKind = profile.isNull() ? RoughnessProfile::None : profileFromKey(profile.toString());
    if (!profileKind)
        return columnName(5);
    r->inputs.correction.profile = *profileKind;
    for (const Number& n : kNumbers) {
        if (!readNumber(q.value(n.column), &numberIn(*r, n)))
            return columnName(n.column);
    }
    std::optional<double> correction;
    if (!readNumber(q.value(kCorrection), &correction))
        return columnName(kCorrection);
    r->inputs.correction.value = correction.value_or(0.0);
    int* const wholes[] = {&r->inputs.spotSize, &r->inputs.spotLowPercent, &r->inputs.spotHighPercent};
    for (int i = 0; i < 3; ++i) {
        if (!readWhole(q.value(8 + i), wholes[i]))
            return columnName(8 + i);
    }
    const auto texts = textsOf(*r);
    for (size_t i = 0; i < texts.size(); ++i)
        *texts[i] = q.value(kFirstText + int(i)).toString();   // NULL: not given
    return {};
}

} // namespace

std::span<const Column> columns()
{
    return kColumns;
}

QString createStatement(const StoreDialect& dialect)
{
    QStringList defs;
    for (const Column& c : kColumns) {
        const QString name = QLatin1Char('"') + QString::fromLatin1(c.name) + QLatin1Char('"');
        const bool key = QLatin1String(c.name) == QLatin1String("GID");
        const bool shortText = QLatin1String(c.name) == QLatin1String("Standard") || QLatin1String(c.name) == QLatin1String("Profile");
        switch (c.kind) {
        case Kind::Integer:
            defs << name + (key ? QStringLiteral(" INTEGER NOT NULL PRIMARY KEY REFERENCES \"group\"(\"GID\") ON DELETE CASCADE")
                                : QStringLiteral(" INTEGER NOT NULL"));
            break;
        case Kind::Real:
            defs << name + QLatin1Char(' ') + dialect.doubleType();
            break;
        case Kind::Text:
            defs << name + (shortText ? QStringLiteral(" VARCHAR(20) NOT NULL DEFAULT ''")
                                      : QStringLiteral(" VARCHAR(100) NOT NULL DEFAULT ''"));
            break;
        case Kind::DateTime:
        case Kind::Other:
            break;
        }
    }
    return QStringLiteral("CREATE TABLE IF NOT EXISTS \"%1\" (%2)").arg(QLatin1String(kName), defs.join(QStringLiteral(", ")));
}

bool exists(QSqlDatabase& db, const StoreDialect& dialect, bool* found, QSqlError* why)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.prepare(dialect.findTable())) {
        *why = q.lastError();
        return false;
    }
    q.addBindValue(QString::fromLatin1(kName));
    if (!q.exec()) {
        *why = q.lastError();
        return false;
    }
    *found = q.next();
    if (q.lastError().isValid()) {
        *why = q.lastError();
        return false;
    }
    return true;
}

bool create(QSqlDatabase& db, const StoreDialect& dialect, QSqlError* why)
{
    QSqlQuery q(db);
    if (const QString quiet = dialect.quietNotices(); !quiet.isEmpty())
        q.exec(quiet);   // only spares the terminal a notice
    if (q.exec(createStatement(dialect)))
        return true;
    *why = q.lastError();
    return false;
}

bool removeRecord(QSqlDatabase& db, int gid, QSqlError* why)
{
    QSqlQuery q(db);
    if (!q.prepare(QStringLiteral("DELETE FROM \"inspection\" WHERE \"GID\" = ?"))) {
        *why = q.lastError();
        return false;
    }
    q.addBindValue(gid);
    if (q.exec())
        return true;
    *why = q.lastError();
    return false;
}

bool insertRecord(QSqlDatabase& db, int gid, const InspectionRecord& r, QSqlError* why)
{
    QSqlQuery q(db);
    const QStringList marks(qsizetype(kColumns.size()), QStringLiteral("?"));
    if (!q.prepare(QStringLiteral("INSERT INTO \"inspection\" (%1) VALUES (%2)").arg(columnList(), marks.join(QLatin1Char(','))))) {
        *why = q.lastError();
        return false;
    }
    std::array<QVariant, kColumns.size()> values;
    values[0] = gid;
    values[1] = standardKey(r.inputs.standard);
    if (values[1].toString().isNull())
        values[1] = QStringLiteral("");   // no standard: '', never NULL
    values[5] = profileKey(r.inputs.correction.profile);
    values[kCorrection] = boundNumber(correctionValue(r.inputs.correction));
    for (const Number& n : kNumbers)
        values[size_t(n.column)] = boundNumber(numberIn(r, n));
    values[8] = r.inputs.spotSize;
    values[9] = r.inputs.spotLowPercent;
    values[10] = r.inputs.spotHighPercent;
    const auto texts = textsOf(r);
    for (size_t i = 0; i < texts.size(); ++i)
        values[kFirstText + i] = texts[i]->isNull() ? QStringLiteral("") : *texts[i];
    for (const QVariant& v : values)
        q.addBindValue(v);
    if (q.exec())
        return true;
    *why = q.lastError();
    return false;
}

ReadRecord readRecord(QSqlDatabase& db, int gid)
{
    ReadRecord read;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.prepare(QStringLiteral("SELECT %1 FROM \"inspection\" WHERE \"GID\" = ?").arg(columnList()))) {
        read.why = q.lastError();
        return read;
    }
    q.addBindValue(gid);
    if (!q.exec() || (!q.next() && q.lastError().isValid())) {
        read.why = q.lastError();
        return read;
    }
    if (q.isValid()) {
        InspectionRecord r;
        read.badColumn = fill(q, &r);
        if (!read.badColumn.isEmpty())
            return read;
        if (!r.isEmpty())
            read.record = std::move(r);
    }
    read.ok = true;
    return read;
}

StoreError refusal(const InspectionRecord& r, int gid, int maxText)
{
    const auto texts = textsOf(r);
    for (size_t i = 0; i < texts.size(); ++i) {
        if (texts[i]->size() > maxText) {
            StoreError e = storeError(StoreErrorKind::InspectionTextTooLong, gid, texts[i]->size());
            e.detail = columnName(kFirstText + int(i));
            return e;
        }
    }
    std::array<std::pair<int, std::optional<double>>, kNumbers.size() + 1> numbers;
    for (size_t i = 0; i < kNumbers.size(); ++i)
        numbers[i] = {kNumbers[i].column, numberIn(r, kNumbers[i])};
    numbers.back() = {kCorrection, r.inputs.correction.value};
    for (const auto& [column, value] : numbers) {
        if (value && !std::isfinite(*value)) {
            StoreError e = storeError(StoreErrorKind::BadInspection, gid);
            e.detail = columnName(column);
            return e;
        }
    }
    return {};
}

} // namespace quorvel::InspectionTable

#include "records/ui/SchemaMessages.h"

#include "records/ui/StoreMessages.h"

#include <QCoreApplication>

namespace quorvel {

namespace {

QString kindName(TablesProblem::ColumnKind kind)
{
    using Kind = TablesProblem::ColumnKind;
    switch (kind) {
    case Kind::Integer: return QCoreApplication::translate("Records", "a whole number");
    case Kind::Real: return QCoreApplication::translate("Records", "a number");
    case Kind::DateTime: return QCoreApplication::translate("Records", "a date-time");
    case Kind::Text: return QCoreApplication::translate("Records", "text");
    case Kind::Other: break;
    }
    return QCoreApplication::translate("Records", "of another kind");
}

// The group table's fields go by the labels the old program showed; the
// readings' columns by their names.
QString fieldName(const QString& table, const QString& column)
{
    static const struct {
        const char* column;
        const char* label;
    } labels[] = {
        {"GID", QT_TRANSLATE_NOOP("RecordsSchema", "序号")},
        {"Time", QT_TRANSLATE_NOOP("RecordsSchema", "时间")},
        {"Sen", QT_TRANSLATE_NOOP("RecordsSchema", "探头")},
        {"Rem", QT_TRANSLATE_NOOP("RecordsSchema", "备注")},
    };
    if (table == QLatin1String("group")) {
        for (const auto& l : labels) {
            if (column == QLatin1String(l.column))
                return QCoreApplication::translate("RecordsSchema", l.label);
        }
    }
    return column;
}

} // namespace

QString tablesProblemText(const TablesProblem& p)
{
    using Kind = TablesProblem::Kind;
    const QString field = fieldName(p.table, p.column);
    switch (p.kind) {
    case Kind::None:
        break;
    case Kind::Unreadable:
        return QCoreApplication::translate("Records", "The table \"%1\" cannot be read: %2").arg(p.table, p.engineText);
    case Kind::MissingTable:
        return QCoreApplication::translate("Records", "The table \"%1\" is missing.").arg(p.table);
    case Kind::MissingColumn:
        return QCoreApplication::translate("Records", "Field '%1' not found: the table \"%2\" has no column \"%3\".")
            .arg(field, p.table, p.column);
    case Kind::WrongKind:
        return QCoreApplication::translate("Records", "Type mismatch for field '%1': the column \"%2\" of the table \"%3\" "
                                                      "is %4, expecting %5.")
            .arg(field, p.column, p.table, kindName(p.actual), kindName(p.expected));
    }
    return QString();
}

QString initMessage(const InitOutcome& o, const DatabaseConfig& config)
{
    using Kind = InitOutcome::Kind;
    switch (o.kind) {
    case Kind::Created:
        return QCoreApplication::translate("Records", "Created the empty records database \"%1\".").arg(o.path);
    case Kind::TablesReady:
        return QCoreApplication::translate("Records", "The records tables are ready in the %1.").arg(describeDatabase(config));
    case Kind::FileExists:
        return QCoreApplication::translate("Records", "The file \"%1\" already exists and was left as it is.\r\n"
                                                      "Give another file name, or move the file away first.").arg(o.path);
    case Kind::CannotCreateFile:
        return QCoreApplication::translate("Records", "The file \"%1\" cannot be created: %2\r\n"
                                                      "Check the folder and its permissions.").arg(o.path, o.engineText);
    case Kind::NotMadeReady:
        break;
    }
    const QString why = o.tables.found() ? tablesProblemText(o.tables) : o.engineText;
    return QCoreApplication::translate("Records", "The records %1 could not be made ready: %2").arg(describeDatabase(config), why);
}

int initDatabase(const DatabaseConfig& config, QString* message)
{
    const InitOutcome outcome = makeDatabase(config);
    *message = initMessage(outcome, config);
    return outcome.ok() ? 0 : 1;
}

} // namespace quorvel

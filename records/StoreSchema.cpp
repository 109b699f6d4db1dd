#include "records/StoreSchema.h"

#include "platform/LogCategories.h"
#include "records/InspectionTable.h"

#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace quorvel {

namespace {

using Kind = TablesProblem::ColumnKind;

struct Column {
    const char* table;
    const char* name;
    Kind kind;
};

const QList<Column>& expectedColumns()
{
    static const QList<Column> columns = {
        {"group", "GID", Kind::Integer},
        {"group", "Time", Kind::DateTime},
        {"group", "Sen", Kind::Integer},
        {"group", "Rem", Kind::Text},
        {"data", "GID", Kind::Integer},
        {"data", "DID", Kind::Integer},
        {"data", "Data", Kind::Real},
    };
    return columns;
}

// SQLite's affinity rules on the declared type, with date-times told apart.
Kind sqliteKind(const QString& declared)
{
    const QString t = declared.toUpper();
    if (t.contains(QLatin1String("INT")))
        return Kind::Integer;
    if (t.contains(QLatin1String("CHAR")) || t.contains(QLatin1String("CLOB")) || t.contains(QLatin1String("TEXT")))
        return Kind::Text;
    if (t.contains(QLatin1String("DATE")) || t.contains(QLatin1String("TIME")))
        return Kind::DateTime;
    if (t.contains(QLatin1String("REAL")) || t.contains(QLatin1String("FLOA")) || t.contains(QLatin1String("DOUB"))
        || t.contains(QLatin1String("NUMERIC")) || t.contains(QLatin1String("DECIMAL")))
        return Kind::Real;
    return Kind::Other;
}

Kind postgresKind(const QString& type)
{
    if (type == QLatin1String("integer") || type == QLatin1String("smallint") || type == QLatin1String("bigint"))
        return Kind::Integer;
    if (type.startsWith(QLatin1String("timestamp")) || type == QLatin1String("date"))
        return Kind::DateTime;
    if (type == QLatin1String("character varying") || type == QLatin1String("text") || type == QLatin1String("character"))
        return Kind::Text;
    if (type == QLatin1String("double precision") || type == QLatin1String("real") || type == QLatin1String("numeric"))
        return Kind::Real;
    return Kind::Other;
}

// Column name -> kind of one table; false when the query fails.
bool readColumns(QSqlDatabase& db, bool postgres, const QString& table, QHash<QString, Kind>* out, QString* error)
{
    QSqlQuery q(db);
    bool ok;
    if (postgres) {
        q.prepare(QStringLiteral("SELECT column_name, data_type FROM information_schema.columns "
                                 "WHERE table_schema = current_schema() AND table_name = ?"));
        q.addBindValue(table);
        ok = q.exec();
    } else {
        ok = q.exec(QStringLiteral("PRAGMA table_info(\"%1\")").arg(table));   // table is one of ours
    }
    if (!ok) {
        *error = q.lastError().text();
        return false;
    }
    while (q.next()) {
        if (postgres)
            out->insert(q.value(0).toString().toLower(), postgresKind(q.value(1).toString()));
        else
            out->insert(q.value(1).toString().toLower(), sqliteKind(q.value(2).toString()));
    }
    if (q.lastError().isValid()) {   // next() ends early on an error too
        *error = q.lastError().text();
        return false;
    }
    return true;
}

const char* const kCreateSqlite[] = {
    "CREATE TABLE \"group\" (\"GID\" INTEGER NOT NULL PRIMARY KEY, \"Time\" DATETIME, \"Sen\" SMALLINT, "
    "\"Rem\" VARCHAR(50) NOT NULL DEFAULT '')",
    "CREATE TABLE \"data\" (\"GID\" INTEGER NOT NULL REFERENCES \"group\"(\"GID\") ON DELETE CASCADE, "
    "\"DID\" INTEGER NOT NULL, \"Data\" DOUBLE, PRIMARY KEY (\"GID\", \"DID\"))",
};

const char* const kCreatePostgres[] = {
    "CREATE TABLE IF NOT EXISTS \"group\" (\"GID\" INTEGER NOT NULL PRIMARY KEY, \"Time\" TIMESTAMP(3), "
    "\"Sen\" SMALLINT, \"Rem\" VARCHAR(50) NOT NULL DEFAULT '')",
    "CREATE TABLE IF NOT EXISTS \"data\" (\"GID\" INTEGER NOT NULL REFERENCES \"group\"(\"GID\") ON DELETE CASCADE, "
    "\"DID\" INTEGER NOT NULL, \"Data\" DOUBLE PRECISION, PRIMARY KEY (\"GID\", \"DID\"))",
};

} // namespace

bool StoreSchema::createTables(QSqlDatabase& db, bool postgres, QString* error)
{
    if (!db.transaction()) {
        *error = db.lastError().text();
        return false;
    }
    // "already exists, skipping" notices would only clutter the terminal.
    if (postgres)
        QSqlQuery(db).exec(QStringLiteral("SET LOCAL client_min_messages = warning"));
    QStringList statements;
    for (const char* statement : postgres ? kCreatePostgres : kCreateSqlite)
        statements << QString::fromLatin1(statement);
    statements << InspectionTable::createStatement(StoreDialect::of(postgres));
    for (const QString& statement : statements) {
        QSqlQuery q(db);
        if (!q.exec(statement)) {
            *error = q.lastError().text();
            db.rollback();
            return false;
        }
    }
    if (!db.commit()) {
        *error = db.lastError().text();
        db.rollback();
        return false;
    }
    return true;
}

// The inspection table may be missing (a database made before it); the
// first record stored adds it. When it is there, its columns are checked too.
TablesProblem StoreSchema::checkTables(QSqlDatabase& db, bool postgres)
{
    TablesProblem problem;
    QHash<QString, QHash<QString, Kind>> tables;
    const QString inspection = QString::fromLatin1(InspectionTable::kName);
    for (const QString& table : {QStringLiteral("group"), QStringLiteral("data"), inspection}) {
        problem.table = table;
        if (!readColumns(db, postgres, table, &tables[table], &problem.engineText)) {
            problem.kind = TablesProblem::Kind::Unreadable;
            break;
        }
        if (tables[table].isEmpty() && table != inspection) {
            problem.kind = TablesProblem::Kind::MissingTable;
            break;
        }
    }
    QList<Column> expected = expectedColumns();
    if (!problem.found() && !tables[inspection].isEmpty()) {
        for (const InspectionTable::Column& c : InspectionTable::columns())
            expected.append({InspectionTable::kName, c.name, c.kind});
    }
    for (const Column& c : std::as_const(expected)) {
        if (problem.found())
            break;
        problem.table = QString::fromLatin1(c.table);
        problem.column = QString::fromLatin1(c.name);
        const auto found = tables[problem.table].constFind(problem.column.toLower());
        if (found == tables[problem.table].constEnd()) {
            problem.kind = TablesProblem::Kind::MissingColumn;
        } else if (*found != c.kind) {
            problem.kind = TablesProblem::Kind::WrongKind;
            problem.actual = *found;
            problem.expected = c.kind;
        }
    }
    if (!problem.found())
        return {};
    qCDebug(lcRecords) << "tables not as ours: problem" << int(problem.kind) << problem.table << problem.column
                       << problem.engineText;
    return problem;
}

} // namespace quorvel

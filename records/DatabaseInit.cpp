#include "records/DatabaseInit.h"

#include "platform/LogCategories.h"
#include "records/HeldSqliteFiles.h"
#include "records/StoreSchema.h"

#include <QAtomicInt>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <memory>

namespace quorvel {

namespace {

QAtomicInt initCounter;

// Fills outcome's engineText or tables on failure.
bool createIn(const DatabaseConfig& config, const QString& connection, InitOutcome* outcome)
{
    QSqlDatabase d = QSqlDatabase::addDatabase(config.isPostgres() ? QStringLiteral("QPSQL") : QStringLiteral("QSQLITE"),
                                               connection);
    if (config.isPostgres()) {
        d.setHostName(config.host);
        d.setPort(config.port);
        d.setUserName(config.user);
        d.setPassword(config.password);
        d.setDatabaseName(config.name);
        d.setConnectOptions(QStringLiteral("connect_timeout=10"));
    } else {
        d.setDatabaseName(config.resolvedFile());
    }
    // The new file is ours alone; still, nothing else of ours may open it meanwhile.
    const std::unique_ptr<HeldSqliteFile> held
        = config.isPostgres() ? nullptr : std::make_unique<HeldSqliteFile>(config.resolvedFile());
    if (!d.open()) {
        outcome->engineText = d.lastError().text();
        return false;
    }
    // On PostgreSQL tables that were already there are kept; they must still be
    // of the right kinds, or the program could not use them.
    bool ok = StoreSchema::createTables(d, config.isPostgres(), &outcome->engineText);
    if (ok) {
        outcome->tables = StoreSchema::checkTables(d, config.isPostgres());
        ok = !outcome->tables.found();
    }
    d.close();
    return ok;
}

// Makes the empty file, failing if anything is there already, so that a
// file that appears meanwhile is neither overwritten nor removed later.
bool claimNewFile(const QString& path, InitOutcome* outcome)
{
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return true;
    if (QFileInfo::exists(path)) {
        outcome->kind = InitOutcome::Kind::FileExists;
    } else {
        outcome->kind = InitOutcome::Kind::CannotCreateFile;
        outcome->engineText = f.errorString();
    }
    return false;
}

} // namespace

InitOutcome makeDatabase(const DatabaseConfig& config)
{
    InitOutcome outcome;
    const QString path = config.resolvedFile();
    if (!config.isPostgres()) {
        outcome.path = path;
        if (!claimNewFile(path, &outcome)) {
            qCDebug(lcRecords) << "init: no new file at" << path << int(outcome.kind) << outcome.engineText;
            return outcome;
        }
    }
    const QString connection = QStringLiteral("quorvel-init-%1").arg(initCounter.fetchAndAddRelaxed(1));
    const bool ok = createIn(config, connection, &outcome);
    QSqlDatabase::removeDatabase(connection);
    if (!ok) {
        if (!config.isPostgres())
            QFile::remove(path);   // no half-made file left behind
        outcome.kind = InitOutcome::Kind::NotMadeReady;
        qCDebug(lcRecords) << "init: the records" << config.debugName() << "not made ready:" << outcome.engineText
                           << int(outcome.tables.kind) << outcome.tables.table << outcome.tables.column;
        return outcome;
    }
    outcome.kind = config.isPostgres() ? InitOutcome::Kind::TablesReady : InitOutcome::Kind::Created;
    qCDebug(lcRecords) << "init: the records" << config.debugName() << "made ready";
    return outcome;
}

} // namespace quorvel

#include "StoreTestSupport.h"

#include "records/ui/SchemaMessages.h"
#include "records/RecordsStore.h"
#include "records/ui/StoreMessages.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QFile>
#include <QUrl>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <random>

namespace quorvel::test {

namespace {
QAtomicInt rawCounter;
}

QString pgTestUrl()
{
    return qEnvironmentVariable("QUORVEL_TEST_PG_URL");
}

ScratchDatabase::~ScratchDatabase()
{
    if (!m_ownDatabase.isEmpty())
        rawSql(m_server, QStringLiteral("DROP DATABASE IF EXISTS \"%1\" WITH (FORCE)").arg(m_ownDatabase));
}

bool ScratchDatabase::createOnServer(QString* why)
{
    const auto server = databaseFromUrl(pgTestUrl(), why);
    if (!server)
        return false;
    m_server = m_config = *server;
    const QString name = QStringLiteral("quorvel_t%1_%2").arg(QCoreApplication::applicationPid()).arg(rawCounter.fetchAndAddRelaxed(1));
    if (rawSql(m_server, QStringLiteral("CREATE DATABASE \"%1\"").arg(name))) {
        m_ownDatabase = m_config.name = name;
        return true;
    }
    // A role that may not make databases: share the given one, tests one at a time.
    return rawSql(m_config, QStringLiteral("DROP TABLE IF EXISTS \"inspection\", \"data\", \"group\""), why).has_value();
}

bool ScratchDatabase::create(DatabaseConfig::Engine engine, QString* why)
{
    if (engine == DatabaseConfig::Engine::PostgreSQL) {
        if (pgTestUrl().isEmpty()) {
            *why = QStringLiteral("QUORVEL_TEST_PG_URL is not set");
            return false;
        }
        if (!createOnServer(why))
            return false;
    } else {
        m_config = DatabaseConfig();
        m_config.file = m_dir.filePath(QStringLiteral("Qr.mdb"));
    }
    return initDatabase(m_config, why) == 0;
}

QList<int> seedGroups(const DatabaseConfig& config, const std::vector<SeedGroup>& groups, QString* why)
{
    RecordsStore store(config);
    if (!openStore(store, why))
        return {};
    QList<int> gids;
    for (const SeedGroup& g : groups) {
        const StoreResult<int> gid = store.saveGroup({g.readings, g.time, g.probeType, g.comment});
        if (!gid) {
            *why = debugText(gid.error());
            return {};
        }
        gids.append(*gid);
    }
    return gids;
}

std::optional<QList<QVariantList>> rawSql(const DatabaseConfig& config, const QString& sql, QString* error,
                                          int busyTimeoutMs)
{
    const QString name = QStringLiteral("raw-%1").arg(rawCounter.fetchAndAddRelaxed(1));
    std::optional<QList<QVariantList>> rows;
    {
        QSqlDatabase d = QSqlDatabase::addDatabase(config.isPostgres() ? QStringLiteral("QPSQL") : QStringLiteral("QSQLITE"), name);
        if (config.isPostgres()) {
            d.setHostName(config.host);
            d.setPort(config.port);
            d.setUserName(config.user);
            d.setDatabaseName(config.name);
        } else {
            d.setDatabaseName(config.resolvedFile());
            d.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(busyTimeoutMs));
        }
        QSqlQuery q(d);
        if (d.open() && q.exec(sql)) {
            rows.emplace();
            while (q.next()) {
                QVariantList row;
                for (int i = 0; i < q.record().count(); ++i)
                    row << q.value(i);
                rows->append(row);
            }
        } else if (error) {
            *error = q.lastError().isValid() ? q.lastError().text() : d.lastError().text();
        }
        q = QSqlQuery();
        d.close();
    }
    QSqlDatabase::removeDatabase(name);
    return rows;
}

QString urlOf(const DatabaseConfig& config)
{
    if (!config.isPostgres())
        return QStringLiteral("sqlite:") + config.resolvedFile();
    const QString user = QString::fromLatin1(QUrl::toPercentEncoding(config.user));
    if (config.host.startsWith(QLatin1Char('/')))
        return QStringLiteral("postgresql://%1@/%2?host=%3").arg(user, config.name, config.host);
    return QStringLiteral("postgresql://%1@%2:%3/%4").arg(user, config.host).arg(config.port).arg(config.name);
}

bool damagePages(const QString& path, int first, int count, QString* why)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadWrite)) {
        *why = f.errorString();
        return false;
    }
    const QByteArray head = f.read(18);
    int pageSize = (quint8(head.at(16)) << 8) | quint8(head.at(17));
    if (pageSize == 1)
        pageSize = 65536;
    if (f.size() < qint64(first - 1 + count) * pageSize) {
        *why = QStringLiteral("the file has fewer than %1 pages").arg(first - 1 + count);
        return false;
    }
    std::mt19937 random(20260101);
    QByteArray junk(pageSize, '\0');
    for (int page = first; page < first + count; ++page) {
        for (char& c : junk)
            c = char(random() & 0xff);
        f.seek(qint64(page - 1) * pageSize);
        f.write(junk);
    }
    return f.flush();
}

StationHoldingTheLock::StationHoldingTheLock(const DatabaseConfig& config)
    : m_name(QStringLiteral("holder-%1").arg(rawCounter.fetchAndAddRelaxed(1)))
{
    QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), m_name);
    d.setHostName(config.host);
    d.setPort(config.port);
    d.setUserName(config.user);
    d.setDatabaseName(config.name);
    QSqlQuery q(d);
    m_holds = d.open() && q.exec(QStringLiteral("SET idle_in_transaction_session_timeout = '60s'")) && d.transaction()
              && q.exec(QStringLiteral("LOCK TABLE \"group\" IN EXCLUSIVE MODE"));
    if (!m_holds)
        m_error = q.lastError().isValid() ? q.lastError().text() : d.lastError().text();
}

StationHoldingTheLock::~StationHoldingTheLock()
{
    {
        QSqlDatabase d = QSqlDatabase::database(m_name, false);
        d.rollback();
        d.close();
    }
    QSqlDatabase::removeDatabase(m_name);
}

} // namespace quorvel::test

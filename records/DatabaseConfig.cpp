#include "records/DatabaseConfig.h"

#include "platform/LogCategories.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>
#include <QUrlQuery>

namespace quorvel {

namespace {

std::optional<DatabaseConfig> refuse(AddressProblem why, AddressProblem* problem)
{
    qCDebug(lcRecords) << "database address refused, problem" << int(why);
    if (problem)
        *problem = why;
    return std::nullopt;
}

std::optional<DatabaseConfig> postgresFromUrl(const QString& text, AddressProblem* problem)
{
    const QUrl url(text, QUrl::StrictMode);
    DatabaseConfig c;
    c.engine = DatabaseConfig::Engine::PostgreSQL;
    c.host = url.host();
    c.port = url.port(5432);
    c.user = url.userName();
    c.password = url.password();
    c.name = url.path().mid(1);
    const QUrlQuery query(url);
    if (query.hasQueryItem(QStringLiteral("host")))
        c.host = query.queryItemValue(QStringLiteral("host"), QUrl::FullyDecoded);
    if (!url.isValid() || c.name.isEmpty() || c.name.contains(QLatin1Char('/')))
        return refuse(AddressProblem::NotPostgresAddress, problem);
    return c;
}

} // namespace

QString DatabaseConfig::resolvedFile() const
{
    return QFileInfo(QDir::current(), file).absoluteFilePath();
}

QString DatabaseConfig::debugName() const
{
    if (!isPostgres())
        return resolvedFile();
    return name + QStringLiteral(" on ") + (host.isEmpty() ? QStringLiteral("localhost") : host);
}

std::optional<DatabaseConfig> DatabaseConfig::fromUrl(const QString& url, AddressProblem* problem)
{
    if (problem)
        *problem = AddressProblem::None;
    DatabaseConfig c;
    if (url.isEmpty())
        return c;
    if (url.startsWith(QLatin1String("postgresql://")) || url.startsWith(QLatin1String("postgres://")))
        return postgresFromUrl(url, problem);
    // "mysql://host/db" and the like name servers this program cannot use;
    // taken as a file name they would open a stray file instead.
    static const QRegularExpression otherScheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*://"));
    if (otherScheme.match(url).hasMatch() && !url.startsWith(QLatin1String("file://"))
        && !url.startsWith(QLatin1String("sqlite://")))
        return refuse(AddressProblem::OtherScheme, problem);
    if (url.startsWith(QLatin1String("file://")))
        c.file = QUrl(url).toLocalFile();
    else if (url.startsWith(QLatin1String("sqlite:")))
        c.file = url.mid(7);
    else if (url.startsWith(QLatin1String("file:")))
        c.file = url.mid(5);
    else
        c.file = url;
    if (c.file.isEmpty())
        return refuse(AddressProblem::NoFile, problem);
    return c;
}

std::optional<DatabaseConfig> DatabaseConfig::fromOptions(const QString& commandLineUrl, AddressProblem* problem,
                                                         QString* address)
{
    const QString url = commandLineUrl.isEmpty() ? qEnvironmentVariable(kEnvironmentVariable) : commandLineUrl;
    if (address)
        *address = url;
    return fromUrl(url, problem);
}

} // namespace quorvel

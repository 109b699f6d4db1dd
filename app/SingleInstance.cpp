#include "app/SingleInstance.h"
#include "platform/LogCategories.h"

#include <QDir>
#include <QEventLoop>
#include <QLocalServer>
#include <QLocalSocket>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTimer>
#include <memory>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace quorvel {

namespace {
constexpr int kConnectMs = 500;

// The request is lines: "activate", one "port <device>" per device
// (percent-encoded, so any path fits on a line), "end". The answer is "ok".
const QByteArray kActivate = QByteArrayLiteral("activate");
const QByteArray kPort = QByteArrayLiteral("port ");
const QByteArray kEnd = QByteArrayLiteral("end");
const QByteArray kOk = QByteArrayLiteral("ok\n");

QByteArray requestFor(const QStringList& ports)
{
    QByteArray request = kActivate + '\n';
    for (const QString& port : ports)
        request += kPort + port.toUtf8().toPercentEncoding() + '\n';
    return request + kEnd + '\n';
}

struct Request {
    bool activate = false;
    bool complete = false;
    QStringList ports;
};

Request parseRequest(const QByteArray& data)
{
    Request r;
    for (const QByteArray& line : data.split('\n')) {
        if (line == kActivate)
            r.activate = true;
        else if (line.startsWith(kPort))
            r.ports << QString::fromUtf8(QByteArray::fromPercentEncoding(line.mid(kPort.size())));
        else if (line == kEnd && data.endsWith('\n'))
            r.complete = true;
    }
    return r;
}
} // namespace

QString SingleInstance::defaultName()
{
#ifdef Q_OS_UNIX
    // The id, not $USER: with USER unset or inherited from another account a
    // start would be handed to someone else's window. The socket lives in the
    // user's runtime folder, which only the user may enter: in the shared
    // temporary folder another account could take the name first and swallow
    // every start.
    const QString name = QStringLiteral("quorvel-") + QString::number(::getuid());
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return runtime.isEmpty() ? name : QDir(runtime).filePath(name);
#else
    QString user = qEnvironmentVariable("USERNAME");
    if (user.isEmpty())
        user = QStringLiteral("user");
    user.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_.-]")), QStringLiteral("_"));
    return QStringLiteral("quorvel-") + user;
#endif
}

SingleInstance::SingleInstance(QString name, QObject* parent) : QObject(parent), m_name(std::move(name)) {}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::start(const QStringList& ports)
{
    m_handedOver = false;
    m_message.clear();
    Handover handover = handOverToRunningCopy(ports);
    if (handover == Handover::NoCopy) {
        if (listen())
            return true;
        // Another copy may have started listening between our two steps.
        handover = handOverToRunningCopy(ports);
        if (handover == Handover::NoCopy)
            return true;
    }
    m_handedOver = handover == Handover::Confirmed;
    const QString devices = ports.join(QStringLiteral(", "));
    if (!m_handedOver)
        m_message = ports.isEmpty()
            ? tr("Quorvel is already running but did not answer in time. Try again, or close it and start again.")
            : tr("Quorvel is already running but did not answer in time, so its port dialog may not offer %1. "
                 "Try again, or close it and start again.").arg(devices);
    else if (!ports.isEmpty())
        m_message = tr("Quorvel is already running; its port dialog now offers %1.").arg(devices);
    return false;
}

SingleInstance::Handover SingleInstance::handOverToRunningCopy(const QStringList& ports)
{
    QLocalSocket socket;
    socket.connectToServer(m_name);
    if (!socket.waitForConnected(kConnectMs))
        return Handover::NoCopy;
    qCDebug(lcApp) << "a copy is running; handing over" << ports;
    socket.write(requestFor(ports));

    // Waits in a loop of its own, bounded, so that the running copy may just
    // as well be listening in this very process.
    QByteArray answer;
    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    connect(&socket, &QLocalSocket::readyRead, &loop, [&] {
        answer += socket.readAll();
        if (answer.contains('\n'))
            loop.quit();
    });
    connect(&socket, &QLocalSocket::disconnected, &loop, &QEventLoop::quit);
    connect(&socket, &QLocalSocket::errorOccurred, &loop, &QEventLoop::quit);
    if (socket.state() == QLocalSocket::ConnectedState) {
        deadline.start(m_answerMs);
        loop.exec();
    }
    if (socket.bytesAvailable() > 0)
        answer += socket.readAll();
    socket.abort();
    return answer.startsWith(kOk) ? Handover::Confirmed : Handover::Unconfirmed;
}

bool SingleInstance::listen()
{
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(m_name)) {
        // Nobody answered, so a name still there is left over from a copy that crashed.
        QLocalServer::removeServer(m_name);
        if (!m_server->listen(m_name)) {
            qCWarning(lcApp) << "one-instance guard inactive:" << m_server->errorString();
            return false;
        }
    }
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::onNewConnection);
    return true;
}

void SingleInstance::onNewConnection()
{
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        auto received = std::make_shared<QByteArray>();
        auto done = std::make_shared<bool>(false);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket, received, done] {
            *received += socket->readAll();
            const Request request = parseRequest(*received);
            if (*done || !request.complete)
                return;
            *done = true;
            if (request.activate)
                emit activationRequested(request.ports);
            // Said only once the window has taken the ports.
            socket->write(kOk);
            socket->flush();
        });
        // A start that hangs up without "end" (an older copy sends just
        // "activate") still brings this window to the front.
        connect(socket, &QLocalSocket::disconnected, this, [this, socket, received, done] {
            *received += socket->readAll();
            const Request request = parseRequest(*received);
            if (!*done && request.activate) {
                *done = true;
                emit activationRequested(request.ports);
            }
            socket->deleteLater();
        });
    }
}

} // namespace quorvel

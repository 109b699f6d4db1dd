#pragma once
// One copy of the program per user: a second start hands its serial devices
// (--port) to the running copy, which offers them in its port dialog and
// comes to the front, and ends. The channel is a local socket named by the
// user's id; the running copy confirms what it took, so the second start
// knows whether it was heard.

#include <QObject>
#include <QString>
#include <QStringList>

class QLocalServer;

namespace quorvel {

class SingleInstance : public QObject {
    Q_OBJECT
public:
    // "quorvel-" and the user's numeric id (Unix) or login name (Windows);
    // never taken from the environment, which another session may share.
    static QString defaultName();

    explicit SingleInstance(QString name, QObject* parent = nullptr);
    ~SingleInstance() override;

    // True when this is the only copy (it then listens for later starts).
    // False when a running copy was found: handedOver() says whether it
    // confirmed taking the request, message() what to tell the user (why it
    // failed, or which ports the running copy now offers; empty when nothing).
    bool start(const QStringList& ports = {});
    bool handedOver() const { return m_handedOver; }
    QString message() const { return m_message; }

    // How long a second start waits for the running copy's answer.
    void setAnswerTimeout(int ms) { m_answerMs = ms; }

signals:
    // A later start asked this copy to come to the front and to offer ports
    // (devices as given on its command line; often none).
    void activationRequested(const QStringList& ports);

private:
    enum class Handover { NoCopy, Confirmed, Unconfirmed };
    Handover handOverToRunningCopy(const QStringList& ports);
    bool listen();
    void onNewConnection();

    QString m_name;
    QLocalServer* m_server = nullptr;
    int m_answerMs = 5000;
    bool m_handedOver = false;
    QString m_message;
};

} // namespace quorvel

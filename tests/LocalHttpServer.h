#pragma once

#include <QByteArray>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>
#include <QtTest>

// A one-page web server on 127.0.0.1. It answers every request with the prepared
// bytes, or never answers when they are empty, and keeps the request it received.
class LocalServer : public QObject
{
public:
    explicit LocalServer(QByteArray answer) : m_answer(std::move(answer))
    {
        QVERIFY(m_server.listen(QHostAddress::LocalHost));
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *s = m_server.nextPendingConnection()) {
                connect(s, &QTcpSocket::readyRead, this, [this, s] {
                    request += s->readAll();
                    if (!request.contains("\r\n\r\n") || m_answer.isEmpty())
                        return;
                    s->write(m_answer);
                    s->disconnectFromHost();
                });
            }
        });
    }

    QUrl url() const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()));
    }

    QByteArray request;

private:
    QTcpServer m_server;
    QByteArray m_answer;
};

// An HTTP/1.0 answer with the given status line and body.
inline QByteArray httpResponse(const QByteArray &status, const QByteArray &body)
{
    return "HTTP/1.0 " + status + "\r\nContent-Type: text/html\r\nContent-Length: "
           + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

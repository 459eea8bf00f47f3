#include "local_http_server.h"

#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

LocalHttpServer::LocalHttpServer(quint16 port, QObject* parent) : QObject(parent)
{
    connect(&server, &QTcpServer::newConnection, this, &LocalHttpServer::accept);
    server.listen(QHostAddress::LocalHost, port);
}

QUrl LocalHttpServer::base() const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(server.serverPort()));
}

void LocalHttpServer::serve(const QString& path, const QByteArray& body, int status)
{
    responses.insert(path, {status, body});
}

void LocalHttpServer::accept()
{
    while (QTcpSocket* socket = server.nextPendingConnection()) {
        socket->setParent(this);
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
    }
}

void LocalHttpServer::read(QTcpSocket* socket)
{
    // The whole head is there once the blank line has arrived; bodies of GET are ignored.
    QByteArray head = socket->property("head").toByteArray() + socket->readAll();
    socket->setProperty("head", head);
    const qsizetype end = head.indexOf("\r\n\r\n");
    if (end < 0 || silent)
        return;
    socket->setProperty("head", QByteArray());
    const QList<QByteArray> request = head.left(head.indexOf("\r\n")).split(' ');
    const QString target = request.size() >= 2 ? QString::fromLatin1(request[1]) : QString();
    requests << target;
    if (delay.count() == 0) {
        answer(socket, target);
        return;
    }
    QTimer::singleShot(delay, this, [this, socket = QPointer<QTcpSocket>(socket), target] {
        if (socket)
            answer(socket, target);
    });
}

void LocalHttpServer::answer(QTcpSocket* socket, const QString& target)
{
    const QString path = QUrl(target).path(QUrl::FullyEncoded);
    const Response response =
        responses.value(path, {404, QByteArrayLiteral("<html><body>not here</body></html>")});
    const QByteArray reason = response.status == 200 ? "OK" : "Not Found";
    QByteArray reply = "HTTP/1.1 " + QByteArray::number(response.status) + ' ' + reason + "\r\n";
    reply += "Content-Type: text/html; charset=GBK\r\n";
    reply += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
    reply += "Connection: close\r\n\r\n";
    reply += response.body;
    socket->write(reply);
    socket->disconnectFromHost();
}

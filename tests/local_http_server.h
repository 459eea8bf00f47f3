#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QStringList>
#include <QTcpServer>
#include <QUrl>

#include <chrono>

class QTcpSocket;

// A small HTTP server on 127.0.0.1 for tests and benchmarks: it answers GET requests from a
// table of paths (404 for the rest), records what it was asked, and can be told to answer late
// or to accept connections and never answer at all.
class LocalHttpServer : public QObject
{
    Q_OBJECT
public:
    explicit LocalHttpServer(quint16 port = 0, QObject* parent = nullptr);

    bool isListening() const { return server.isListening(); }
    QUrl base() const; // http://127.0.0.1:port

    void serve(const QString& path, const QByteArray& body, int status = 200);
    void setSilent(bool silent) { this->silent = silent; }
    void setDelay(std::chrono::milliseconds delay) { this->delay = delay; }

    QStringList requests; // the request targets (path and query) in arrival order

private:
    void accept();
    void read(QTcpSocket* socket);
    void answer(QTcpSocket* socket, const QString& target);

    struct Response
    {
        int status;
        QByteArray body;
    };
    QTcpServer server;
    QHash<QString, Response> responses;
    bool silent = false;
    std::chrono::milliseconds delay{0};
};

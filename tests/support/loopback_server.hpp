#pragma once
// A server on 127.0.0.1 that only counts the connections made to it: each is
// closed at once, so a test that expects none ends quickly either way and
// nothing leaves this machine.

#include <QHostAddress>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>

namespace tallyrise::test {

class LoopbackServer {
public:
    LoopbackServer() {
        if (!server_.listen(QHostAddress::LocalHost)) qFatal("cannot listen on 127.0.0.1");
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* socket = server_.nextPendingConnection()) {
                ++connections_;
                socket->abort();
                socket->deleteLater();
            }
        });
    }

    int connections() const { return connections_; }
    // "http://127.0.0.1:<port>", to build URLs that point here.
    QString base() const { return QStringLiteral("http://127.0.0.1:%1").arg(server_.serverPort()); }

private:
    QTcpServer server_;
    int connections_ = 0;
};

}  // namespace tallyrise::test

/*
 * Serves canned HTTP answers on the loopback, driven by the event loop of the thread it lives in.
 * Each connection's readyRead leads to serve(), which counts the path and then acts on its route.
 * Routes and counts share the same path keys, so a route must be set before its request arrives,
 * or the answer is 404.
 */
#include "version_server.hpp"

#include <QTcpSocket>
#include <QTimer>

namespace tallyrise::test {
namespace {

QString versionPath(const QString& slug) { return QStringLiteral("/downloads/") + slug + QStringLiteral(".version"); }

}  // namespace

VersionServer::VersionServer() {
    // With no port given the system picks a free one, so two servers can run side by side;
    // address() reports it.
    server_.listen(QHostAddress::LocalHost);
    connect(&server_, &QTcpServer::newConnection, this, [this] {
        // One newConnection signal may stand for several waiting sockets, hence the loop.
        while (QTcpSocket* socket = server_.nextPendingConnection()) {
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { serve(socket); });
        }
    });
}

void VersionServer::route(const QString& slug, Route route) { routes_.insert(versionPath(slug), std::move(route)); }

QUrl VersionServer::address() const {
    return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(server_.serverPort()));
}

int VersionServer::requestsFor(const QString& slug) const { return requests_.value(versionPath(slug)); }

int VersionServer::requestsForPath(const QString& path) const { return requests_.value(path); }

QByteArray VersionServer::response(int status, const QByteArray& body) {
    const QByteArray reason = status == 200 ? "OK" : "Not Found";
    return "HTTP/1.1 " + QByteArray::number(status) + ' ' + reason +
           "\r\nContent-Type: text/plain\r\nConnection: close\r\nContent-Length: " +
           QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

QByteArray VersionServer::redirect(const QUrl& location) {
    return "HTTP/1.1 302 Found\r\nLocation: " + location.toEncoded() +
           "\r\nConnection: close\r\nContent-Length: 0\r\n\r\n";
}

void VersionServer::serve(QTcpSocket* socket) {
    // The whole request head arrives in one piece on the loopback; wait for
    // its end all the same.
    if (!socket->peek(4096).contains("\r\n\r\n")) return;
    // peek() left the bytes in place, so a head split over several readyRead signals is still
    // whole here.
    const QByteArray head = socket->readAll();
    const QList<QByteArray> requestLine = head.left(head.indexOf("\r\n")).split(' ');
    // "GET /a HTTP/1.1" splits into three parts; anything else is counted under an empty path.
    const QString path = requestLine.size() == 3 ? QString::fromLatin1(requestLine[1]) : QString();
    ++requests_[path];

    const auto found = routes_.constFind(path);
    const Route route = found != routes_.cend() ? *found : Route{Behaviour::answer, response(404, {})};
    switch (route.behaviour) {
    case Behaviour::answer:
        socket->write(route.response);
        // Closes only after the pending bytes are written.
        socket->disconnectFromHost();
        break;
    case Behaviour::silent:
        break;
    case Behaviour::trickle:
        startTrickle(socket);
        break;
    }
}

void VersionServer::startTrickle(QTcpSocket* socket) {
    // Promises 1000 body bytes but sends one; at two a second the rest would take over eight
    // minutes.
    socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 1000\r\n\r\n2");
    // As the socket's child, the timer goes when the disconnected socket is deleted.
    auto* drip = new QTimer(socket);
    connect(drip, &QTimer::timeout, socket, [socket] { socket->write(" "); });
    drip->start(500);
}

}  // namespace tallyrise::test

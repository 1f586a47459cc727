#pragma once
// A plain-HTTP server on 127.0.0.1 for the update check's tests. It answers
// "/downloads/<slug>.version" by the slug's behaviour, every other path with
// 404, and counts the requests for every path.

#include <QByteArray>
#include <QHash>
#include <QTcpServer>
#include <QUrl>

class QTcpSocket;

namespace tallyrise::test {

enum class Behaviour {
    answer,   // send the whole response at once, then close
    silent,   // read the request and never answer
    trickle,  // send a 200 header, then one body byte every half second, forever
};

struct Route {
    Behaviour behaviour = Behaviour::answer;
    QByteArray response;  // for answer
};

class VersionServer : public QObject {
public:
    VersionServer();

    void route(const QString& slug, Route route);
    QUrl address() const;  // http://127.0.0.1:port
    int requestsFor(const QString& slug) const;
    int requestsForPath(const QString& path) const;

    static QByteArray response(int status, const QByteArray& body);
    // A "302 Found" that sends the client to `location`.
    static QByteArray redirect(const QUrl& location);

private:
    void serve(QTcpSocket* socket);
    void startTrickle(QTcpSocket* socket);

    QTcpServer server_;
    QHash<QString, Route> routes_;  // by path
    QHash<QString, int> requests_;  // by path
};

}  // namespace tallyrise::test

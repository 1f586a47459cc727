#include "ui/platform/refused_network.hpp"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QQmlEngine>
#include <QQmlNetworkAccessManagerFactory>

namespace tallyrise {
namespace {

// A reply that has failed before anyone reads it.
class RefusedReply final : public QNetworkReply {
public:
    RefusedReply(QNetworkAccessManager::Operation operation, const QNetworkRequest& request, QObject* parent)
        : QNetworkReply(parent) {
        setRequest(request);
        setUrl(request.url());
        setOperation(operation);
        open(QIODevice::ReadOnly);
        setError(ContentAccessDenied, QStringLiteral("This application makes no network requests"));
        setFinished(true);
        // Queued: whoever asked connects to the reply only after it is returned.
        QMetaObject::invokeMethod(
            this,
            [this] {
                Q_EMIT errorOccurred(ContentAccessDenied);
                Q_EMIT finished();
            },
            Qt::QueuedConnection);
    }

    void abort() override {}

protected:
    qint64 readData(char*, qint64) override { return -1; }
};

class RefusingManager final : public QNetworkAccessManager {
public:
    using QNetworkAccessManager::QNetworkAccessManager;

protected:
    QNetworkReply* createRequest(Operation operation, const QNetworkRequest& request, QIODevice*) override {
        return new RefusedReply(operation, request, this);
    }
};

// Stateless, so one instance serves every engine and the loader threads that
// ask it for managers of their own.
class RefusingFactory final : public QQmlNetworkAccessManagerFactory {
public:
    QNetworkAccessManager* create(QObject* parent) override { return new RefusingManager(parent); }
};

}  // namespace

void refuseNetworkRequests(QQmlEngine& engine) {
    static RefusingFactory factory;
    engine.setNetworkAccessManagerFactory(&factory);
}

}  // namespace tallyrise

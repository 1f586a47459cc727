#include "ui/l10n/secure_store.hpp"

#include <QDebug>
#include <QTimer>
#include <qt6keychain/keychain.h>

namespace tallyrise {
namespace {

// Entries of this application in the system store are grouped under one
// service name.
const QString kServiceName = QStringLiteral("Tallyrise");

class KeychainSecureStore final : public SecureStore {
public:
    explicit KeychainSecureStore(int readTimeoutMs) : readTimeoutMs_(readTimeoutMs) {}

    void read(const QString& key, ReadDone done) override {
        auto* job = new QKeychain::ReadPasswordJob(kServiceName);
        job->setAutoDelete(true);
        job->setKey(key);
        // Whichever comes first, the answer or the deadline, decides; the
        // other is dropped. The shared flag outlives both.
        auto answered = std::make_shared<bool>(false);
        auto finish = [answered, done](std::optional<QString> value) {
            if (*answered) return;
            *answered = true;
            done(std::move(value));
        };
        QObject::connect(job, &QKeychain::Job::finished, job, [finish](QKeychain::Job* finished) {
            auto* readJob = static_cast<QKeychain::ReadPasswordJob*>(finished);
            if (readJob->error() == QKeychain::NoError) {
                finish(readJob->textData());
                return;
            }
            if (readJob->error() != QKeychain::EntryNotFound)
                qDebug() << "secure store: read failed:" << readJob->errorString();
            finish(std::nullopt);
        });
        QTimer::singleShot(readTimeoutMs_, [finish] { finish(std::nullopt); });
        // Started from the event loop so that done never runs inside read.
        QTimer::singleShot(0, job, [job] { job->start(); });
    }

    void write(const QString& key, const QString& value, WriteDone done) override {
        auto* job = new QKeychain::WritePasswordJob(kServiceName);
        job->setAutoDelete(true);
        job->setKey(key);
        job->setTextData(value);
        QObject::connect(job, &QKeychain::Job::finished, job, [done](QKeychain::Job* finished) {
            const bool stored = finished->error() == QKeychain::NoError;
            if (!stored) qDebug() << "secure store: write failed:" << finished->errorString();
            if (done) done(stored);
        });
        QTimer::singleShot(0, job, [job] { job->start(); });
    }

private:
    int readTimeoutMs_;
};

}  // namespace

std::unique_ptr<SecureStore> makeSystemSecureStore(int readTimeoutMs) {
    return std::make_unique<KeychainSecureStore>(readTimeoutMs);
}

}  // namespace tallyrise

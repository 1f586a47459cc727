#include "ui/update/update_fetch.hpp"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStringDecoder>
#include <QTimer>

#include "base/update_version.hpp"

namespace tallyrise {
namespace {

QString newerVersionIn(QNetworkReply& reply) {
    // Covers refused connections, timeouts (aborted), TLS and HTTP errors.
    if (reply.error() != QNetworkReply::NoError) return {};
    if (reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() != 200) return {};
    const QByteArray body = reply.read(kMaxVersionFileBytes + 1);
    if (body.size() > kMaxVersionFileBytes) return {};

    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = QString(decoder(body)).trimmed();
    if (decoder.hasError()) return {};  // not text: no version to offer
    const std::string whole = text.toStdString();
    const std::string_view offered = offeredVersion(whole);
    return QString::fromLatin1(offered.data(), qsizetype(offered.size()));
}

}  // namespace

QNetworkRequest versionRequest(const QUrl& versionFile) {
    QNetworkRequest request(versionFile);
    // A redirect may move the file on the same server, never to another host
    // or from HTTPS to plain HTTP, where anyone could answer for the maker.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    request.setMaximumRedirectsAllowed(kMaxUpdateRedirects);
    return request;
}

void fetchLatestVersion(QNetworkAccessManager& network, const QUrl& versionFile, QObject* receiver,
                        std::function<void(const QString& newerVersion)> done) {
    QNetworkReply* reply = network.get(versionRequest(versionFile));

    // Qt's transfer timeout only measures silence between packets, so a
    // server that trickles would outlast it; one timer bounds the whole
    // exchange. Aborting finishes the reply with an error.
    auto* deadline = new QTimer(reply);
    deadline->setSingleShot(true);
    deadline->setTimerType(Qt::PreciseTimer);  // a coarse timer may fire 5 % early
    QObject::connect(deadline, &QTimer::timeout, reply, &QNetworkReply::abort);
    deadline->start(kUpdateRequestDeadline);

    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64 total) {
        if (received > kMaxVersionFileBytes || total > kMaxVersionFileBytes) reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
    QObject::connect(reply, &QNetworkReply::finished, receiver,
                     [reply, done = std::move(done)] { done(newerVersionIn(*reply)); });
}

}  // namespace tallyrise

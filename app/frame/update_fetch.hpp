#pragma once
// One request for the latest published version of a product.
//
// fetchLatestVersion sends a GET for `versionFile` and calls `done` once, on
// the calling thread's event loop, with the newer version text or with an
// empty text. The text is the response body with surrounding white space
// removed, and it is handed back only when all of these hold: the complete
// response arrived within kUpdateRequestDeadline, the status is 200, the body
// is at most kMaxVersionFileBytes of valid UTF-8 and isNewerVersion holds for
// it. Every failure (no network, name resolution, TLS, timeout, any other
// status, an unreadable body) gives the empty text: the check never reports an
// error and never retries. `done` is not called when `receiver` is destroyed
// first.

#include <QObject>
#include <QString>
#include <QUrl>

#include <chrono>
#include <functional>

class QNetworkAccessManager;

namespace tallyrise {

// For the whole exchange, body included: a server that never answers, or
// trickles its answer, is given up at this point.
inline constexpr std::chrono::milliseconds kUpdateRequestDeadline{6000};

// A version file holds one short line; anything much larger is not one, and
// reading it would only cost memory.
inline constexpr qint64 kMaxVersionFileBytes = 1024;

void fetchLatestVersion(QNetworkAccessManager& network, const QUrl& versionFile, QObject* receiver,
                        std::function<void(const QString& newerVersion)> done);

}  // namespace tallyrise

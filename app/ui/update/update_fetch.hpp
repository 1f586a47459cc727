#pragma once
// One request for the latest published version of a product.
//
// fetchLatestVersion sends a GET for `versionFile` and calls `done` once, on
// the calling thread's event loop, with the newer version text or with an
// empty text. The text is the response body with surrounding white space
// removed, and what is handed back is offeredVersion of it (only the leading
// version number), when all of these hold: the complete response arrived
// within kUpdateRequestDeadline, from the version file's own server (scheme,
// host and port: redirects elsewhere are not followed), the status is 200,
// the body is at most kMaxVersionFileBytes of valid UTF-8 and offeredVersion
// finds a newer version in it. Every failure (no network, name resolution,
// TLS, timeout, any other status, an unreadable body) gives the empty text:
// the check never reports an error and never retries. `done` is not called when `receiver` is destroyed
// first.

#include <QNetworkRequest>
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

// A moved version file is followed this many times, on its own server.
inline constexpr int kMaxUpdateRedirects = 3;

// The request for the version file, with its redirect policy.
QNetworkRequest versionRequest(const QUrl& versionFile);

void fetchLatestVersion(QNetworkAccessManager& network, const QUrl& versionFile, QObject* receiver,
                        std::function<void(const QString& newerVersion)> done);

}  // namespace tallyrise

/*
 * Keeps one check result per product and hands the same object to each caller, so QML can bind to
 * it while the request is still running. checkForUpdate() starts the fetch, whose callback
 * finishes the result and notifies the bindings. The version file and the installer share one base
 * address and differ in their ending.
 */
#include "ui/update/update_check.hpp"

#include <QCoreApplication>
#include <QJSEngine>

#include "ui/update/update_fetch.hpp"
#include "base/update_version.hpp"
#include "ui/platform/url_launcher.hpp"

namespace tallyrise {
namespace {

// Not an owning pointer; the destructor of the checker it points to sets it back to null.
UpdateChecker* installedChecker = nullptr;

}  // namespace

UpdateCheckResult::UpdateCheckResult(QObject* parent) : QObject(parent) {}

void UpdateCheckResult::finish(const QString& newerVersion) {
    if (finished_) return;  // the first answer holds for the run
    finished_ = true;
    newerVersion_ = newerVersion;
    Q_EMIT finishedChanged();
}

UpdateChecker::UpdateChecker(const QUrl& server, UrlLauncher& launcher, QObject* parent)
    : QObject(parent),
      downloadBase_(server.toString(QUrl::StripTrailingSlash) + QStringLiteral("/downloads/")),
      launcher_(launcher) {}

UpdateChecker::~UpdateChecker() {
    // Another checker may have been installed since, and that one must stay in place.
    if (installedChecker == this) installedChecker = nullptr;
}

UpdateChecker* UpdateChecker::create(QQmlEngine*, QJSEngine*) {
    if (!installedChecker) {
        // Being static, the launcher lives past main() and so outlives the checker, which the
        // application object deletes.
        static DesktopUrlLauncher desktopLauncher;
        installedChecker = new UpdateChecker(QUrl(QStringLiteral(TALLYRISE_DOWNLOAD_SERVER)), desktopLauncher,
                                             QCoreApplication::instance());
    }
    // Shared by every engine of the run; no engine may delete it.
    QJSEngine::setObjectOwnership(installedChecker, QJSEngine::CppOwnership);
    return installedChecker;
}

void UpdateChecker::install(UpdateChecker* checker) { installedChecker = checker; }

UpdateCheckResult* UpdateChecker::checkForUpdate(const QString& slug) {
    // Finished results are found here too, so a check that failed, and finished with an empty
    // text, is not repeated in this run.
    if (UpdateCheckResult* existing = updateChecks_.value(slug)) return existing;
    auto* result = new UpdateCheckResult(this);
    QJSEngine::setObjectOwnership(result, QJSEngine::CppOwnership);  // returned to QML, kept here
    updateChecks_.insert(slug, result);
    // The result is also the receiver, so the callback cannot run on a deleted object.
    fetchLatestVersion(network_, versionFileUrl(slug), result,
                       [result](const QString& newerVersion) { result->finish(newerVersion); });
    return result;
}

void UpdateChecker::openInstaller(const QString& slug) { launcher_.openUrl(installerUrl(slug)); }

QUrl UpdateChecker::versionFileUrl(const QString& slug) const {
    // Encoding keeps the slug a single path segment: "my tool" gives "my%20tool.version", and a
    // slash becomes %2F.
    return QUrl(downloadBase_ + QString::fromLatin1(QUrl::toPercentEncoding(slug)) + QStringLiteral(".version"));
}

QUrl UpdateChecker::installerUrl(const QString& slug) const {
    return QUrl(downloadBase_ + QString::fromLatin1(QUrl::toPercentEncoding(slug)) + QStringLiteral("-setup.exe"));
}

QString UpdateChecker::runningVersion() { return QString::fromUtf8(kRunningVersion.data(), kRunningVersion.size()); }

}  // namespace tallyrise

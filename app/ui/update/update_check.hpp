#pragma once
// The update check: once per run and product, ask the maker's download server
// for the latest version; the top bar's UpdateButton shows what it found.
//
// QML sees one UpdateChecker as the singleton UpdateCheck. The application's
// checker talks to the download server fixed at build time and opens
// addresses with the desktop's launcher; nothing at run time can point it
// elsewhere. Tests build their own checker (a local server, a recording
// launcher) and install it before QML first uses the singleton.

#include <QHash>
#include <QNetworkAccessManager>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace tallyrise {

class UrlLauncher;

// The pending or finished check for one product. It finishes once, and its
// answer then holds for the rest of the run.
class UpdateCheckResult : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by UpdateCheck.checkForUpdate")

    Q_PROPERTY(bool finished READ finished NOTIFY finishedChanged)
    // The newer version's text; empty while pending and when there is none.
    Q_PROPERTY(QString newerVersion READ newerVersion NOTIFY finishedChanged)

public:
    explicit UpdateCheckResult(QObject* parent = nullptr);

    bool finished() const { return finished_; }
    const QString& newerVersion() const { return newerVersion_; }

    void finish(const QString& newerVersion);

Q_SIGNALS:
    void finishedChanged();

private:
    bool finished_ = false;
    QString newerVersion_;
};

class UpdateChecker : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(UpdateCheck)
    QML_SINGLETON

    Q_PROPERTY(QString runningVersion READ runningVersion CONSTANT)

public:
    // `server` is the download server's scheme and host (and port), without
    // a path; the files live under its "/downloads/". The launcher must
    // outlive the checker.
    UpdateChecker(const QUrl& server, UrlLauncher& launcher, QObject* parent = nullptr);
    ~UpdateChecker() override;

    // The checker QML uses: the installed one, else the application's own,
    // made on first use and owned by the application object.
    static UpdateChecker* create(QQmlEngine* qmlEngine, QJSEngine* jsEngine);
    // Makes `checker` the one QML uses from now on; for tests, before the
    // first QML use. Destroying it uninstalls it.
    static void install(UpdateChecker* checker);

    // The entry of updateChecks for `slug`, starting its request when there
    // is none yet: one request per product and run, however often it is asked.
    Q_INVOKABLE tallyrise::UpdateCheckResult* checkForUpdate(const QString& slug);
    // Opens the installer's address in the browser; the outcome is not examined.
    Q_INVOKABLE void openInstaller(const QString& slug);

    QUrl versionFileUrl(const QString& slug) const;
    QUrl installerUrl(const QString& slug) const;
    static QString runningVersion();

private:
    QString downloadBase_;  // server + "/downloads/"
    UrlLauncher& launcher_;
    QNetworkAccessManager network_;
    QHash<QString, UpdateCheckResult*> updateChecks_;  // children; never cleared
};

}  // namespace tallyrise

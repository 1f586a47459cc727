/*
 * Chooses the save dialog for the platform and runs the one drawn in the window. askForPath only
 * opens the dialog and returns; the answer comes later through the dialog's signals to a reply
 * object, which passes it to the caller once and schedules the dialog for deletion. When no dialog
 * can be shown, the caller is answered before askForPath returns.
 */
#include "ui/results/in_window_save_dialog.hpp"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformtheme.h>

#include <utility>

#include "ui/platform/native_save_dialog.hpp"

namespace tallyrise {
namespace {

bool platformHasSaveDialog() {
    // Uses Qt's private headers, which promise no compatibility between Qt versions. Without a
    // theme the answer is no.
    const QPlatformTheme* theme = QGuiApplicationPrivate::platformTheme();
    return theme && theme->usePlatformNativeDialog(QPlatformTheme::FileDialog);
}

// Carries one dialog's answer to its caller, then removes the dialog.
class InWindowDialogReply : public QObject {
    Q_OBJECT
public:
    // As a child of the dialog, the reply is deleted along with it.
    InWindowDialogReply(QObject* dialog, SaveDialog::Done done)
        : QObject(dialog), dialog_(dialog), done_(std::move(done)) {}

public Q_SLOTS:
    void choose(const QString& path) { finish(path); }
    void cancel() { finish(std::nullopt); }

private:
    void finish(std::optional<QString> path) {
        // An empty done_ means the answer was given, so a second signal before the deferred
        // deletion does nothing.
        if (!done_) return;
        auto done = std::exchange(done_, nullptr);
        // Deferred because this runs inside a signal of the dialog; deleting it at once would
        // destroy the sender, and this object with it, in mid-call.
        dialog_->deleteLater();
        done(std::move(path));
    }

    QObject* dialog_;
    SaveDialog::Done done_;
};

QString startFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir(documents).exists() ? documents : QDir::homePath();
}

}  // namespace

void InWindowSaveDialog::askForPath(QWindow* parent, const QString& suggestedName, Done done) {
    auto* window = qobject_cast<QQuickWindow*>(parent);
    // Holds for a null parent as well as for a window that is not a Qt Quick one.
    if (!window) {
        done(std::nullopt);
        return;
    }
    QQmlComponent component(&engine_, QUrl(QStringLiteral("qrc:/qt/qml/Tallyrise/Results/SaveFileDialog.qml")));
    // The default suffix is what follows the last dot: "report.csv" gives "csv".
    QObject* dialog = component.createWithInitialProperties({
        {QStringLiteral("parent"), QVariant::fromValue(window->contentItem())},
        {QStringLiteral("folder"), QUrl::fromLocalFile(startFolder())},
        {QStringLiteral("fileName"), suggestedName},
        {QStringLiteral("defaultSuffix"), QFileInfo(suggestedName).suffix()},
    });
    if (!dialog) {
        qWarning() << "The save dialog could not be created:" << component.errorString();
        done(std::nullopt);
        return;
    }
    // Goes with the window if the application quits while it is open.
    dialog->setParent(window->contentItem());
    // `done` is moved only here, past the early exits that still have to call it.
    auto* reply = new InWindowDialogReply(dialog, std::move(done));
    // C++ knows the dialog only as a QObject, so its signals are matched by text at run time: a
    // renamed signal brings a warning, not a compile error. Both connections are made before the
    // dialog opens.
    QObject::connect(dialog, SIGNAL(chosen(QString)), reply, SLOT(choose(QString)));
    QObject::connect(dialog, SIGNAL(cancelled()), reply, SLOT(cancel()));
    QMetaObject::invokeMethod(dialog, "open");
}

std::unique_ptr<SaveDialog> makeSaveDialog(QQmlEngine& engine) {
    if (platformHasSaveDialog()) return std::make_unique<NativeSaveDialog>(engine);
    return std::make_unique<InWindowSaveDialog>(engine);
}

}  // namespace tallyrise

#include "in_window_save_dialog.moc"

/*
 * Builds a Qt Quick FileDialog from an inline QML string, opens it and turns its accepted or
 * rejected signal into one call of the caller's callback. A small reply object, a child of the
 * dialog, holds the callback while the dialog is open. It schedules the dialog's deletion before
 * it passes on the answer, and goes with it. When the dialog cannot be built, the callback gets
 * nothing at once.
 */
#include "ui/platform/native_save_dialog.hpp"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QStandardPaths>
#include <QUrl>
#include <QWindow>

#include <utility>

namespace tallyrise {
namespace {

// Overwrite confirmation is FileDialog's default in save mode, so no option
// turns it off here.
constexpr const char* kDialogQml = R"qml(
import QtQuick
import QtQuick.Dialogs
FileDialog {
    fileMode: FileDialog.SaveFile
    title: "Save File"
    nameFilters: ["All Files (*.*)"]
}
)qml";

// Carries one dialog's answer to its caller, then removes the dialog.
class SaveDialogReply : public QObject {
    Q_OBJECT
public:
    SaveDialogReply(QObject* dialog, SaveDialog::Done done)
        : QObject(dialog), dialog_(dialog), done_(std::move(done)) {}

public Q_SLOTS:
    void accept() {
        const QUrl chosen = dialog_->property("selectedFile").toUrl();
        // A choice that is not a local file, such as a remote URL, has no path to save under and
        // is reported like a cancel.
        finish(chosen.isLocalFile() ? std::optional<QString>(chosen.toLocalFile()) : std::nullopt);
    }
    void reject() { finish(std::nullopt); }

private:
    void finish(std::optional<QString> path) {
        if (!done_) return;  // a dialog reports once; ignore any echo
        // Emptying done_ first makes a second signal stop at the check above. The deletion is
        // deferred because this runs inside the dialog's own signal.
        auto done = std::exchange(done_, nullptr);
        dialog_->deleteLater();
        done(std::move(path));
    }

    QObject* dialog_;
    SaveDialog::Done done_;
};

}  // namespace

QObject* createSaveFileDialog(QQmlEngine& engine, QWindow* parent, const QString& suggestedName) {
    QQmlComponent component(&engine);
    component.setData(kDialogQml, QUrl(QStringLiteral("qrc:/tallyrise/SaveFileDialog.qml")));
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!QDir(folder).exists()) folder = QDir::homePath();
    QObject* dialog = component.createWithInitialProperties({
        {QStringLiteral("defaultSuffix"), QFileInfo(suggestedName).suffix()},
        {QStringLiteral("currentFolder"), QUrl::fromLocalFile(folder)},
        {QStringLiteral("selectedFile"), QUrl::fromLocalFile(QDir(folder).filePath(suggestedName))},
    });
    if (!dialog) {
        qWarning() << "The save dialog could not be created:" << component.errorString();
        return nullptr;
    }
    if (parent) dialog->setProperty("parentWindow", QVariant::fromValue(parent));
    return dialog;
}

void NativeSaveDialog::askForPath(QWindow* parent, const QString& suggestedName, Done done) {
    QObject* dialog = createSaveFileDialog(engine_, parent, suggestedName);
    if (!dialog) {
        done(std::nullopt);
        return;
    }
    // Owned by the engine, so a dialog still open when the application quits goes with it.
    dialog->setParent(&engine_);
    auto* reply = new SaveDialogReply(dialog, std::move(done));
    // Connected by name because the dialog's type exists only in QML, so there is no C++ signal to
    // point at.
    QObject::connect(dialog, SIGNAL(accepted()), reply, SLOT(accept()));
    QObject::connect(dialog, SIGNAL(rejected()), reply, SLOT(reject()));
    QMetaObject::invokeMethod(dialog, "open");
}

}  // namespace tallyrise

#include "native_save_dialog.moc"

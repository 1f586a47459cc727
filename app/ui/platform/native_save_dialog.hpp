#pragma once
// The platform's own save dialog (native on Windows and macOS, the portal or
// GTK on Linux), driven through Qt Quick's FileDialog so the window keeps
// repainting while it is open.

#include "ui/platform/save_dialog.hpp"

class QObject;
class QQmlEngine;

namespace tallyrise {

class NativeSaveDialog final : public SaveDialog {
public:
    // `engine` builds the dialogs and must outlive this object.
    explicit NativeSaveDialog(QQmlEngine& engine) : engine_(engine) {}

    void askForPath(QWindow* parent, const QString& suggestedName, Done done) override;

private:
    QQmlEngine& engine_;
};

// A save dialog, not yet open: titled "Save File", the one filter "All Files
// (*.*)", pre-filled with `suggestedName` in the user's documents folder, the
// name's extension added to a name typed without one, and a question before
// an existing file is replaced. Null when the dialog module is missing. The
// caller owns the result.
QObject* createSaveFileDialog(QQmlEngine& engine, QWindow* parent, const QString& suggestedName);

}  // namespace tallyrise

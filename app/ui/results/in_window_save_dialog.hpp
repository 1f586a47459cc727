#pragma once
// The save dialog drawn inside the application's window, for platforms that
// offer no save dialog of their own (a bare X server, where Qt's stand-in
// would label its button "Open" and drop a typed path). Shows
// SaveFileDialog.qml over the window that asks.

#include <memory>

#include "ui/platform/save_dialog.hpp"

class QQmlEngine;

namespace tallyrise {

class InWindowSaveDialog final : public SaveDialog {
public:
    // `engine` builds the dialogs and must outlive this object.
    explicit InWindowSaveDialog(QQmlEngine& engine) : engine_(engine) {}

    // Without a window to show it in, answers "cancelled" at once.
    void askForPath(QWindow* parent, const QString& suggestedName, Done done) override;

private:
    QQmlEngine& engine_;
};

// The platform's own save dialog where it has one, else the in-window one.
std::unique_ptr<SaveDialog> makeSaveDialog(QQmlEngine& engine);

}  // namespace tallyrise

#pragma once
// Where an output file goes: the one question the save step asks the user.
// The application answers it with the native save dialog; tests answer it
// with a fake that returns a path or cancels.

#include <QString>

#include <functional>
#include <optional>

class QWindow;

namespace tallyrise {

class SaveDialog {
public:
    // The chosen local path, or nothing when the user cancelled or no dialog
    // could be shown.
    using Done = std::function<void(std::optional<QString> path)>;

    virtual ~SaveDialog() = default;

    // Asks for a path to save under, suggesting `suggestedName`, over
    // `parent` (may be null). Returns at once; `done` runs exactly once, later
    // or before returning, on the interface thread.
    virtual void askForPath(QWindow* parent, const QString& suggestedName, Done done) = 0;
};

}  // namespace tallyrise

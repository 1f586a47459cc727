#pragma once
// Building the application's interface once the Qt application object exists:
// the application's names, the one session and the root window. Used by
// every way the application is started, whether it runs its own event loop
// or is embedded in the Windows program's window.

#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QStringList>

#include <memory>

#include "ui/session/session.hpp"

namespace tallyrise {

struct RunningInterface {
    // Before the session, which reads and writes it until it goes.
    std::unique_ptr<ChoiceStore> choices;
    std::unique_ptr<Session> session;
    // Declared after the session so it goes first: its bindings read the
    // session.
    std::unique_ptr<QQmlApplicationEngine> qml;
    QQuickWindow* window = nullptr;  // the root, owned by qml; not shown yet
};

// An engine for the interface's windows, before anything is loaded: the
// application's QML modules are found and no request reaches the network.
std::unique_ptr<QQmlApplicationEngine> makeInterfaceEngine();

// Creates the session and loads the root window, hidden; a file named in
// the command-line arguments (the program's path first) is opened. Null when
// the root cannot be loaded (the reason is on the QML engine's warning output).
std::unique_ptr<RunningInterface> startInterface(const QStringList& arguments);

}  // namespace tallyrise

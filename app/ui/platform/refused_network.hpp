#pragma once
// The interface's QML engines get no network. Everything the screens show
// comes from a file on this device, and a text shown as markup, a picture
// source or a script request could otherwise make the engine fetch a URL the
// file names, telling a server that the file was opened. Every request of
// an engine with this factory fails at once with ContentAccessDenied, before
// any name lookup or connection. The update check has a network manager of
// its own and keeps working.

class QQmlEngine;

namespace tallyrise {

// Installs the refusing factory on `engine`; call before anything is loaded.
void refuseNetworkRequests(QQmlEngine& engine);

}  // namespace tallyrise

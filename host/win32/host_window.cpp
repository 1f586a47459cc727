/*
 * Joins a native top-level window to a UI engine. Once the base class has accepted the new window,
 * onWindowCreated starts the engine, hands it to a view controller, registers the plug-ins and
 * attaches the engine's view as content; the window stays hidden until the frame callback shows
 * it. From then on viewController_ is offered window messages before the base class, and it is
 * released when the window goes or when the object does, whichever comes first.
 */
#include "host_window.hpp"

#include <utility>
#include <vector>

#include "ui/engine/tallyrise_plugins.h"

namespace tallyrise::host {

void registerPlugins(TallyriseEngineRef engine) {
    tallyriseSecureStorePluginRegister(tallyriseEngineGetRegistrarForPlugin(engine, TALLYRISE_SECURE_STORE_PLUGIN));
    tallyriseUrlLauncherPluginRegister(tallyriseEngineGetRegistrarForPlugin(engine, TALLYRISE_URL_LAUNCHER_PLUGIN));
}

HostWindow::HostWindow(EngineProject project) : project_(std::move(project)) {}

// Released here because the base destructor's closeWindow can no longer reach this class's
// onWindowDestroyed, and the engine must go before its parent window does.
HostWindow::~HostWindow() { viewController_.reset(); }

bool HostWindow::onWindowCreated() {
    if (!Win32Window::onWindowCreated()) return false;

    const RECT area = clientArea();
    std::vector<const char*> argumentStorage;
    const TallyriseEngineProject description = engineDescription(project_, argumentStorage);
    TallyriseEngineRef engine = tallyriseEngineCreate(&description);
    if (!engine) return false;
    // The view controller takes the engine, also when it fails.
    viewController_.reset(tallyriseViewControllerCreate(area.right - area.left, area.bottom - area.top, engine));
    if (!viewController_) return false;
    auto* view = static_cast<HWND>(tallyriseViewControllerGetNativeWindow(viewController_.get()));
    if (!view) return false;

    engine = tallyriseViewControllerGetEngine(viewController_.get());
    registerPlugins(engine);
    attachContent(view);
    // Set before the redraw is forced, so the frame that brings finds the callback in place.
    tallyriseEngineSetNextFrameCallback(engine, &HostWindow::showAfterFirstFrame, this);
    // Nothing may have changed since the engine started; ask for a frame so
    // the window is sure to appear.
    tallyriseViewControllerForceRedraw(viewController_.get());
    return true;
}

void HostWindow::showAfterFirstFrame(void* self) { static_cast<HostWindow*>(self)->showWindow(); }

void HostWindow::onWindowDestroyed() {
    viewController_.reset();
    Win32Window::onWindowDestroyed();
}

LRESULT HostWindow::handleMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) noexcept {
    // A true return ends the handling with the engine's result, and the base never sees that
    // message. While CreateWindowExW is still running there is no controller yet, so messages go
    // straight to the base.
    if (viewController_) {
        intptr_t result = 0;
        if (tallyriseViewControllerHandleTopLevelWindowProc(viewController_.get(), window, message, wparam, lparam,
                                                            &result))
            return result;
    }
    // Reloading does not consume the message; it still goes on to the base below.
    if (message == WM_FONTCHANGE && viewController_)
        tallyriseEngineReloadSystemFonts(tallyriseViewControllerGetEngine(viewController_.get()));
    return Win32Window::handleMessage(window, message, wparam, lparam);
}

}  // namespace tallyrise::host

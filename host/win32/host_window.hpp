#pragma once
// The main window: runs the UI engine in its client area, registers the
// native plug-ins the application uses, and becomes visible only once the
// engine has drawn its first frame, so the user never sees an empty window.

#include <memory>

#include "engine_project.hpp"
#include "ui/engine/tallyrise_engine.h"
#include "win32_window.hpp"

namespace tallyrise::host {

class HostWindow : public Win32Window {
public:
    explicit HostWindow(EngineProject project);
    ~HostWindow() override;

protected:
    bool onWindowCreated() override;
    void onWindowDestroyed() override;
    LRESULT handleMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) noexcept override;

private:
    struct ViewControllerDeleter {
        void operator()(TallyriseViewController* controller) const { tallyriseViewControllerDestroy(controller); }
    };

    static void showAfterFirstFrame(void* self);

    EngineProject project_;
    // The engine's view and, through it, the engine; none before the window
    // exists and after it is destroyed.
    std::unique_ptr<TallyriseViewController, ViewControllerDeleter> viewController_;
};

// Attaches the native plug-ins to the engine: the secure store, then the URL
// launcher.
void registerPlugins(TallyriseEngineRef engine);

}  // namespace tallyrise::host

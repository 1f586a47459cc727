// A stand-in for the UI engine, for testing the Windows host. Its view is a
// plain child window that draws a frame when asked to and then reports it
// through the next-frame callback. It logs every call it receives (see
// test_log.hpp) and, through a thread hook, every top-level window shown.
//
// Environment: TALLYRISE_STUB_FAIL=engine or view makes that creation fail;
// TALLYRISE_STUB_CLOSE_AFTER_FRAME=1 closes the main window after the first
// frame.
#define TALLYRISE_ENGINE_IMPLEMENTATION
#include "ui/engine/tallyrise_engine.h"
#include "ui/engine/tallyrise_plugins.h"

#include <windows.h>
#include <shellscalingapi.h>

#include <map>
#include <memory>
#include <string>

#include "test_log.hpp"

using tallyrise::test::environment;
using tallyrise::test::testLog;
using tallyrise::test::utf8;

// Owned by the engine's map; a pointer to it is good until that engine is deleted.
struct TallyrisePluginRegistrar {
    std::string pluginName;
};

// Holds at most one waiting frame callback, which drawFrame uses up.
struct TallyriseEngine {
    TallyriseFrameCallback frameCallback = nullptr;
    void* frameUserData = nullptr;
    std::map<std::string, std::unique_ptr<TallyrisePluginRegistrar>> registrars;
};

// Owns the engine, while the view window points back here through its user data. The window
// therefore has to go before this object does.
struct TallyriseViewController {
    std::unique_ptr<TallyriseEngine> engine;
    HWND view = nullptr;
};

namespace {

constexpr wchar_t kViewClassName[] = L"TALLYRISE_STUB_VIEW";
constexpr UINT kDrawFrameMessage = WM_APP + 1;

// Screen coordinates as "left,top WxH": edges 100, 50, 900 and 650 give "100,50 800x600".
std::string windowRect(HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    return std::to_string(rect.left) + "," + std::to_string(rect.top) + " " + std::to_string(rect.right - rect.left) +
           "x" + std::to_string(rect.bottom - rect.top);
}

// Runs before the window's own procedure gets the message. lparam is read only once code is
// HC_ACTION; a nonzero wParam means the window is being shown, not hidden. The style test leaves
// out child windows such as the stub's view.
LRESULT CALLBACK logShownWindows(int code, WPARAM wparam, LPARAM lparam) {
    const auto* call = reinterpret_cast<const CWPSTRUCT*>(lparam);
    if (code == HC_ACTION && call->message == WM_SHOWWINDOW && call->wParam &&
        !(GetWindowLongPtrW(call->hwnd, GWL_STYLE) & WS_CHILD))
        testLog("shown");
    return CallNextHookEx(nullptr, code, wparam, lparam);
}

// Installed on the first call into the stub, before the host creates any
// window, so no showing of a top-level window goes unseen.
void watchShownWindows() {
    // The static installs the hook once, however many entry points call this. It covers only the
    // calling thread, so the first call must come from the thread that creates the windows.
    static HHOOK hook = SetWindowsHookExW(WH_CALLWNDPROC, logShownWindows, nullptr, GetCurrentThreadId());
    (void)hook;
}

// Logs the host's visibility on both sides of the callback, so a host that shows its window from
// the callback gives 0 and then 1.
void drawFrame(TallyriseViewController& controller) {
    HWND root = GetAncestor(controller.view, GA_ROOT);
    testLog(std::string("frame host-visible=") + (IsWindowVisible(root) ? "1" : "0"));
    TallyriseEngine& engine = *controller.engine;
    if (TallyriseFrameCallback callback = engine.frameCallback) {
        // Cleared before the call, so a callback that registers a new one keeps it for the next
        // frame. Clearing afterwards would wipe out that registration.
        engine.frameCallback = nullptr;
        callback(engine.frameUserData);
    }
    testLog(std::string("after-frame host-visible=") + (IsWindowVisible(root) ? "1" : "0") +
            " rect=" + windowRect(root));
    // Posted, not sent: the close is handled after this function returns, so it can't tear down
    // the view while the frame is still being drawn.
    if (environment(L"TALLYRISE_STUB_CLOSE_AFTER_FRAME") == "1") PostMessageW(root, WM_CLOSE, 0, 0);
}

LRESULT CALLBACK viewProcedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    // Null until creation has finished and stored the controller, so messages that arrive during
    // CreateWindowExW must not rely on it.
    auto* controller = reinterpret_cast<TallyriseViewController*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    switch (message) {
    case kDrawFrameMessage:
        if (controller) drawFrame(*controller);
        return 0;
    case WM_PAINT: {
        PAINTSTRUCT paint;
        // BeginPaint also marks the area as painted; without it Windows would keep sending
        // WM_PAINT.
        HDC context = BeginPaint(window, &paint);
        FillRect(context, &paint.rcPaint, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        EndPaint(window, &paint);
        return 0;
    }
    default:
        return DefWindowProcW(window, message, wparam, lparam);
    }
}

void registerViewClass() {
    // The static limits this to one attempt, since registering the same class name twice fails. A
    // failed registration surfaces later, as a null window from CreateWindowExW.
    static const bool registered = [] {
        WNDCLASSW viewClass{};
        viewClass.lpfnWndProc = viewProcedure;
        viewClass.hInstance = GetModuleHandleW(nullptr);
        viewClass.lpszClassName = kViewClassName;
        return RegisterClassW(&viewClass) != 0;
    }();
    (void)registered;
}

}  // namespace

TallyriseEngineRef tallyriseEngineCreate(const TallyriseEngineProject* project) {
    // Comes before the failure switch, so a window shown after a failed creation is logged too.
    watchShownWindows();
    if (environment(L"TALLYRISE_STUB_FAIL") == "engine") {
        testLog("engine-create failed");
        return nullptr;
    }
    testLog("engine-create assets=" + utf8(project->assetsPath) + " icu=" + utf8(project->icuDataPath) +
            " library=" + utf8(project->appLibraryPath) + " entry=" + project->entryPoint);
    for (int i = 0; i < project->argumentCount; ++i) testLog(std::string("arg ") + project->arguments[i]);
    return new TallyriseEngine;
}

// Only for an engine that was never passed to tallyriseViewControllerCreate; after that the
// controller deletes it, and a call here would delete it twice.
void tallyriseEngineDestroy(TallyriseEngineRef engine) { delete engine; }

TallyriseViewControllerRef tallyriseViewControllerCreate(int width, int height, TallyriseEngineRef engine) {
    auto controller = std::make_unique<TallyriseViewController>();
    // Ownership passes at once, so both failure returns below also delete the engine. The caller
    // must not use or destroy it after a null result.
    controller->engine.reset(engine);
    if (environment(L"TALLYRISE_STUB_FAIL") == "view") {
        testLog("view-create failed");
        return nullptr;
    }
    registerViewClass();
    // A child without a parent yet: the host adopts it into its window.
    controller->view = CreateWindowExW(0, kViewClassName, L"", WS_CHILD | WS_VISIBLE, 0, 0, width, height,
                                       HWND_MESSAGE, nullptr, GetModuleHandleW(nullptr), nullptr);
    if (!controller->view) return nullptr;
    // The window keeps the raw address, which stays valid after release() because the object
    // itself doesn't move.
    SetWindowLongPtrW(controller->view, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(controller.get()));
    testLog("view-create " + std::to_string(width) + "x" + std::to_string(height));
    return controller.release();
}

// Destroys the window first, because its procedure reaches the controller through user data.
// Deleting the controller then frees the engine and its registrars, which ends every pointer
// obtained from them.
void tallyriseViewControllerDestroy(TallyriseViewControllerRef controller) {
    if (!controller) return;
    DestroyWindow(controller->view);
    delete controller;
    testLog("view-destroy");
}

// The result is borrowed: the controller still owns the engine.
TallyriseEngineRef tallyriseViewControllerGetEngine(TallyriseViewControllerRef controller) {
    return controller->engine.get();
}

void* tallyriseViewControllerGetNativeWindow(TallyriseViewControllerRef controller) { return controller->view; }

// Only queues the frame, so it returns before anything is drawn. A callback set after this call
// still runs if it is in place when the message is handled.
void tallyriseViewControllerForceRedraw(TallyriseViewControllerRef controller) {
    PostMessageW(controller->view, kDrawFrameMessage, 0, 0);
}

// Claims no message and leaves the result argument unwritten.
bool tallyriseViewControllerHandleTopLevelWindowProc(TallyriseViewControllerRef, void*, unsigned, uintptr_t, intptr_t,
                                                     intptr_t*) {
    return false;
}

void tallyriseEngineReloadSystemFonts(TallyriseEngineRef) { testLog("reload-fonts"); }

// Replaces a callback that has not run yet; null cancels it.
void tallyriseEngineSetNextFrameCallback(TallyriseEngineRef engine, TallyriseFrameCallback callback, void* userData) {
    engine->frameCallback = callback;
    engine->frameUserData = userData;
}

TallyrisePluginRegistrarRef tallyriseEngineGetRegistrarForPlugin(TallyriseEngineRef engine, const char* pluginName) {
    // Indexing adds an empty slot for a new name and the next line fills it, so asking again for
    // the same name returns the same registrar.
    auto& registrar = engine->registrars[pluginName];
    if (!registrar) registrar = std::make_unique<TallyrisePluginRegistrar>(TallyrisePluginRegistrar{pluginName});
    return registrar.get();
}

// Installs the hook as well, since it may be called before any engine exists. 96 is the DPI of
// 100% scaling and the answer when the query fails; 150% scaling gives 144.
unsigned tallyriseGetDpiForMonitor(void* monitor) {
    watchShownWindows();
    UINT dpiX = 96;
    UINT dpiY = 96;
    if (FAILED(GetDpiForMonitor(static_cast<HMONITOR>(monitor), MDT_EFFECTIVE_DPI, &dpiX, &dpiY))) dpiX = 96;
    testLog("dpi " + std::to_string(dpiX));
    return dpiX;
}

void tallyriseEngineResyncOutputStreams(void) {}

// Logs the name the registrar was requested under, so the log shows which name was paired with
// this plugin.
void tallyriseSecureStorePluginRegister(TallyrisePluginRegistrarRef registrar) {
    testLog("plugin " + registrar->pluginName);
}

void tallyriseUrlLauncherPluginRegister(TallyrisePluginRegistrarRef registrar) {
    testLog("plugin " + registrar->pluginName);
}

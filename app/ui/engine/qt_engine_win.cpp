// The engine interface of the Windows program, implemented over Qt Quick.
//
// The view is a plain Win32 child window (the holder) that the host adopts
// into its own window; the interface's root QQuickWindow is made a child of
// the holder through QWindow::fromWinId, so Qt renders into the host's
// client area while the host keeps its own window, title bar and message
// loop. The host's loop drives Qt: once Qt's event dispatcher has made its
// internal window (the first processEvents call below), timers, posted events
// and input all arrive as ordinary Win32 messages.
//
// The interface is built on the first turn of the host's message loop, after
// the host has registered the plug-ins, so the secure store is there when the
// language is restored.
#ifdef _WIN32

#define TALLYRISE_ENGINE_IMPLEMENTATION
#include "ui/engine/tallyrise_engine.h"

#include <windows.h>
#include <shellscalingapi.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QFont>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QStringList>
#include <QWindow>

#include <cstdio>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ui/platform/first_frame.hpp"
#include "ui/engine/qt_engine_win.hpp"
#include "ui/shell/interface_start.hpp"

namespace {

constexpr wchar_t kHolderClassName[] = L"TALLYRISE_ENGINE_VIEW";
// Posted to the holder by the view controller: build the interface now.
constexpr UINT kStartInterfaceMessage = WM_APP + 0x51;

std::string utf8FromWide(const wchar_t* text) {
    if (!text || !*text) return {};
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 1) return {};
    std::string result(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, result.data(), size, nullptr, nullptr);
    result.pop_back();
    return result;
}

std::string programPath() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) return {};
        if (length < path.size()) {
            path.resize(length);
            return utf8FromWide(path.c_str());
        }
        path.resize(path.size() * 2);
    }
}

void buildInterface(TallyriseViewController& controller);

bool runningUnderWine() {
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll && GetProcAddress(ntdll, "wine_get_version");
}

// Wine's X11 driver leaves a Direct3D or OpenGL child window undrawn (the
// interface shows black), while GDI reaches child windows fine; so under Wine
// Qt's software renderer paints the interface, unless the user chose a path.
void chooseGraphicsPath() {
    if (qEnvironmentVariableIsSet("QSG_RHI_BACKEND") || qEnvironmentVariableIsSet("QT_QUICK_BACKEND")) return;
    if (runningUnderWine()) QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}

LRESULT CALLBACK holderProcedure(HWND holder, UINT message, WPARAM wparam, LPARAM lparam) {
    auto* controller = reinterpret_cast<TallyriseViewController*>(GetWindowLongPtrW(holder, GWLP_USERDATA));
    switch (message) {
    case kStartInterfaceMessage:
        if (controller) buildInterface(*controller);
        return 0;
    case WM_SIZE:
        // Physical pixels straight to the child; Qt takes its new geometry from
        // the resulting WM_SIZE.
        if (controller && controller->engine->running) {
            auto* child = reinterpret_cast<HWND>(controller->engine->running->window->winId());
            MoveWindow(child, 0, 0, LOWORD(lparam), HIWORD(lparam), TRUE);
        }
        return 0;
    case WM_SETFOCUS:
        // Keyboard input belongs to the interface, not to its holder.
        if (controller && controller->engine->running)
            SetFocus(reinterpret_cast<HWND>(controller->engine->running->window->winId()));
        return 0;
    case WM_ERASEBKGND:
        return 1;  // the interface covers the holder; no flicker from erasing
    default:
        return DefWindowProcW(holder, message, wparam, lparam);
    }
}

bool registerHolderClass() {
    static const bool registered = [] {
        WNDCLASSW holderClass{};
        holderClass.lpfnWndProc = holderProcedure;
        holderClass.hInstance = GetModuleHandleW(nullptr);
        holderClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
        holderClass.lpszClassName = kHolderClassName;
        return RegisterClassW(&holderClass) != 0;
    }();
    return registered;
}

void fireFrameCallback(TallyriseEngine& engine) {
    engine.redrawRequested = false;
    if (TallyriseFrameCallback callback = engine.frameCallback) {
        engine.frameCallback = nullptr;
        callback(engine.frameUserData);
    }
}

// The interface window stays hidden until its first frame is ready (rendered
// offscreen, since the host's window is hidden too); it is shown just before
// the host is told, so both appear together.
void awaitFirstFrame(TallyriseEngine& engine) {
    QQuickWindow* window = engine.running->window;
    tallyrise::callOnFirstFrame(window, [&engine, window] {
        window->setVisible(true);
        fireFrameCallback(engine);
    });
}

void buildInterface(TallyriseViewController& controller) {
    TallyriseEngine& engine = *controller.engine;
    if (engine.running) return;
    // The host's arguments are UTF-8 from the wide command line. Qt would
    // read argv in the system's code page, since this argv is not the one
    // Windows passed, and lose every file name outside it.
    QStringList arguments;
    for (const std::string& argument : engine.arguments) arguments.append(QString::fromStdString(argument));
    engine.running = tallyrise::startInterface(arguments);
    if (!engine.running) {
        // Nothing to draw; still let the host show its window rather than
        // leave an invisible process behind.
        qWarning("The interface could not be loaded");
        fireFrameCallback(engine);
        return;
    }
    QQuickWindow* window = engine.running->window;
    window->setParent(controller.container.get());
    window->setPosition(0, 0);
    RECT area{};
    GetClientRect(controller.holder, &area);
    const qreal ratio = window->devicePixelRatio();
    window->resize(qRound(area.right / ratio), qRound(area.bottom / ratio));
    window->create();
    MoveWindow(reinterpret_cast<HWND>(window->winId()), 0, 0, area.right, area.bottom, FALSE);
    if (engine.frameCallback || engine.redrawRequested) awaitFirstFrame(engine);
}

}  // namespace

// Of the project only the arguments are used: this engine is the application
// library itself, linked by the program, and carries its QML, catalogs and
// fonts as compiled-in resources; Qt finds ICU on its own.
TallyriseEngineRef tallyriseEngineCreate(const TallyriseEngineProject* project) {
    if (!project || QCoreApplication::instance()) return nullptr;  // one engine per process
    auto engine = std::make_unique<TallyriseEngine>();
    engine->arguments.push_back(programPath());
    for (int i = 0; i < project->argumentCount; ++i) engine->arguments.emplace_back(project->arguments[i]);
    for (std::string& argument : engine->arguments) engine->argv.push_back(argument.data());
    engine->argv.push_back(nullptr);
    engine->argc = static_cast<int>(engine->arguments.size());

    // Rendering on the interface thread keeps it in step with the host's
    // message loop, and lets the first frame be rendered while the host's
    // window is still hidden.
    if (!qEnvironmentVariableIsSet("QSG_RENDER_LOOP")) qputenv("QSG_RENDER_LOOP", "basic");
    chooseGraphicsPath();
    engine->application = std::make_unique<QGuiApplication>(engine->argc, engine->argv.data());
    // Makes Qt's event dispatcher create its internal window and message hook;
    // from then on the host's GetMessage/DispatchMessage loop drives Qt.
    QCoreApplication::processEvents();
    return engine.release();
}

void tallyriseEngineDestroy(TallyriseEngineRef engine) { delete engine; }

TallyriseViewControllerRef tallyriseViewControllerCreate(int width, int height, TallyriseEngineRef engine) {
    auto controller = std::make_unique<TallyriseViewController>();
    controller->engine.reset(engine);
    if (!engine || width <= 0 || height <= 0 || !registerHolderClass()) return nullptr;

    // A child without a parent yet (message-only): the host adopts it.
    controller->holder = CreateWindowExW(0, kHolderClassName, L"", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0,
                                         width, height, HWND_MESSAGE, nullptr, GetModuleHandleW(nullptr), nullptr);
    if (!controller->holder) return nullptr;
    SetWindowLongPtrW(controller->holder, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(controller.get()));
    controller->container.reset(QWindow::fromWinId(reinterpret_cast<WId>(controller->holder)));
    if (!controller->container) {
        DestroyWindow(controller->holder);
        return nullptr;
    }
    PostMessageW(controller->holder, kStartInterfaceMessage, 0, 0);
    return controller.release();
}

void tallyriseViewControllerDestroy(TallyriseViewControllerRef controller) {
    if (!controller) return;
    // Children before parents: the interface's window, the wrapper of the
    // holder, the holder, then the engine with the Qt application.
    controller->engine->running.reset();
    controller->container.reset();
    SetWindowLongPtrW(controller->holder, GWLP_USERDATA, 0);
    DestroyWindow(controller->holder);
    delete controller;
}

TallyriseEngineRef tallyriseViewControllerGetEngine(TallyriseViewControllerRef controller) {
    return controller->engine.get();
}

void* tallyriseViewControllerGetNativeWindow(TallyriseViewControllerRef controller) { return controller->holder; }

void tallyriseViewControllerForceRedraw(TallyriseViewControllerRef controller) {
    TallyriseEngine& engine = *controller->engine;
    if (!engine.running) {
        engine.redrawRequested = true;  // done once the interface exists
        return;
    }
    if (engine.frameCallback) {
        awaitFirstFrame(engine);
        return;
    }
    engine.running->window->update();
}

bool tallyriseViewControllerHandleTopLevelWindowProc(TallyriseViewControllerRef, void*, unsigned, uintptr_t, intptr_t,
                                                     intptr_t*) {
    // Qt's child window gets what it needs (DPI, settings, focus) from
    // Windows itself; the top-level window's messages stay with the host.
    return false;
}

void tallyriseEngineReloadSystemFonts(TallyriseEngineRef engine) {
    if (!engine || !engine->application) return;
    // Setting the font again makes every text item resolve its font anew.
    QGuiApplication::setFont(QGuiApplication::font());
}

void tallyriseEngineSetNextFrameCallback(TallyriseEngineRef engine, TallyriseFrameCallback callback, void* userData) {
    engine->frameCallback = callback;
    engine->frameUserData = userData;
}

TallyrisePluginRegistrarRef tallyriseEngineGetRegistrarForPlugin(TallyriseEngineRef engine, const char* pluginName) {
    if (!engine || !pluginName) return nullptr;
    auto& registrar = engine->registrars[pluginName];
    if (!registrar) registrar = std::make_unique<TallyrisePluginRegistrar>(TallyrisePluginRegistrar{engine, pluginName});
    return registrar.get();
}

unsigned tallyriseGetDpiForMonitor(void* monitor) {
    UINT dpiX = 96;
    UINT dpiY = 96;
    if (FAILED(GetDpiForMonitor(static_cast<HMONITOR>(monitor), MDT_EFFECTIVE_DPI, &dpiX, &dpiY))) return 96;
    return dpiX;
}

void tallyriseEngineResyncOutputStreams(void) {
    // This library may have a C runtime of its own: point its streams at the
    // console the host has just opened.
    FILE* reopened = nullptr;
    freopen_s(&reopened, "CONOUT$", "w", stdout);
    freopen_s(&reopened, "CONOUT$", "w", stderr);
    std::ios::sync_with_stdio(true);
}

#endif  // _WIN32

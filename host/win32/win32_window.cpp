/*
 * Wraps one Win32 window in an object and routes its messages there. openWindow passes the object
 * to CreateWindowExW, windowProcedure stores it in the window's user data on WM_NCCREATE, and
 * later messages are looked up there and sent to the virtual handleMessage. Closing works from
 * both ends: closeWindow detaches the object and destroys the window, while a WM_DESTROY that
 * still reaches the object goes through closeWindow for the cleanup alone. The window class is
 * shared, and liveWindowCount decides when it is unregistered.
 */
#include "win32_window.hpp"

#include <dwmapi.h>

#include <utility>

#include "ui/engine/tallyrise_engine.h"

namespace tallyrise::host {
namespace {

constexpr wchar_t kWindowClassName[] = L"TALLYRISE_HOST_WINDOW";
constexpr int kIconResource = 101;

// Windows 10 20H1 and later; older SDK headers lack the name.
constexpr DWORD kImmersiveDarkModeAttribute = 20;

constexpr wchar_t kThemeKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize";
constexpr wchar_t kLightThemeValue[] = L"AppsUseLightTheme";

// Live Win32Window objects; the class is unregistered when the last one goes.
int liveWindowCount = 0;

// Registers the window class on first use and unregisters it on request, so
// the class exists exactly while some window may need it.
class WindowClassRegistrar {
public:
    static WindowClassRegistrar& instance() {
        static WindowClassRegistrar registrar;
        return registrar;
    }

    // The procedure matters only on the call that registers the class; while it stays registered,
    // later calls just return the name.
    const wchar_t* windowClass(WNDPROC procedure) {
        if (!registered_) {
            WNDCLASSW windowClass{};
            windowClass.style = CS_HREDRAW | CS_VREDRAW;
            windowClass.lpfnWndProc = procedure;
            windowClass.hInstance = GetModuleHandleW(nullptr);
            windowClass.hIcon = LoadIconW(windowClass.hInstance, MAKEINTRESOURCEW(kIconResource));
            windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
            windowClass.lpszClassName = kWindowClassName;
            RegisterClassW(&windowClass);
            registered_ = true;
        }
        return kWindowClassName;
    }

    void unregisterWindowClass() {
        // Windows refuses to unregister a class that still has windows, so closeWindow destroys
        // its own window before it comes here.
        UnregisterClassW(kWindowClassName, GetModuleHandleW(nullptr));
        registered_ = false;
    }

private:
    bool registered_ = false;
};

// Lets Windows scale the title bar and borders with the monitor's DPI. Looked
// up at run time because Windows before 10 (1607) does not have it.
void enableNonClientDpiScaling(HWND window) {
    // User32 is looked up among the modules already loaded; this takes no reference, so there is
    // nothing to free.
    HMODULE user32 = GetModuleHandleW(L"User32.dll");
    if (!user32) return;
    FARPROC found = GetProcAddress(user32, "EnableNonClientDpiScaling");
    if (!found) return;
    using EnableNonClientDpiScalingFunction = BOOL(WINAPI*)(HWND);
    auto enable = reinterpret_cast<EnableNonClientDpiScalingFunction>(reinterpret_cast<void*>(found));
    enable(window);
}

int scaled(unsigned logical, double scaleFactor) { return static_cast<int>(logical * scaleFactor); }

}  // namespace

Win32Window::Win32Window() { ++liveWindowCount; }

Win32Window::~Win32Window() {
    // Counted down before closeWindow, which tests for zero; the other way round, the last object
    // would leave the class registered.
    --liveWindowCount;
    closeWindow();
}

bool Win32Window::openWindow(const std::wstring& title, Point origin, Size size) {
    // Opening again replaces the earlier window. This object is itself counted, so the class is
    // not unregistered here.
    closeWindow();
    const wchar_t* windowClass = WindowClassRegistrar::instance().windowClass(windowProcedure);

    const POINT target{static_cast<LONG>(origin.x), static_cast<LONG>(origin.y)};
    // An origin outside every screen still gets the nearest monitor, so there is always a DPI to
    // scale by; 96 DPI gives a factor of 1.
    HMONITOR monitor = MonitorFromPoint(target, MONITOR_DEFAULTTONEAREST);
    const double scaleFactor = tallyriseGetDpiForMonitor(monitor) / 96.0;

    // The last argument is what windowProcedure receives as lpCreateParams. By the time this call
    // returns successfully, WM_NCCREATE has set window_, so onWindowCreated can already use
    // clientArea. Without WS_VISIBLE the window starts hidden.
    HWND window = CreateWindowExW(0, windowClass, title.c_str(), WS_OVERLAPPEDWINDOW, scaled(origin.x, scaleFactor),
                                  scaled(origin.y, scaleFactor), scaled(size.width, scaleFactor),
                                  scaled(size.height, scaleFactor), nullptr, nullptr, GetModuleHandleW(nullptr), this);
    if (!window) return false;
    applyTitleBarTheme(window);
    return onWindowCreated();
}

bool Win32Window::showWindow() { return ShowWindow(window_, SW_SHOWNORMAL); }

void Win32Window::closeWindow() {
    // Runs even when there is no window, and again on every later close, so an override must
    // tolerate repeated calls. From the destructor only the base version runs.
    onWindowDestroyed();
    if (HWND window = std::exchange(window_, nullptr)) {
        // Detached first: the destroy messages must not reach an object that
        // may already be half torn down (this runs from the destructor too).
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        DestroyWindow(window);
    }
    if (liveWindowCount == 0) WindowClassRegistrar::instance().unregisterWindowClass();
}

RECT Win32Window::clientArea() const {
    RECT area{};
    GetClientRect(window_, &area);
    return area;
}

void Win32Window::attachContent(HWND content) {
    content_ = content;
    SetParent(content, window_);
    const RECT area = clientArea();
    // Fitted once by hand, because WM_SIZE refits the content only when the window's size changes
    // later.
    MoveWindow(content, area.left, area.top, area.right - area.left, area.bottom - area.top, TRUE);
    SetFocus(content);
}

void Win32Window::applyTitleBarTheme(HWND window) {
    DWORD light = 1;
    DWORD size = sizeof light;
    const LSTATUS status = RegGetValueW(HKEY_CURRENT_USER, kThemeKey, kLightThemeValue, RRF_RT_REG_DWORD, nullptr,
                                        &light, &size);
    if (status != ERROR_SUCCESS) return;
    // The setting says whether apps are light, the attribute whether the title bar is dark, so the
    // value is inverted: 0 gives TRUE, anything else FALSE.
    const BOOL dark = light == 0 ? TRUE : FALSE;
    DwmSetWindowAttribute(window, kImmersiveDarkModeAttribute, &dark, sizeof dark);
}

bool Win32Window::onWindowCreated() { return true; }

void Win32Window::onWindowDestroyed() {}

LRESULT Win32Window::handleMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) noexcept {
    switch (message) {
    case WM_DESTROY:
        // Windows is already destroying the window. With window_ cleared, closeWindow still runs
        // the hook but skips a second DestroyWindow.
        window_ = nullptr;
        closeWindow();
        if (quitOnClose_) PostQuitMessage(0);
        return 0;
    case WM_SIZE:
        if (content_) {
            const RECT area = clientArea();
            MoveWindow(content_, area.left, area.top, area.right - area.left, area.bottom - area.top, TRUE);
        }
        return 0;
    case WM_ACTIVATE:
        // Activation gives the focus to the top-level window by default; passing it on lets the
        // child receive the keyboard input.
        if (content_) SetFocus(content_);
        return 0;
    case WM_DPICHANGED: {
        // Windows suggests where the window should be at the new DPI.
        const auto* suggested = reinterpret_cast<const RECT*>(lparam);
        // A change of size here brings a WM_SIZE in turn, which refits the content.
        SetWindowPos(window, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                     suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
        return 0;
    }
    case WM_DWMCOLORIZATIONCOLORCHANGED:
        applyTitleBarTheme(window);
        return 0;
    default:
        return DefWindowProcW(window, message, wparam, lparam);
    }
}

LRESULT CALLBACK Win32Window::windowProcedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) noexcept {
    // The first message to carry the creation parameters. Anything sent before it finds no object
    // in the user data and gets the default handling below.
    if (message == WM_NCCREATE) {
        auto* create = reinterpret_cast<CREATESTRUCTW*>(lparam);
        auto* self = static_cast<Win32Window*>(create->lpCreateParams);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
        enableNonClientDpiScaling(window);
        // Set here rather than after CreateWindowExW returns, because messages sent during
        // creation, such as WM_SIZE, may already need clientArea.
        self->window_ = window;
        return DefWindowProcW(window, message, wparam, lparam);
    }
    if (auto* self = reinterpret_cast<Win32Window*>(GetWindowLongPtrW(window, GWLP_USERDATA)))
        return self->handleMessage(window, message, wparam, lparam);
    return DefWindowProcW(window, message, wparam, lparam);
}

}  // namespace tallyrise::host

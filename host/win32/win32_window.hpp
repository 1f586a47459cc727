#pragma once
// A top-level window whose size and origin are given in logical pixels and
// scaled by the DPI of the monitor it opens on, whose title bar follows the
// system's light or dark app theme, and which can hold one child window as its
// content. Subclasses add behaviour through the three virtual hooks.

#include <windows.h>

#include <string>

namespace tallyrise::host {

class Win32Window {
public:
    struct Point {
        unsigned x;
        unsigned y;
    };
    struct Size {
        unsigned width;
        unsigned height;
    };

    Win32Window();
    virtual ~Win32Window();

    Win32Window(const Win32Window&) = delete;
    Win32Window& operator=(const Win32Window&) = delete;

    // Creates the window hidden, with origin and size in logical pixels, and
    // returns what onWindowCreated returns; false when it cannot be created.
    bool openWindow(const std::wstring& title, Point origin, Size size);

    // Shows the window in its normal state.
    bool showWindow();

    // Destroys the window, if any; unregisters the window class when no
    // Win32Window is alive any more.
    void closeWindow();

    // When set, destroying the window ends the thread's message loop.
    void setQuitOnClose(bool quitOnClose) { quitOnClose_ = quitOnClose; }

    HWND handle() const { return window_; }
    RECT clientArea() const;

protected:
    // Handles a message of this window. The base implements the table of
    // messages every window of the program needs; others go to the default.
    virtual LRESULT handleMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) noexcept;

    // Called when the window exists but is not shown yet; false aborts.
    virtual bool onWindowCreated();

    // Called when the window is being destroyed.
    virtual void onWindowDestroyed();

    // Makes content a child filling the client area and gives it the focus.
    void attachContent(HWND content);

    // Dark title bar when the user's app theme is dark; untouched when the
    // setting cannot be read.
    static void applyTitleBarTheme(HWND window);

private:
    static LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) noexcept;

    bool quitOnClose_ = false;  // post the quit message when destroyed
    HWND window_ = nullptr;     // the top-level window, none before openWindow
    HWND content_ = nullptr;    // the child filling the client area, if any
};

}  // namespace tallyrise::host

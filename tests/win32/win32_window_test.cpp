// The window base class on its own, case by case: the window class lives
// exactly as long as some window object, windows open hidden, the content
// child follows the client area, and the message table does what it says.
// Prints one line per failed check and a closing count; exit code 1 when any
// check fails.
#include <windows.h>

#include <cstdio>
#include <memory>

#include "win32_window.hpp"

using tallyrise::host::Win32Window;

namespace {

// Each case opens windows of its own, acts on them with direct Win32 calls and reports through
// expect, which counts a failure and carries on. The cases run in turn on one thread and share its
// message queue and the registered window class. A case must therefore leave no window object
// alive, or the check that the class disappears would no longer hold, and a leftover quit message
// could mislead a later case.
int checks = 0;
int failures = 0;

void expect(bool condition, const char* what) {
    ++checks;
    if (!condition) {
        ++failures;
        std::printf("FAIL %s\n", what);
    }
}

// Lets a case decide whether creation is accepted, and makes attachContent callable from outside
// the class.
class TestWindow : public Win32Window {
public:
    explicit TestWindow(bool accept = true) : accept_(accept) {}
    using Win32Window::attachContent;

protected:
    bool onWindowCreated() override { return accept_; }

private:
    bool accept_;
};

// Asks Windows by class name and module, so the answer does not depend on any bookkeeping in the
// window class.
bool windowClassRegistered() {
    WNDCLASSW info{};
    return GetClassInfoW(GetModuleHandleW(nullptr), L"TALLYRISE_HOST_WINDOW", &info) != 0;
}

bool sameRect(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// Removes the message it finds, so a true answer also clears the queue and an immediate second
// call returns false.
bool quitPosted() {
    MSG message;
    return PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE) != 0;
}

void windowClassLivesWithTheLastWindow() {
    auto first = std::make_unique<TestWindow>();
    auto second = std::make_unique<TestWindow>();
    expect(first->openWindow(L"first", {10, 10}, {320, 200}), "a window opens");
    expect(second->openWindow(L"second", {20, 20}, {320, 200}), "a second window opens");
    expect(windowClassRegistered(), "class registered while windows are open");
    first.reset();
    expect(windowClassRegistered(), "class kept while one window object is alive");
    // Only now is no window object left. The two resets are checked separately to tell "last
    // object gone" from "any object gone".
    second.reset();
    expect(!windowClassRegistered(), "class unregistered with the last window object");
    TestWindow again;
    expect(again.openWindow(L"again", {10, 10}, {320, 200}), "class registered anew for a later window");
}

void windowOpensHiddenAndShowsOnRequest() {
    TestWindow window;
    expect(window.openWindow(L"hidden", {10, 10}, {320, 200}), "window opens");
    expect(!IsWindowVisible(window.handle()), "window hidden after opening");
    window.showWindow();
    expect(IsWindowVisible(window.handle()), "window visible after showWindow");

    // With false, onWindowCreated refuses and openWindow has to report it. The check after that
    // accepts either outcome for the handle, none at all or a hidden window.
    TestWindow refusing(false);
    expect(!refusing.openWindow(L"refused", {10, 10}, {320, 200}), "openWindow fails when creation is refused");
    expect(!refusing.handle() || !IsWindowVisible(refusing.handle()), "a refused window is never shown");
}

void contentFollowsTheClientArea() {
    TestWindow window;
    window.openWindow(L"content", {10, 10}, {320, 200});
    // Starts as a 10 by 10 child under the message-only parent, so both the parent and the size
    // have to change for the checks below to pass.
    HWND content = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, HWND_MESSAGE, nullptr,
                                   GetModuleHandleW(nullptr), nullptr);
    window.attachContent(content);
    expect(GetParent(content) == window.handle(), "content adopted as a child");
    RECT client = window.clientArea();
    RECT child{};
    GetClientRect(content, &child);
    expect(sameRect(client, child), "content fills the client area");

    SetWindowPos(window.handle(), nullptr, 0, 0, 500, 400, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // Read again, because the earlier value describes the client area before the resize.
    client = window.clientArea();
    GetClientRect(content, &child);
    expect(sameRect(client, child), "content resized with the window");
}

void dpiChangeTakesTheSuggestedRectangle() {
    TestWindow window;
    window.openWindow(L"dpi", {10, 10}, {320, 200});
    // An 800 by 600 rectangle, unlike the opening position and size, so a match cannot come from
    // the window staying put. 144 stands for 150 % of the usual 96 DPI.
    RECT suggested{100, 120, 900, 720};
    // Sent, not posted: the move is finished on return, and the local rectangle behind the pointer
    // is still alive while it is read.
    SendMessageW(window.handle(), WM_DPICHANGED, MAKEWPARAM(144, 144), reinterpret_cast<LPARAM>(&suggested));
    RECT actual{};
    GetWindowRect(window.handle(), &actual);
    expect(sameRect(actual, suggested), "moved and sized to the suggested rectangle");
}

void destroyingEndsTheLoopOnlyWhenAsked() {
    quitPosted();  // nothing left over from earlier cases
    {
        // The block ends this window object before the second half, which repeats the steps with
        // the flag set.
        TestWindow window;
        window.openWindow(L"no quit", {10, 10}, {320, 200});
        DestroyWindow(window.handle());
        expect(window.handle() == nullptr, "handle forgotten when destroyed");
        expect(!quitPosted(), "no quit message without the flag");
    }
    TestWindow window;
    window.openWindow(L"quit", {10, 10}, {320, 200});
    window.setQuitOnClose(true);
    DestroyWindow(window.handle());
    // DestroyWindow delivers its messages before it returns, so no loop is needed before looking
    // for the quit message.
    expect(quitPosted(), "quit message posted with the flag");
}

}  // namespace

int main() {
    windowClassLivesWithTheLastWindow();
    windowOpensHiddenAndShowsOnRequest();
    contentFollowsTheClientArea();
    dpiChangeTakesTheSuggestedRectangle();
    destroyingEndsTheLoopOnlyWhenAsked();
    std::printf("window: %d checks, %d failing\n", checks, failures);
    return failures ? 1 : 0;
}

// Drives the host's main window from outside, for the test script:
//   window_probe wait [S]    waits (up to S seconds, default 20) until the
//                            window is visible
//   window_probe rect        prints the window's rectangle: "x,y WxH"
//   window_probe send N      sends message N (decimal or 0x hex) to it
//   window_probe close       asks it to close
// Exit code 0 on success, 1 when the window is not found, 2 on bad usage.
#include <windows.h>

#include <cstdio>
#include <cwchar>

namespace {

HWND findHostWindow() { return FindWindowW(L"TALLYRISE_HOST_WINDOW", nullptr); }

HWND waitForVisibleHostWindow(int seconds) {
    for (int attempt = 0; attempt < seconds * 10; ++attempt) {
        HWND window = findHostWindow();
        if (window && IsWindowVisible(window)) return window;
        Sleep(100);
    }
    return nullptr;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc < 2) return 2;
    const bool waiting = std::wcscmp(argv[1], L"wait") == 0;
    HWND window = waitForVisibleHostWindow(waiting && argc == 3 ? static_cast<int>(std::wcstol(argv[2], nullptr, 10)) : 20);
    if (!window) return 1;
    if (waiting) return 0;
    if (std::wcscmp(argv[1], L"rect") == 0) {
        RECT rect{};
        GetWindowRect(window, &rect);
        std::wprintf(L"%ld,%ld %ldx%ld\n", rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
        return 0;
    }
    if (std::wcscmp(argv[1], L"close") == 0) return PostMessageW(window, WM_CLOSE, 0, 0) ? 0 : 1;
    if (std::wcscmp(argv[1], L"send") == 0 && argc == 3) {
        const auto message = static_cast<UINT>(std::wcstoul(argv[2], nullptr, 0));
        SendMessageW(window, message, 0, 0);
        return 0;
    }
    return 2;
}

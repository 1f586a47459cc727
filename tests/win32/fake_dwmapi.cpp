// Takes the place of the system's dwmapi.dll in the tests (Wine loads it from
// the program's directory when told to prefer native DLLs), so the tests can
// see which dark-mode setting the host gives its title bar. Qt's platform
// plug-in sets the same attribute on windows of its own; only the host's
// window is reported.
#include <windows.h>

#include <string>

#include "test_log.hpp"

namespace {
constexpr DWORD kImmersiveDarkModeAttribute = 20;

bool isHostWindow(HWND window) {
    wchar_t className[64] = {};
    return GetClassNameW(window, className, 64) > 0 && lstrcmpW(className, L"TALLYRISE_HOST_WINDOW") == 0;
}
}  // namespace

extern "C" __declspec(dllexport) HRESULT WINAPI DwmSetWindowAttribute(HWND window, DWORD attribute, LPCVOID value,
                                                                      DWORD size) {
    if (attribute == kImmersiveDarkModeAttribute && value && size == sizeof(BOOL) && isHostWindow(window))
        tallyrise::test::testLog("dark-mode " + std::to_string(*static_cast<const BOOL*>(value)));
    return S_OK;
}

// Qt's Windows platform plug-in imports these as well; they answer as a system
// without the effects would, and Qt goes on without them.
extern "C" __declspec(dllexport) HRESULT WINAPI DwmGetWindowAttribute(HWND, DWORD, PVOID, DWORD) { return E_NOTIMPL; }

extern "C" __declspec(dllexport) HRESULT WINAPI DwmEnableBlurBehindWindow(HWND, const void*) { return E_NOTIMPL; }

// Takes the place of the system's dwmapi.dll in the tests (Wine loads it from
// the program's directory when told to prefer native DLLs), so the tests can
// see which dark-mode setting the host gives its title bar.
#include <windows.h>

#include <string>

#include "test_log.hpp"

namespace {
constexpr DWORD kImmersiveDarkModeAttribute = 20;
}

extern "C" __declspec(dllexport) HRESULT WINAPI DwmSetWindowAttribute(HWND, DWORD attribute, LPCVOID value,
                                                                      DWORD size) {
    if (attribute == kImmersiveDarkModeAttribute && value && size == sizeof(BOOL))
        tallyrise::test::testLog("dark-mode " + std::to_string(*static_cast<const BOOL*>(value)));
    return S_OK;
}

// Qt's Windows platform plug-in imports these as well; they answer as a system
// without the effects would, and Qt goes on without them.
extern "C" __declspec(dllexport) HRESULT WINAPI DwmGetWindowAttribute(HWND, DWORD, PVOID, DWORD) { return E_NOTIMPL; }

extern "C" __declspec(dllexport) HRESULT WINAPI DwmEnableBlurBehindWindow(HWND, const void*) { return E_NOTIMPL; }

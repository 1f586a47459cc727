// The Windows program: attaches a console if there is one, answers --help and
// --version there, or runs the UI engine with the application library in the
// main window and pumps the message loop until the window is closed. Exit
// code 0, or 1 when the answer cannot be written or the window or the engine
// cannot be created.
#include <windows.h>
#include <objbase.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "base/command_line.hpp"
#include "console.hpp"
#include "early_answer.hpp"
#include "engine_project.hpp"
#include "host_window.hpp"

int APIENTRY wWinMain(HINSTANCE, HINSTANCE, wchar_t*, int) {
    using namespace tallyrise::host;
    attachConsoleIfAny();
    std::vector<std::string> arguments = commandLineArguments();
    if (const auto exitCode = answerWithoutWindow(arguments)) return *exitCode;

    // Single-threaded apartment: the plug-ins and the shell dialogs use COM
    // objects that must stay on the interface thread.
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);

    EngineProject project(L"data");
    project.entryPointArguments = std::move(arguments);

    HostWindow window(project);
    if (!window.openWindow(L"Tallyrise", {10, 10}, {1280, 720})) return EXIT_FAILURE;
    window.setQuitOnClose(true);

    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }

    CoUninitialize();
    return EXIT_SUCCESS;
}

/*
 * Decides from the arguments and the environment how the program starts, before any Qt application
 * object exists. Help, the version and the message about a missing display are printed and end the
 * program there; otherwise the interface is built, its window is shown with the first frame and
 * the event loop runs until exit.
 */
#include "ui/shell/app_entry.hpp"

#include <QGuiApplication>
#include <QQuickWindow>

#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "ui/platform/first_frame.hpp"
#include "ui/shell/interface_start.hpp"
#include "ui/devtools/launch_options.hpp"
#include "base/launch_step.hpp"
#include "ui/platform/session_bus.hpp"

namespace {

// Writes a text that ends the program; 1 when it could not be written.
int printed(std::string_view text, std::FILE* stream, int exitCode) {
    const bool written = std::fwrite(text.data(), 1, text.size(), stream) == text.size();
    // Output is buffered, so a full disk or closed pipe may show up only at the flush.
    return written && std::fflush(stream) == 0 ? exitCode : 1;
}

}  // namespace

int tallyriseAppMain(int argc, char** argv) {
    using namespace tallyrise;
    markProcessStart();
    const std::vector<std::string_view> arguments(argv, argv + argc);
    const auto environment = [](const char* name) {
        const char* value = std::getenv(name);
        // getenv gives null for an unset variable, from which a std::string must not be built.
        return std::string(value ? value : "");
    };
    switch (launchStep(arguments, displayReachable(arguments, environment))) {
    case LaunchStep::printHelp: return printed(appHelpText(), stdout, 0);
    case LaunchStep::printVersion: return printed(appVersionLine(), stdout, 0);
    case LaunchStep::noDisplay: return printed(noDisplayMessage(), stderr, 1);
    case LaunchStep::startInterface: break;
    }
#ifdef Q_OS_LINUX
    declineMissingSessionBus();
#endif
    QGuiApplication application(argc, argv);
    // Declared after application, so the windows, engine and session are destroyed while the Qt
    // application object still exists.
    auto running = startInterface(QCoreApplication::arguments());
    if (!running) return 1;
    // Shown only once its first frame exists, so the user never sees an empty
    // or half-laid-out window.
    QQuickWindow* window = running->window;
    startResponsivenessProbe(window);
    callOnFirstFrame(window, [window] { window->show(); });
    return QGuiApplication::exec();
}

#pragma once
// What the program does with its command line before any window exists. The
// help and the version need no display; where no display can be had, the
// program says so in one line instead of letting the platform plug-in abort.
// Plain C++, so the Windows host, which starts Qt only later, asks it too.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tallyrise {

enum class LaunchStep { printHelp, printVersion, noDisplay, startInterface };

// `arguments` are the program's, its path first. --help (or -h) and
// --version count before a "--" only; the first of them decides. Otherwise
// the interface starts when `displayReachable`.
LaunchStep launchStep(const std::vector<std::string_view>& arguments, bool displayReachable);

// Whether a window can be opened, read from the arguments and `environment`
// (a variable's value, empty when unset): on X11 and Wayland systems a
// platform plug-in named by QT_QPA_PLATFORM or "-platform NAME", or a DISPLAY
// or WAYLAND_DISPLAY to connect to. Windows and macOS always have one.
bool displayReachable(const std::vector<std::string_view>& arguments,
                      const std::function<std::string(const char* name)>& environment);

// The texts of the steps that end the program: each ends in a newline.
std::string_view appHelpText();
std::string appVersionLine();
std::string_view noDisplayMessage();

}  // namespace tallyrise

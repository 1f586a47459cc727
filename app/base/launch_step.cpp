/*
 * Decides from the arguments and the environment whether the program prints a text and ends or
 * goes on to open its window. The display check is a separate function whose result is passed in,
 * so the decision itself reads nothing but its parameters. The texts for the ending steps are
 * constants kept here.
 */
#include "base/launch_step.hpp"

#include "tallyrise_version.h"

namespace tallyrise {
namespace {

constexpr std::string_view kHelp =
    "Usage:\n"
    "  tallyrise-app [FILE]\n"
    "  tallyrise-app --version | --help\n"
    "\n"
    "Opens the Tallyrise window: subscription-revenue figures from a payments export\n"
    "(CSV, TSV or XLSX). Given FILE, it starts with that file loaded, as if it had\n"
    "been chosen in the window. Files are read on this device and never uploaded.\n"
    "\n"
    "  --         ends the options: the next argument is FILE even if it starts with -\n"
    "  --help     prints this help\n"
    "  --version  prints the version\n"
    "\n"
    "Environment:\n"
    "  TALLYRISE_THEME             light or dark instead of the system's setting\n"
    "  TALLYRISE_LANGUAGE          a language code (de, ja, pt, ...) instead of the stored choice\n"
    "  TALLYRISE_OPEN_FILE         a file to load and run at start\n"
    "  TALLYRISE_SCREENSHOT_STATE  a state the window drives itself to (sample, report,\n"
    "                              narrow-report, tall-report, language-menu, save-dialog, ...)\n"
    "  TALLYRISE_QUIT_WHEN_DONE    quit once that state is reached\n"
    "  TALLYRISE_PROBE             print the time to the first frame and the longest stall\n"
    "\n"
    "The app needs a graphical display; the command-line tool tallyrise computes the\n"
    "same report without one (tallyrise --help).\n"
    "\n"
    "Exit codes: 0 done, 1 no display or the window could not be built.\n";

constexpr std::string_view kNoDisplay =
    "tallyrise-app needs a graphical display; the command-line tool `tallyrise` works without one.\n";

}  // namespace

// Options are found after FILE too: "report.csv --help" prints the help, while "-- --help" leaves
// the loop at "--" and goes on to the display check. Help and version return before
// displayReachable is looked at, so both work without a display.
LaunchStep launchStep(const std::vector<std::string_view>& arguments, bool displayReachable) {
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (argument == "--") break;
        if (argument == "--help" || argument == "-h") return LaunchStep::printHelp;
        if (argument == "--version") return LaunchStep::printVersion;
    }
    return displayReachable ? LaunchStep::startInterface : LaunchStep::noDisplay;
}

// On X11 and Wayland systems a non-empty setting is enough; no connection is tried here. The
// argument loop stops one short of the end because a platform option needs a name after it, so a
// trailing "-platform" does not count.
bool displayReachable(const std::vector<std::string_view>& arguments,
                      const std::function<std::string(const char* name)>& environment) {
#if defined(_WIN32) || defined(__APPLE__)
    static_cast<void>(arguments);
    static_cast<void>(environment);
    return true;
#else
    // Qt takes "-platform" (or "--platform") anywhere among the arguments.
    for (std::size_t i = 1; i + 1 < arguments.size(); ++i)
        if ((arguments[i] == "-platform" || arguments[i] == "--platform") && !arguments[i + 1].empty()) return true;
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        if (!environment(name).empty()) return true;
    return false;
#endif
}

// The view refers to a string literal, so it stays valid for the whole run.
std::string_view appHelpText() { return kHelp; }

std::string appVersionLine() { return std::string("tallyrise-app ") + TALLYRISE_VERSION + "\n"; }

std::string_view noDisplayMessage() { return kNoDisplay; }

}  // namespace tallyrise

/*
 * Maps the launch step chosen from the arguments and environment to a text, a stream and an exit
 * code, or to nothing when the interface is to start.
 */
#include "early_answer.hpp"

#include <windows.h>

#include <cstdlib>
#include <string_view>

#include "console.hpp"
#include "base/launch_step.hpp"

namespace tallyrise::host {

std::optional<int> answerWithoutWindow(const std::vector<std::string>& arguments) {
    // The launch step reads the arguments as a program receives them, its
    // name first.
    std::vector<std::string_view> all{"tallyrise_app"};
    all.insert(all.end(), arguments.begin(), arguments.end());
    // An unset variable reads as empty, because getenv then returns null and a std::string can't
    // be built from that.
    const auto environment = [](const char* name) {
        const char* value = std::getenv(name);
        return std::string(value ? value : "");
    };
    const auto answered = [](DWORD stream, std::string_view text, int exitCode) {
        // The given code counts only if the text was written, so help that reaches no output ends
        // with 1 instead of 0.
        return writeToStandardStream(stream, text) ? exitCode : 1;
    };
    switch (launchStep(all, displayReachable(all, environment))) {
    case LaunchStep::printHelp: return answered(STD_OUTPUT_HANDLE, appHelpText(), 0);
    case LaunchStep::printVersion: return answered(STD_OUTPUT_HANDLE, appVersionLine(), 0);
    case LaunchStep::noDisplay: return answered(STD_ERROR_HANDLE, noDisplayMessage(), 1);
    case LaunchStep::startInterface: break;
    }
    return std::nullopt;
}

}  // namespace tallyrise::host

#pragma once
// What the program answers from its command line alone, before any window or
// engine exists: the app's help and version, decided and worded by the same
// launch step as on every other system.

#include <optional>
#include <string>
#include <vector>

namespace tallyrise::host {

// `arguments` are the program's without its path (commandLineArguments()).
// Returns the exit code once the answer is written (0; 1 when it could not
// be), or nothing when the window is to open.
std::optional<int> answerWithoutWindow(const std::vector<std::string>& arguments);

}  // namespace tallyrise::host

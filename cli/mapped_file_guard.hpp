#pragma once
// A mapped file's pages follow the file: if another program truncates it
// while the tool reads it, touching a page past the new end raises SIGBUS.
// The tool then stops with its usual file error instead of a crash.

#include <string>
#include <string_view>

namespace tallyrise::cli {

// From now on, SIGBUS on a byte of `mapped` writes `message` and a line feed
// to standard error and ends the process with exit code 1. Any other SIGBUS
// is left as it was. One mapping is guarded at a time.
void exitWithMessageIfMappingShrinks(std::string_view mapped, std::string message);

}  // namespace tallyrise::cli

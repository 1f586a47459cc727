#pragma once
// File access shared by the commands.

#include <string>

namespace tallyrise::cli {

// Reads a whole file; throws FileReadError naming the file when it cannot.
std::string readWholeFile(const std::string& path);

// The file's name without its directory, as the app's file picker gives it.
std::string baseName(const std::string& path);

}  // namespace tallyrise::cli

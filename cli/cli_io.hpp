#pragma once
// File access shared by the commands.

#include <cstddef>
#include <string>

namespace tallyrise::cli {

// Reads at most maxBytes + 1 bytes of a file (or pipe): enough for the loader
// to refuse a larger file with its own message, without holding all of it.
// Throws FileReadError naming the file when it cannot be read.
std::string readFileUpTo(const std::string& path, std::size_t maxBytes);

// The file's name without its directory, as the app's file picker gives it.
std::string baseName(const std::string& path);

}  // namespace tallyrise::cli

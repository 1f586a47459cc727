#pragma once
// File access shared by the commands.

#include <cstddef>
#include <string>

#include "intake/file_bytes.hpp"

namespace tallyrise::cli {

// Reads at most maxBytes + 1 bytes of a file (or pipe): enough for the loader
// to refuse a larger file with its own message, without holding all of it.
// A regular file within maxBytes is mapped rather than read.
// Throws FileReadError naming the file when it cannot be read.
FileBytes readFileUpTo(const std::string& path, std::size_t maxBytes);

// Flushes standard output and checks that all of it arrived; a full disk or
// a closed stream throws std::runtime_error("Could not write to standard
// output."), which every command reports the same way.
void finishStandardOutput();

// The file's name without its directory, as the app's file picker gives it.
std::string baseName(const std::string& path);

}  // namespace tallyrise::cli

#pragma once
// File access shared by the commands.

#include <cstddef>
#include <string>

#include "base/file_bytes.hpp"

namespace tallyrise::cli {

// Reads at most maxBytes + 1 bytes of a file (or pipe): enough for the loader
// to refuse a larger file with its own message, without holding all of it.
// A regular file within maxBytes is mapped rather than read.
// Throws FileReadError naming the file when it cannot be read.
// A file rewritten while it is read throws FileReadError ("Could not read
// PATH: it changed while it was read."), as a file cut short does.
FileBytes readFileUpTo(const std::string& path, std::size_t maxBytes);

// Throws that same error when the file behind a mapping read by
// readFileUpTo changed since (checked once the command has used its bytes,
// before it writes anything).
void failIfChanged(const FileBytes::Watch& watch, const std::string& path);

// Flushes standard output and checks that all of it arrived; a full disk or
// a closed stream throws std::runtime_error("Could not write to standard
// output."), which every command reports the same way.
void finishStandardOutput();

// Whether standard output is a terminal, where binary bytes would only
// garble the screen.
bool standardOutputIsTerminal();

// The file's name without its directory, as the app's file picker gives it.
std::string baseName(const std::string& path);

}  // namespace tallyrise::cli

#pragma once
// Writing an output file so that a failure never leaves a half-written one.

#include <string>
#include <string_view>

namespace tallyrise::cli {

// Writes the bytes to a new temporary file beside `path`, flushes it to the
// disk and renames it over `path`. On any failure the temporary file is
// removed, `path` is left as it was, and std::runtime_error is thrown with a
// message naming `path` and the reason.
void replaceFile(const std::string& path, std::string_view bytes);

}  // namespace tallyrise::cli

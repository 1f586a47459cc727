#include "cli_io.hpp"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <stdexcept>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

#include "base/huge_pages.hpp"
#include "intake/loaded_table.hpp"
#include "base/printable_text.hpp"
#include "mapped_file_guard.hpp"

namespace tallyrise::cli {
namespace {

std::string changedMessage(const std::string& path) {
    return printableText("Could not read " + path + ": it changed while it was read.");
}

// A file's size and modification time, to compare before and after a read.
struct PathStamp {
    std::uintmax_t size = 0;
    std::filesystem::file_time_type written;
    bool operator==(const PathStamp&) const = default;
};

std::optional<PathStamp> stampOf(const std::filesystem::path& file) {
    std::error_code failed;
    PathStamp stamp{std::filesystem::file_size(file, failed), {}};
    if (!failed) stamp.written = std::filesystem::last_write_time(file, failed);
    if (failed) return std::nullopt;
    return stamp;
}

}  // namespace

void failIfChanged(const FileBytes::Watch& watch, const std::string& path) {
    if (watch.fileChanged()) throw FileReadError(changedMessage(path));
}

// Reads at most maxBytes + 1 bytes: enough for loadTableFile to refuse a
// larger file with its own message, without holding all of a huge file.
// Works for pipes too, whose size is not known in advance.
FileBytes readFileUpTo(const std::string& path, std::size_t maxBytes) {
    // Paths arrive as UTF-8 on every system; on Windows only a UTF-8 path
    // reaches names outside the system's code page.
    const std::filesystem::path file(std::u8string(path.begin(), path.end()));
    std::error_code ignored;
    if (std::filesystem::is_directory(file, ignored)) throw FileReadError("Could not read " + path + ": it is a folder.");
    if (std::optional<FileBytes> mapped = FileBytes::mapFile(path, maxBytes)) {
        exitWithMessageIfMappingShrinks(mapped->view(), changedMessage(path));
        return std::move(*mapped);
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) throw FileReadError("Could not open " + path + ": " + std::strerror(errno));
    // A file's bytes come in one read straight into the buffer, one byte
    // more than its size so that the read meets the end; a pipe's, whose
    // size is unknown, into a buffer doubled as it fills.
    const std::optional<PathStamp> before = stampOf(file);
    const std::uintmax_t size = std::filesystem::file_size(file, ignored);
    std::size_t room = ignored ? std::size_t{1} << 16 : static_cast<std::size_t>(std::min<std::uintmax_t>(size, maxBytes) + 1);
    std::string bytes;
    reserveLarge(bytes, room);
    std::size_t filled = 0;
    while (filled <= maxBytes && in) {
        if (filled == bytes.size()) bytes.resize(std::min(std::max(room, filled * 2), maxBytes + 1));
        in.read(bytes.data() + filled, static_cast<std::streamsize>(bytes.size() - filled));
        filled += static_cast<std::size_t>(in.gcount());
    }
    if (in.bad()) throw FileReadError("Could not read " + path + ".");
    // The bytes are a copy now: only a change during the copy can mix them.
    if (before && stampOf(file) != before) throw FileReadError(changedMessage(path));
    bytes.resize(filled);
    return FileBytes(std::move(bytes));
}

void finishStandardOutput() {
    std::cout.flush();
    if (!std::cout) throw std::runtime_error("Could not write to standard output.");
}

bool standardOutputIsTerminal() {
#ifdef _WIN32
    return _isatty(_fileno(stdout)) != 0;
#else
    return isatty(STDOUT_FILENO) != 0;
#endif
}

std::string baseName(const std::string& path) {
    const auto slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace tallyrise::cli

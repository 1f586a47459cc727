#include "replace_file.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>
#include <stdexcept>
#include <system_error>

#ifndef _WIN32
#include <unistd.h>
#endif

namespace tallyrise::cli {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void fail(const std::string& path, const std::string& reason) {
    throw std::runtime_error("Could not write " + path + ": " + reason);
}

// Creates a temporary file of a fresh name in the target's directory, so
// that the final rename stays on one file system.
std::FILE* createTemporary(const fs::path& target, fs::path& temporary) {
    std::random_device random;
    for (int attempt = 0; attempt < 16; ++attempt) {
        char suffix[32];
        std::snprintf(suffix, sizeof suffix, ".%08x%08x.tmp", unsigned(random()), unsigned(random()));
        temporary = target;
        temporary += suffix;
        // "x": fails when the name exists instead of reusing another file.
        if (std::FILE* file = std::fopen(temporary.string().c_str(), "wbx")) return file;
        if (errno != EEXIST) return nullptr;
    }
    errno = EEXIST;
    return nullptr;
}

}  // namespace

void replaceFile(const std::string& path, std::string_view bytes) {
    const fs::path target(path);
    fs::path temporary;
    std::FILE* file = createTemporary(target, temporary);
    if (!file) fail(path, std::strerror(errno));

    const auto lastError = [] { return errno != 0 ? errno : EIO; };
    int error = 0;
    errno = 0;
    if (std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size() || std::fflush(file) != 0)
        error = lastError();
#ifndef _WIN32
    // The rename must not reach the disk before the content does.
    else if (::fsync(::fileno(file)) != 0)
        error = lastError();
#endif
    if (std::fclose(file) != 0 && error == 0) error = lastError();
    std::error_code ignored;
    if (error != 0) {
        fs::remove(temporary, ignored);
        fail(path, std::strerror(error));
    }
    std::error_code renameError;
    fs::rename(temporary, target, renameError);
    if (renameError) {
        fs::remove(temporary, ignored);
        fail(path, renameError.message());
    }
}

}  // namespace tallyrise::cli

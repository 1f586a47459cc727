// A file truncated by another program while the tool holds it mapped: the
// tool ends with its file error and exit code 1, not with a bus error.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "base/file_bytes.hpp"
#include "mapped_file_guard.hpp"

namespace {

std::filesystem::path writeFile(const std::string& name, std::size_t size) {
    const auto path = std::filesystem::temp_directory_path() / name;
    std::ofstream(path, std::ios::binary) << std::string(size, 'x');
    return path;
}

// Maps a file of several pages, guards it, truncates it and reads its last byte.
char readAfterTruncation(const std::filesystem::path& path, bool guarded) {
    auto mapped = tallyrise::FileBytes::mapFile(path.string(), 1 << 20);
    if (!mapped) std::abort();
    if (guarded) tallyrise::cli::exitWithMessageIfMappingShrinks(mapped->view(), "Could not read it: it changed.");
    std::filesystem::resize_file(path, 0);
    return mapped->view().back();
}

TEST(MappedFileGuard, ATruncatedFileEndsTheToolWithItsMessage) {
    const auto path = writeFile("tallyrise-guard-test.csv", 64 * 1024);
    EXPECT_EXIT(readAfterTruncation(path, true), testing::ExitedWithCode(1), "^Could not read it: it changed.\n$");
    std::filesystem::remove(path);
}

// A bus error without the guard (a sanitizer may report it in its own way).
TEST(MappedFileGuard, WithoutTheGuardTheSameReadCrashes) {
    const auto path = writeFile("tallyrise-guard-test-bare.csv", 64 * 1024);
    EXPECT_DEATH(readAfterTruncation(path, false), "");
    std::filesystem::remove(path);
}

}  // namespace

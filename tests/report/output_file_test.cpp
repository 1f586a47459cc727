// Writing an output file onto whatever the path holds: what is there
// afterwards (kind, mode, links, content, no leftover temporary file), and
// what a failure leaves. Every case runs with the anonymous temporary file
// and with the named one that file systems without it get.
//
// CI runs these as root, which bypasses permission checks: the read-only
// folder case drops to an unprivileged user in a child process, and device
// nodes are made in the test's own folder, never the system's.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "report/output_file.hpp"

using namespace tallyrise;
namespace fs = std::filesystem;

namespace {

constexpr std::string_view kNew = "new content\n";
constexpr uid_t kNobody = 65534;

std::string readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeText(const fs::path& path, std::string_view text) {
    std::ofstream(path, std::ios::binary) << text;
}

// Every entry below `folder`, sorted, as "kind mode name" for files and
// folders, "link name -> target" for links, "fifo name", "socket name" and
// "char name": what a test expects to find afterwards, leftovers included.
std::vector<std::string> listing(const fs::path& folder) {
    std::vector<std::string> entries;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = entry.path().lexically_relative(folder).string();
        struct stat status;
        lstat(entry.path().c_str(), &status);
        char mode[8];
        std::snprintf(mode, sizeof mode, "%04o", unsigned(status.st_mode & 07777));
        if (S_ISLNK(status.st_mode)) entries.push_back("link " + name + " -> " + fs::read_symlink(entry.path()).string());
        else if (S_ISREG(status.st_mode)) entries.push_back(std::string("file ") + mode + " " + name);
        else if (S_ISDIR(status.st_mode)) entries.push_back(std::string("dir ") + mode + " " + name);
        else if (S_ISFIFO(status.st_mode)) entries.push_back("fifo " + name);
        else if (S_ISSOCK(status.st_mode)) entries.push_back("socket " + name);
        else if (S_ISCHR(status.st_mode)) entries.push_back("char " + name);
    }
    std::sort(entries.begin(), entries.end());
    return entries;
}

// A fresh folder per test, removed afterwards.
class Folder {
public:
    Folder() {
        std::string pattern = (fs::temp_directory_path() / "output-file-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
    }
    ~Folder() {
        std::error_code ignored;
        fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(path_, ignored);
    }
    const fs::path& path() const { return path_; }
    fs::path operator/(const std::string& name) const { return path_ / name; }

private:
    fs::path path_;
};

// Makes every write past `bytes` fail with "File too large", root or not.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = saved_;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previous_);
    }

private:
    rlimit saved_{};
    void (*previous_)(int) = nullptr;
};

// Runs `body` in a child process and returns how the child ended.
int inChild(const std::function<int()>& body) {
    const pid_t child = fork();
    if (child == 0) _exit(body());
    int status = 0;
    waitpid(child, &status, 0);
    return status;
}

const std::string kLongName = std::string(246, 'n') + ".csv";  // 250 bytes

struct Case {
    const char* name;
    std::function<void(const Folder&)> arrange;
    std::string path;                        // inside the folder
    std::optional<std::string> failure;      // the reason expected, or success
    std::vector<std::string> after;          // listing(folder) afterwards
    std::vector<std::pair<std::string, std::string>> contents;  // file, content afterwards
    bool inPlace = false;  // the same file afterwards, not a replacement
};

const Case kCases[] = {
    {"new file", [](const Folder&) {}, "out.csv", std::nullopt, {"file 0644 out.csv"}, {{"out.csv", std::string(kNew)}}},
    {"regular file keeps its mode",
     [](const Folder& f) {
         writeText(f / "out.csv", "old");
         chmod((f / "out.csv").c_str(), 0604);
     },
     "out.csv", std::nullopt, {"file 0604 out.csv"}, {{"out.csv", std::string(kNew)}}},
    {"link: its target is replaced in the target's folder, the link stays",
     [](const Folder& f) {
         fs::create_directory(f / "sub");
         writeText(f / "sub/target.csv", "old");
         chmod((f / "sub/target.csv").c_str(), 0640);
         fs::create_symlink("sub/target.csv", f / "link.csv");
     },
     "link.csv", std::nullopt, {"dir 0755 sub", "file 0640 sub/target.csv", "link link.csv -> sub/target.csv"},
     {{"sub/target.csv", std::string(kNew)}}},
    {"chain of links, relative to each link's folder",
     [](const Folder& f) {
         fs::create_directory(f / "sub");
         writeText(f / "sub/target.csv", "old");
         fs::create_symlink("target.csv", f / "sub/inner");
         fs::create_symlink("sub/inner", f / "outer");
     },
     "outer", std::nullopt, {"dir 0755 sub", "file 0644 sub/target.csv", "link outer -> sub/inner", "link sub/inner -> target.csv"},
     {{"sub/target.csv", std::string(kNew)}}},
    {"dangling link creates its target",
     [](const Folder& f) { fs::create_symlink("made.csv", f / "link.csv"); },
     "link.csv", std::nullopt, {"file 0644 made.csv", "link link.csv -> made.csv"}, {{"made.csv", std::string(kNew)}}},
    {"hard link: both names share the new content",
     [](const Folder& f) {
         writeText(f / "a.csv", "old content that is longer than the new");
         fs::create_hard_link(f / "a.csv", f / "b.csv");
     },
     "a.csv", std::nullopt, {"file 0644 a.csv", "file 0644 b.csv"},
     {{"a.csv", std::string(kNew)}, {"b.csv", std::string(kNew)}}, true},
    {"250-byte name, new", [](const Folder&) {}, kLongName, std::nullopt, {"file 0644 " + kLongName},
     {{kLongName, std::string(kNew)}}},
    {"250-byte name, replaced", [](const Folder& f) { writeText(f / kLongName, "old"); }, kLongName, std::nullopt,
     {"file 0644 " + kLongName}, {{kLongName, std::string(kNew)}}},
    {"a folder is refused", [](const Folder& f) { fs::create_directory(f / "out.csv"); }, "out.csv",
     "it is a folder", {"dir 0755 out.csv"}, {}},
    {"parent is a regular file", [](const Folder& f) { writeText(f / "blocker", "old"); }, "blocker/out.csv",
     "Not a directory", {"file 0644 blocker"}, {{"blocker", "old"}}},
    {"missing folder", [](const Folder&) {}, "no/such/out.csv", "No such file or directory", {}, {}},
    {"link loop",
     [](const Folder& f) {
         fs::create_symlink("b", f / "a");
         fs::create_symlink("a", f / "b");
     },
     "a", "Too many levels of symbolic links", {"link a -> b", "link b -> a"}, {}},
};

class OutputFileTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override { umask(022); }
    OutputFileOptions options() const { return {.anonymousTemporary = GetParam()}; }
};

TEST_P(OutputFileTest, WhatIsAtThePathDecidesHowItIsWritten) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        Folder folder;
        c.arrange(folder);
        struct stat old{};
        stat((folder / c.path).c_str(), &old);

        const auto failure = writeOutputFile((folder / c.path).string(), kNew, options());

        EXPECT_EQ(failure, c.failure);
        EXPECT_EQ(listing(folder.path()), c.after);
        for (const auto& [file, content] : c.contents) EXPECT_EQ(readText(folder / file), content) << file;
        if (c.inPlace) {
            struct stat now{};
            stat((folder / c.path).c_str(), &now);
            EXPECT_EQ(now.st_ino, old.st_ino);
            EXPECT_EQ(now.st_nlink, 2u);
        }
    }
}

TEST_P(OutputFileTest, OwnerAndGroupAreKept) {
    if (geteuid() != 0) GTEST_SKIP() << "only root may give a file away";
    Folder folder;
    writeText(folder / "out.csv", "old");
    ASSERT_EQ(chown((folder / "out.csv").c_str(), kNobody, kNobody), 0);
    ASSERT_EQ(writeOutputFile((folder / "out.csv").string(), kNew, options()), std::nullopt);
    struct stat now{};
    stat((folder / "out.csv").c_str(), &now);
    EXPECT_EQ(now.st_uid, kNobody);
    EXPECT_EQ(now.st_gid, kNobody);
    EXPECT_EQ(readText(folder / "out.csv"), kNew);
}

// A write cut short by the size limit: the old file, whole, and nothing else.
// The hard-linked file is refused before its content is touched.
TEST_P(OutputFileTest, AFailedWriteLeavesTheOldFileAndNoTemporaryFile) {
    for (const bool hardLinked : {false, true}) {
        SCOPED_TRACE(hardLinked ? "hard-linked" : "one name");
        Folder folder;
        const std::string old = "previous contents\n";
        writeText(folder / "out.csv", old);
        if (hardLinked) fs::create_hard_link(folder / "out.csv", folder / "other.csv");
        const std::string large(64 * 1024, 'x');
        std::optional<std::string> failure;
        {
            FileSizeLimit limit(4096);
            failure = writeOutputFile((folder / "out.csv").string(), large, options());
        }
        EXPECT_EQ(failure, std::optional<std::string>("File too large"));
        EXPECT_EQ(readText(folder / "out.csv"), old);
        std::vector<std::string> expected{"file 0644 out.csv"};
        if (hardLinked) expected.insert(expected.begin(), "file 0644 other.csv");
        EXPECT_EQ(listing(folder.path()), expected);
    }
}

// SIGTERM pending while the replacement is built (raised here while blocked,
// so the moment is certain): the write stops, the old file stays, no
// temporary file is left, and the signal then ends the process.
TEST_P(OutputFileTest, AStopSignalDuringTheWriteKeepsTheOldFile) {
    Folder folder;
    writeText(folder / "out.csv", "previous contents\n");
    const bool anonymous = GetParam();
    const int status = inChild([&] {
        sigset_t term;
        sigemptyset(&term);
        sigaddset(&term, SIGTERM);
        sigprocmask(SIG_BLOCK, &term, nullptr);
        raise(SIGTERM);
        const auto failure = writeOutputFile((folder / "out.csv").string(), std::string(8 << 20, 'x'),
                                             {.anonymousTemporary = anonymous});
        if (failure != "the write was stopped by a signal") return 3;
        sigprocmask(SIG_UNBLOCK, &term, nullptr);  // ends the process here
        return 4;
    });
    ASSERT_TRUE(WIFSIGNALED(status)) << "child exit code " << WEXITSTATUS(status);
    EXPECT_EQ(WTERMSIG(status), SIGTERM);
    EXPECT_EQ(readText(folder / "out.csv"), "previous contents\n");
    EXPECT_EQ(listing(folder.path()), std::vector<std::string>{"file 0644 out.csv"});
}

// Root may write anywhere, so an unprivileged child tries the folder.
TEST_P(OutputFileTest, AReadOnlyFolderIsRefusedClearly) {
    Folder folder;
    fs::create_directory(folder / "locked");
    writeText(folder / "locked/out.csv", "old");
    chmod((folder / "locked").c_str(), 0555);
    chmod(folder.path().c_str(), 0755);
    const bool anonymous = GetParam();
    for (const char* name : {"out.csv", "new.csv"}) {
        SCOPED_TRACE(name);
        const std::string path = (folder / "locked" / name).string();
        const int status = inChild([&] {
            if (geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) return 2;
            const auto failure = writeOutputFile(path, kNew, {.anonymousTemporary = anonymous});
            return failure == "Permission denied" ? 0 : 1;
        });
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0);
    }
    EXPECT_EQ(listing(folder.path()), (std::vector<std::string>{"dir 0555 locked", "file 0644 locked/out.csv"}));
    EXPECT_EQ(readText(folder / "locked/out.csv"), "old");
    chmod((folder / "locked").c_str(), 0755);  // so that the folder can go
}

INSTANTIATE_TEST_SUITE_P(Temporary, OutputFileTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& param) { return param.param ? "anonymous" : "named"; });

// Special files are written straight into: the node stays what it was.

TEST(OutputFileSpecial, AFifoIsWrittenIntoAndStaysAFifo) {
    Folder folder;
    const fs::path fifo = folder / "pipe";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    std::string received;
    std::thread reader([&] { received = readText(fifo); });
    const auto failure = writeOutputFile(fifo.string(), kNew);
    reader.join();
    EXPECT_EQ(failure, std::nullopt);
    EXPECT_EQ(received, kNew);
    EXPECT_EQ(listing(folder.path()), std::vector<std::string>{"fifo pipe"});
}

TEST(OutputFileSpecial, AFifoWhoseReaderLeftGivesAnErrorNotTheEndOfTheProgram) {
    Folder folder;
    const fs::path fifo = folder / "pipe";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    std::thread reader([&] { close(open(fifo.c_str(), O_RDONLY)); });
    // Larger than the pipe's buffer, so the write meets the closed end.
    const auto failure = writeOutputFile(fifo.string(), std::string(1 << 20, 'x'));
    reader.join();
    EXPECT_EQ(failure, std::optional<std::string>("Broken pipe"));
}

TEST(OutputFileSpecial, ASocketIsWrittenIntoAndStaysASocket) {
    Folder folder;
    const fs::path path = folder / "socket";
    const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strcpy(address.sun_path, path.c_str());
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(listen(listener, 1), 0);
    std::string received;
    std::thread reader([&] {
        const int connection = accept(listener, nullptr, nullptr);
        char buffer[256];
        for (ssize_t n; (n = read(connection, buffer, sizeof buffer)) > 0;) received.append(buffer, std::size_t(n));
        close(connection);
    });
    const auto failure = writeOutputFile(path.string(), kNew);
    reader.join();
    close(listener);
    EXPECT_EQ(failure, std::nullopt);
    EXPECT_EQ(received, kNew);
    EXPECT_EQ(listing(folder.path()), std::vector<std::string>{"socket socket"});
}

// A node like /dev/null, made in the test's folder so a fault cannot harm
// the system's own.
TEST(OutputFileSpecial, ACharacterDeviceIsWrittenIntoAndStaysADevice) {
    Folder folder;
    const fs::path device = folder / "null";
    if (mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0) GTEST_SKIP() << "mknod needs root";
    EXPECT_EQ(writeOutputFile(device.string(), kNew), std::nullopt);
    struct stat now{};
    ASSERT_EQ(lstat(device.c_str(), &now), 0);
    EXPECT_TRUE(S_ISCHR(now.st_mode));
    EXPECT_EQ(now.st_rdev, makedev(1, 3));
    EXPECT_EQ(listing(folder.path()), std::vector<std::string>{"char null"});
}

}  // namespace

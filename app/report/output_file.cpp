// POSIX: what is at the path decides how it is written (see the header).
#include "report/output_file.hpp"

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <utility>

#include "report/temporary_name.hpp"

namespace tallyrise {
namespace {

namespace fs = std::filesystem;

// An errno value; 0 is success.
using Status = int;

// A chain of symbolic links longer than this is a loop, as the system's own
// lookup decides.
constexpr int kMaxLinkHops = 40;

// A replacement is written in pieces this large, so that a stop signal ends
// a large one between two pieces rather than after the last.
constexpr std::size_t kPieceBytes = std::size_t(1) << 20;

// Temporary names are tried this many times before giving up on a folder
// that seems to hold every one of them.
constexpr int kNameAttempts = 16;

constexpr int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP};

std::string reasonFor(Status error) {
    if (error == EISDIR) return "it is a folder";
    if (error == EINTR) return "the write was stopped by a signal";
    return std::strerror(error);
}

// Owns one file descriptor.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        std::swap(fd_, other.fd_);
        return *this;
    }
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    // Closes now. Some file systems (NFS) report a failed write only here.
    Status close() { return ::close(std::exchange(fd_, -1)) == 0 ? 0 : errno; }

private:
    int fd_;
};

// Holds back the signals that ask a program to stop for as long as it lives,
// and tells whether one has come. Restoring the mask delivers it.
class StopSignalsHeld {
public:
    StopSignalsHeld() {
        sigset_t held;
        sigemptyset(&held);
        for (int signal : kStopSignals) sigaddset(&held, signal);
        pthread_sigmask(SIG_BLOCK, &held, &previous_);
    }
    StopSignalsHeld(const StopSignalsHeld&) = delete;
    StopSignalsHeld& operator=(const StopSignalsHeld&) = delete;
    ~StopSignalsHeld() { pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }

    bool arrived() const {
        sigset_t pending;
        sigpending(&pending);
        return std::any_of(std::begin(kStopSignals), std::end(kStopSignals),
                           [&](int signal) { return sigismember(&pending, signal) == 1; });
    }

private:
    sigset_t previous_;
};

// Turns the SIGPIPE of a FIFO or socket whose reader is gone into the EPIPE
// its write returns, instead of the end of the program (a window would
// simply vanish).
class BrokenPipeQuiet {
public:
    BrokenPipeQuiet() {
        sigset_t pipe;
        sigemptyset(&pipe);
        sigaddset(&pipe, SIGPIPE);
        sigset_t pending;
        sigpending(&pending);
        alreadyPending_ = sigismember(&pending, SIGPIPE) == 1;
        pthread_sigmask(SIG_BLOCK, &pipe, &previous_);
    }
    BrokenPipeQuiet(const BrokenPipeQuiet&) = delete;
    BrokenPipeQuiet& operator=(const BrokenPipeQuiet&) = delete;
    ~BrokenPipeQuiet() {
        sigset_t pipe;
        sigemptyset(&pipe);
        sigaddset(&pipe, SIGPIPE);
        sigset_t pending;
        sigpending(&pending);
        // Take back only the signal our own write raised.
        if (!alreadyPending_ && sigismember(&pending, SIGPIPE) == 1) {
            const timespec now{0, 0};
            sigtimedwait(&pipe, nullptr, &now);
        }
        pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
    }

private:
    sigset_t previous_;
    bool alreadyPending_ = false;
};

// Writes all of `bytes` at the descriptor's position. With `held`, stops
// between two pieces once a stop signal has come.
Status writeAll(int fd, std::string_view bytes, const StopSignalsHeld* held) {
    while (!bytes.empty()) {
        if (held && held->arrived()) return EINTR;
        const ssize_t written = ::write(fd, bytes.data(), std::min(bytes.size(), kPieceBytes));
        if (written < 0) {
            if (errno == EINTR) continue;  // a handled signal, not a stop
            return errno;
        }
        if (written == 0) return EIO;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

// Follows symbolic links from `path` to the name they end at, which need not
// exist. A missing folder on the way is left for the write to report.
Status followLinks(fs::path& path) {
    for (int hop = 0; hop <= kMaxLinkHops; ++hop) {
        struct stat status;
        if (::lstat(path.c_str(), &status) != 0) return errno == ENOENT ? 0 : errno;
        if (!S_ISLNK(status.st_mode)) return 0;
        std::error_code error;
        const fs::path target = fs::read_symlink(path, error);
        if (error) return error.value();
        // A relative target is relative to the link's folder.
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
    return ELOOP;
}

Status writeIntoSocket(const fs::path& path, std::string_view bytes) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.native().size() >= sizeof address.sun_path) return ENAMETOOLONG;
    std::memcpy(address.sun_path, path.c_str(), path.native().size() + 1);
    Descriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (!socket.valid()) return errno;
    if (::connect(socket.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) return errno;
    if (const Status status = writeAll(socket.get(), bytes, nullptr)) return status;
    return socket.close();
}

// A device, FIFO or socket: its own kind of write, straight in. A device
// or FIFO is opened without truncation or creation.
Status writeIntoSpecial(const fs::path& path, const struct stat& status, std::string_view bytes) {
    BrokenPipeQuiet quiet;
    if (S_ISSOCK(status.st_mode)) return writeIntoSocket(path, bytes);
    Descriptor file(::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC));
    if (!file.valid()) return errno;
    if (const Status written = writeAll(file.get(), bytes, nullptr)) return written;
    return file.close();
}

// A file with other hard links, rewritten in place so that all its names keep
// sharing it.
Status writeInPlace(const fs::path& path, std::string_view bytes) {
    // Finished once begun: a half-written file is worse than a late stop.
    StopSignalsHeld held;
    Descriptor file(::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC));
    if (!file.valid()) return errno;
    // Refusals that can be known before the first byte changes: the size
    // limit, and the room on the disk.
    rlimit limit{};
    if (::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY && bytes.size() > limit.rlim_cur)
        return EFBIG;
    if (!bytes.empty() && ::fallocate(file.get(), FALLOC_FL_KEEP_SIZE, 0, off_t(bytes.size())) != 0 &&
        errno != EOPNOTSUPP && errno != ENOSYS)
        return errno;
    if (const Status written = writeAll(file.get(), bytes, nullptr)) return written;
    if (::ftruncate(file.get(), off_t(bytes.size())) != 0) return errno;
    if (::fsync(file.get()) != 0) return errno;
    return file.close();
}

// The new content's file while it is written: anonymous where the file
// system allows, else under a temporary name. Removed unless kept.
class Temporary {
public:
    explicit Temporary(int folder) : folder_(folder) {}
    Temporary(const Temporary&) = delete;
    Temporary& operator=(const Temporary&) = delete;
    ~Temporary() {
        if (!name_.empty()) ::unlinkat(folder_, name_.c_str(), 0);
    }

    Status create(bool anonymous) {
        if (anonymous) {
            file_ = Descriptor(::openat(folder_, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666));
            if (file_.valid()) return 0;
            // Anything but "no anonymous files here" is a real refusal.
            if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) return errno;
        }
        return withFreshName([&](const std::string& name) {
            file_ = Descriptor(::openat(folder_, name.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0666));
            return file_.valid();
        });
    }

    int fd() const { return file_.get(); }

    // Gives an anonymous file its temporary name, the step before the rename.
    Status name() {
        if (!name_.empty()) return 0;
        const std::string self = "/proc/self/fd/" + std::to_string(file_.get());
        return withFreshName([&](const std::string& name) {
            if (::linkat(AT_FDCWD, self.c_str(), folder_, name.c_str(), AT_SYMLINK_FOLLOW) == 0) return true;
            // Without /proc, a privileged process can still link the descriptor itself.
            return errno == ENOENT && ::linkat(file_.get(), "", folder_, name.c_str(), AT_EMPTY_PATH) == 0;
        });
    }

    Status close() { return file_.close(); }

    Status renameOver(const std::string& target) {
        if (::renameat(folder_, name_.c_str(), folder_, target.c_str()) != 0) return errno;
        name_.clear();
        return 0;
    }

private:
    // Runs `make` with fresh names until one is free; records the name made.
    template <class Make>
    Status withFreshName(Make make) {
        for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
            std::string name = temporaryFileName();
            if (make(name)) {
                name_ = std::move(name);
                return 0;
            }
            if (errno != EEXIST) return errno;
        }
        return EEXIST;
    }

    int folder_;
    Descriptor file_;
    std::string name_;  // empty while anonymous or once renamed
};

// A new file, or a regular file with one name: the new content is built
// beside it and renamed over it in one step.
Status replaceFile(const fs::path& target, const struct stat* old, std::string_view bytes, bool anonymous) {
    // First in, last out: a signal is delivered only after the cleanup.
    StopSignalsHeld held;
    const std::string name = target.filename();
    if (name.empty()) return EISDIR;  // "folder/"
    const fs::path folderPath = target.has_parent_path() ? target.parent_path() : fs::path(".");
    Descriptor folder(::open(folderPath.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!folder.valid()) return errno;
    // Refused as a program that writes into the file would be refused.
    if (old && ::faccessat(folder.get(), name.c_str(), W_OK, AT_EACCESS) != 0) return errno;

    Temporary temporary(folder.get());
    if (const Status created = temporary.create(anonymous)) return created;
    if (old) {
        // Owner first: changing it may clear set-ID bits the mode restores.
        // A process that may not give the file away keeps its own owner, and
        // the group where it belongs to it.
        if (::fchown(temporary.fd(), old->st_uid, old->st_gid) != 0) {
            const int groupKept = ::fchown(temporary.fd(), uid_t(-1), old->st_gid);
            static_cast<void>(groupKept);  // neither is needed for the write itself
        }
        if (::fchmod(temporary.fd(), old->st_mode & 07777) != 0) return errno;
    }
    if (const Status written = writeAll(temporary.fd(), bytes, &held)) return written;
    // The rename must not reach the disk before the content does.
    if (::fsync(temporary.fd()) != 0) return errno;
    if (const Status named = temporary.name()) return named;
    if (const Status closed = temporary.close()) return closed;
    if (held.arrived()) return EINTR;
    return temporary.renameOver(name);
}

}  // namespace

std::optional<std::string> writeOutputFile(const std::string& path, std::string_view bytes,
                                           const OutputFileOptions& options) {
    if (path.empty()) return reasonFor(ENOENT);
    fs::path target(path);
    if (const Status followed = followLinks(target)) return reasonFor(followed);

    Status outcome = 0;
    struct stat status;
    if (::stat(target.c_str(), &status) != 0) {
        if (errno != ENOENT) return reasonFor(errno);
        outcome = replaceFile(target, nullptr, bytes, options.anonymousTemporary);
    } else if (S_ISDIR(status.st_mode)) {
        outcome = EISDIR;
    } else if (!S_ISREG(status.st_mode)) {
        outcome = writeIntoSpecial(target, status, bytes);
    } else if (status.st_nlink > 1) {
        outcome = writeInPlace(target, bytes);
    } else {
        outcome = replaceFile(target, &status, bytes, options.anonymousTemporary);
    }
    if (outcome != 0) return reasonFor(outcome);
    return std::nullopt;
}

}  // namespace tallyrise

#include "base/file_bytes.hpp"

#include <cstdint>

#if defined(__unix__)
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace tallyrise {

#if defined(__unix__)

namespace {

bool sameTime(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

}  // namespace

// The mapping keeps its file open, so that the watch asks about the very
// file that was mapped even when another one has taken its name since.
struct FileBytes::Mapping {
    void* address;
    std::size_t size;
    int file;
    struct stat mapped;  // the file when it was mapped

    Mapping(void* at, std::size_t bytes, int fd, const struct stat& info)
        : address(at), size(bytes), file(fd), mapped(info) {}
    Mapping(const Mapping&) = delete;
    Mapping& operator=(const Mapping&) = delete;
    ~Mapping() {
        ::munmap(address, size);
        ::close(file);
    }

    bool changed() const {
        struct stat now {};
        if (::fstat(file, &now) != 0) return true;
        return now.st_size != mapped.st_size || !sameTime(now.st_mtim, mapped.st_mtim) ||
               !sameTime(now.st_ctim, mapped.st_ctim);
    }
};

bool FileBytes::Watch::fileChanged() const { return mapping_ && mapping_->changed(); }

std::optional<FileBytes> FileBytes::mapFile(const std::string& path, std::size_t maxBytes) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat info {};
    void* address = MAP_FAILED;
    std::size_t size = 0;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0 &&
        static_cast<std::uintmax_t>(info.st_size) <= maxBytes) {
        size = static_cast<std::size_t>(info.st_size);
        // Populated now: the readers go through every page, and setting the
        // page tables up at once costs far less than a fault per page.
        address = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
    }
    if (address == MAP_FAILED) {
        ::close(fd);
        return std::nullopt;
    }
    FileBytes bytes;
    bytes.mapping_ = std::make_shared<const Mapping>(address, size, fd, info);
    bytes.data_ = static_cast<const char*>(address);
    bytes.size_ = size;
    return bytes;
}

void FileBytes::releasePages(std::string_view part) const {
    const auto from = reinterpret_cast<std::uintptr_t>(part.data());
    const auto start = reinterpret_cast<std::uintptr_t>(data_);
    if (!mapping_ || from < start || from - start > size_ || part.size() > size_ - (from - start)) return;
    static const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    const std::uintptr_t begin = (from + page - 1) & ~(page - 1);
    const std::uintptr_t end = (from + part.size()) & ~(page - 1);
    // The mapping is private and never written: its pages are the file's.
    if (begin < end) ::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_DONTNEED);
}

#else

struct FileBytes::Mapping {};

void FileBytes::releasePages(std::string_view) const {}

bool FileBytes::Watch::fileChanged() const { return false; }

std::optional<FileBytes> FileBytes::mapFile(const std::string&, std::size_t) { return std::nullopt; }

#endif

}  // namespace tallyrise

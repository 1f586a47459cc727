#include "intake/file_bytes.hpp"

#include <cstdint>

#if defined(__unix__)
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace tallyrise {

#if defined(__unix__)

struct FileBytes::Mapping {
    void* address;
    std::size_t size;

    Mapping(void* at, std::size_t bytes) : address(at), size(bytes) {}
    Mapping(const Mapping&) = delete;
    Mapping& operator=(const Mapping&) = delete;
    ~Mapping() { ::munmap(address, size); }
};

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
    ::close(fd);  // the mapping holds the file
    if (address == MAP_FAILED) return std::nullopt;
    FileBytes bytes;
    bytes.mapping_ = std::make_shared<const Mapping>(address, size);
    bytes.data_ = static_cast<const char*>(address);
    bytes.size_ = size;
    return bytes;
}

#else

struct FileBytes::Mapping {};

std::optional<FileBytes> FileBytes::mapFile(const std::string&, std::size_t) { return std::nullopt; }

#endif

}  // namespace tallyrise

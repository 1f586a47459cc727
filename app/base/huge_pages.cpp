#include "base/huge_pages.hpp"

#include <cstdint>
#include <cstdlib>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace tallyrise {

void adviseHugePages(const void* data, std::size_t bytes) {
#if defined(MADV_HUGEPAGE)
    constexpr std::uintptr_t kHugePage = kHugePageBytes;
    const auto begin = reinterpret_cast<std::uintptr_t>(data);
    const std::uintptr_t first = (begin + kHugePage - 1) & ~(kHugePage - 1);
    const std::uintptr_t last = (begin + bytes) & ~(kHugePage - 1);
    // Only advice: when the kernel declines, the buffer works as before.
    if (first < last) ::madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
#else
    (void)data;
    (void)bytes;
#endif
}

void* allocateLarge(std::size_t bytes) {
    if (bytes < kHugePageBytes) return ::operator new(bytes);
    // Room to start on a boundary and to keep the address the block came
    // from just before it; the room is only address space, never written.
    if (bytes > SIZE_MAX - kHugePageBytes) throw std::bad_alloc();
    void* const raw = std::malloc(bytes + kHugePageBytes);
    if (raw == nullptr) throw std::bad_alloc();
    const auto start = (reinterpret_cast<std::uintptr_t>(raw) + sizeof(void*) + kHugePageBytes - 1) &
                       ~std::uintptr_t{kHugePageBytes - 1};
    void* const block = reinterpret_cast<void*>(start);
    static_cast<void**>(block)[-1] = raw;
    // The part after the last whole huge page keeps small pages: a huge one
    // there would count 2 MiB of memory for what may be a few bytes in use.
    adviseHugePages(block, bytes);
    return block;
}

void freeLarge(void* block, std::size_t bytes) noexcept {
    if (bytes < kHugePageBytes) {
        ::operator delete(block);
        return;
    }
    std::free(static_cast<void**>(block)[-1]);
}

}  // namespace tallyrise

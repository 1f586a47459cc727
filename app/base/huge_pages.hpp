#pragma once
// Large buffers backed by huge pages. The kernel fills each fresh 4 KiB page
// on its first write, and on a virtual machine that costs about as much as
// reading the page's bytes a hundred times over; a 2 MiB page takes one
// fault for 512 of them.

#include <cstddef>
#include <string>
#include <vector>

namespace tallyrise {

inline constexpr std::size_t kHugePageBytes = std::size_t{2} << 20;

// Asks the kernel to back the whole 2 MiB pages within [data, data + bytes)
// with huge pages. Takes effect for pages not yet written, so call it right
// after reserving; harmless anywhere (a no-op but on Linux).
void adviseHugePages(const void* data, std::size_t bytes);

// Reserves room for `count` elements and, when that is large, advises huge
// pages for it.
template <class Buffer>
void reserveLarge(Buffer& buffer, std::size_t count) {
    buffer.reserve(count);
    adviseHugePages(buffer.data(), buffer.capacity() * sizeof(*buffer.data()));
}

// A block of `bytes`; from kHugePageBytes on it starts on a huge-page
// boundary, with huge pages advised for its whole ones. A block the
// allocator places anywhere has pages of 4 KiB before its first whole huge
// page too, up to 2 MiB of them: a buffer of a few megabytes would take
// most of its faults there.
void* allocateLarge(std::size_t bytes);
void freeLarge(void* block, std::size_t bytes) noexcept;

template <class T>
struct LargeBufferAllocator {
    using value_type = T;

    LargeBufferAllocator() = default;
    template <class U>
    LargeBufferAllocator(const LargeBufferAllocator<U>&) noexcept {}

    T* allocate(std::size_t count) { return static_cast<T*>(allocateLarge(count * sizeof(T))); }
    void deallocate(T* block, std::size_t count) noexcept { freeLarge(block, count * sizeof(T)); }

    template <class U>
    bool operator==(const LargeBufferAllocator<U>&) const noexcept {
        return true;
    }
};

// A vector that may grow to megabytes: the cells of a table, the payments.
template <class T>
using LargeVector = std::vector<T, LargeBufferAllocator<T>>;

}  // namespace tallyrise

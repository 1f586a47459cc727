#pragma once
// Large buffers backed by huge pages. The kernel fills each fresh 4 KiB page
// on its first write, and on a virtual machine that costs about as much as
// reading the page's bytes a hundred times over; a 2 MiB page takes one
// fault for 512 of them.

#include <cstddef>
#include <string>
#include <vector>

namespace tallyrise {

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

}  // namespace tallyrise

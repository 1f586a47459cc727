// Raw DEFLATE decoding of arbitrary bytes, checked against zlib: whatever zlib
// decodes completely, the decoder must decode to the same bytes. Decoded a
// small window at a time, the bytes and the ending are those of the whole.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include <zlib.h>

#include "intake/inflate.hpp"

namespace {

constexpr std::size_t kLimit = 1 << 20;  // keeps each run quick

// zlib's output when it reaches the end of a final block, else nothing.
bool zlibInflate(const std::uint8_t* data, std::size_t size, std::string& out) {
    z_stream stream{};
    if (inflateInit2(&stream, -15) != Z_OK) return false;
    stream.next_in = const_cast<Bytef*>(data);
    stream.avail_in = static_cast<uInt>(size);
    int status = Z_OK;
    while (status == Z_OK && out.size() <= kLimit) {
        unsigned char chunk[16384];
        stream.next_out = chunk;
        stream.avail_out = sizeof chunk;
        status = inflate(&stream, Z_NO_FLUSH);
        out.append(reinterpret_cast<const char*>(chunk), sizeof chunk - stream.avail_out);
        if (status == Z_BUF_ERROR && stream.avail_in == 0) break;
    }
    inflateEnd(&stream);
    return status == Z_STREAM_END && out.size() <= kLimit;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const tallyrise::InflateResult ours = tallyrise::inflateRaw(input, kLimit);
    if (ours.bytes.size() > kLimit) std::abort();

    // The first byte picks the window and the step: a distance often reaches
    // past a small window's start.
    const std::size_t window = size == 0 ? 1 : 1 + data[0] * 131u;
    const std::size_t step = size < 2 ? 1 : 1 + data[1] * 17u;
    tallyrise::InflateStream stream(input, kLimit, window);
    std::string windowed;
    for (bool more = true; more;) {
        more = stream.fill(step);
        windowed += stream.pending();
        stream.release(stream.pending().size());
    }
    const bool refused = ours.status == tallyrise::InflateStatus::badCode || ours.status == tallyrise::InflateStatus::tooLarge;
    if (stream.status() != ours.status || (!refused && windowed != ours.bytes)) std::abort();

    std::string reference;
    if (zlibInflate(data, size, reference)) {
        if (ours.status != tallyrise::InflateStatus::finished || ours.bytes != reference) std::abort();
    }
    return 0;
}

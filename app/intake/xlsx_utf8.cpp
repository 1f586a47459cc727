/*
 * Checks and repairs UTF-8 through one shared step, so the repair leaves unchanged exactly the
 * text that the check accepts. Both public functions skip ASCII in bulk, measure one sequence at
 * the first byte with its top bit set, and repeat until the end. No state is kept between calls,
 * and empty text counts as valid and repairs to an empty string.
 */
#include "intake/xlsx_utf8.hpp"

#include <cstdint>
#include <cstring>

namespace tallyrise {
namespace {

// Length of the well-formed sequence at p (1-4), or 0 when the bytes there do
// not start one; `bad` then receives how many bytes form the ill-formed part.
std::size_t sequenceLength(const unsigned char* p, const unsigned char* end, std::size_t& bad) {
    const unsigned char lead = p[0];
    bad = 1;
    if (lead < 0x80) return 1;
    std::size_t need = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        need = 1;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        need = 2;
        if (lead == 0xE0) low = 0xA0;   // overlong
        if (lead == 0xED) high = 0x9F;  // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        need = 3;
        if (lead == 0xF0) low = 0x90;   // overlong
        if (lead == 0xF4) high = 0x8F;  // past U+10FFFF
    } else {
        return 0;
    }
    for (std::size_t i = 1; i <= need; ++i) {
        if (p + i >= end) return 0;
        const unsigned char c = p[i];
        if (c < low || c > high) return 0;
        // Only the second byte can have a narrowed range; later ones take any continuation byte.
        low = 0x80;
        high = 0xBF;
        // Counts the bytes accepted so far: E2 82 41 fails at 41 with `bad` at 2, so the repair
        // writes one U+FFFD and then reads 41 as a plain A.
        bad = i + 1;
    }
    return need + 1;
}

// Bytes from p on that are plain ASCII, checked eight at a time.
std::size_t asciiRun(const unsigned char* p, const unsigned char* end) {
    const unsigned char* q = p;
    while (end - q >= 8) {
        std::uint64_t word;
        std::memcpy(&word, q, 8);
        // The mask tests the top bit of all eight bytes, whatever the byte order; the loop below
        // then finds the exact byte.
        if (word & 0x8080808080808080ull) break;
        q += 8;
    }
    while (q < end && *q < 0x80) ++q;
    return static_cast<std::size_t>(q - p);
}

}  // namespace

bool isValidUtf8(std::string_view text) {
    auto* p = reinterpret_cast<const unsigned char*>(text.data());
    auto* const end = p + text.size();
    while (p < end) {
        p += asciiRun(p, end);
        if (p == end) break;
        std::size_t bad = 0;
        const std::size_t n = sequenceLength(p, end, bad);
        if (n == 0) return false;
        p += n;
    }
    return true;
}

std::string repairUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 16);
    auto* p = reinterpret_cast<const unsigned char*>(text.data());
    auto* const end = p + text.size();
    while (p < end) {
        const std::size_t run = asciiRun(p, end);
        out.append(reinterpret_cast<const char*>(p), run);
        p += run;
        if (p == end) break;
        std::size_t bad = 0;
        const std::size_t n = sequenceLength(p, end, bad);
        if (n != 0) {
            out.append(reinterpret_cast<const char*>(p), n);
            p += n;
        } else {
            out.append("\xEF\xBF\xBD");
            // `bad` is at least 1, so the loop always advances. ED A0 80 fails at A0 and becomes
            // three replacements, nine bytes from three, so `out` can outgrow its reservation.
            p += bad;
        }
    }
    return out;
}

}  // namespace tallyrise

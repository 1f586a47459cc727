/*
 * Decodes, checks, repairs and encodes UTF-8. The two loops over a whole text alternate between
 * asciiRun, which skips plain ASCII in blocks, and decodeUtf8At, which judges the one character
 * that stopped it. A decoded part is at least one byte long even when malformed, so each pass
 * moves forward and the loops end. No state is kept between calls.
 */
#include "base/utf8.hpp"

#include <cstdint>
#include <cstring>

namespace tallyrise {
namespace {

// Bytes from p on that are plain ASCII, 32 then eight at a time: most
// text is, and a whole file is checked before it is read.
std::size_t asciiRun(const char* p, const char* end) {
    // A byte from 0x80 up has its top bit set, so one mask tests eight bytes, and the OR of four
    // words tests 32. A block that fails is not skipped: the narrower loops find the exact byte.
    // 45 ASCII bytes go as 32, 8 and five singles.
    constexpr std::uint64_t kHighBits = 0x8080808080808080u;
    const char* q = p;
    while (end - q >= 32) {
        std::uint64_t words[4];
        // Copied rather than read through a cast pointer, because q may have any alignment.
        std::memcpy(words, q, 32);
        if ((words[0] | words[1] | words[2] | words[3]) & kHighBits) break;
        q += 32;
    }
    while (end - q >= 8) {
        std::uint64_t word;
        std::memcpy(&word, q, 8);
        if (word & kHighBits) break;
        q += 8;
    }
    while (q < end && static_cast<unsigned char>(*q) < 0x80) ++q;
    return static_cast<std::size_t>(q - p);
}

}  // namespace

Utf8Char decodeUtf8At(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return {lead, 1, true};
    // The allowed range of the second byte keeps out overlong forms,
    // surrogates and values past U+10FFFF (table 3-7 of Unicode); later
    // bytes are any continuation byte.
    std::size_t length;
    char32_t c;
    unsigned char low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, c = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, c = lead & 0x0F;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, c = lead & 0x07;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return {kReplacementCharacter, 1, false};  // a continuation byte, C0, C1 or F5..FF
    }
    const std::size_t left = text.size() - at;
    for (std::size_t i = 1; i < length; ++i) {
        // The bounds test must come first, since byte(i) does not check. The failing byte is not
        // counted and is decoded afresh: E2 82 41 gives a malformed part of length 2, then "A".
        if (i >= left || byte(i) < low || byte(i) > high) return {kReplacementCharacter, i, false};
        // E2 82 AC builds up as 0x2, 0x82, 0x20AC.
        c = (c << 6) | (byte(i) & 0x3F);
        low = 0x80, high = 0xBF;
    }
    return {c, length, true};
}

bool isWellFormedUtf8(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        at += asciiRun(text.data() + at, text.data() + text.size());
        if (at == text.size()) break;
        const Utf8Char next = decodeUtf8At(text, at);
        if (!next.wellFormed) return false;
        at += next.length;
    }
    return true;
}

void appendRepairedUtf8(std::string& out, std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t run = asciiRun(text.data() + at, text.data() + text.size());
        out.append(text, at, run);
        at += run;
        if (at == text.size()) break;
        const Utf8Char next = decodeUtf8At(text, at);
        if (next.wellFormed)
            out.append(text, at, next.length);
        else
            out += "\xEF\xBF\xBD";
        at += next.length;
    }
}

std::string repairUtf8(std::string_view text) {
    std::string out;
    // A lone bad byte grows from one byte to three, so the spare 16 cover eight such repairs
    // before the string must grow.
    out.reserve(text.size() + 16);
    appendRepairedUtf8(out, text);
    return out;
}

void appendUtf8(std::string& out, char32_t c) {
    // Replaced before the size is chosen, so the replacement takes the three-byte branch.
    if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) c = kReplacementCharacter;
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

}  // namespace tallyrise

#include "intake/text_rules.hpp"

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace tallyrise {
namespace {

// One run of lower-case mappings: first, first + stride, ... (count code
// points) each map to themselves + delta.
struct LowerCaseRun {
    char32_t first;
    std::uint16_t count;
    std::int32_t delta;
    std::uint8_t stride;
};

constexpr LowerCaseRun kLowerCaseRuns[] = {
#include "intake/lower_case_table.inc"
};

char32_t lowerCaseOf(char32_t c) {
    if (c < 0x80) return c >= 'A' && c <= 'Z' ? c + 32 : c;
    // The last run starting at or before c is the only one that may hold it.
    const auto* after = std::upper_bound(std::begin(kLowerCaseRuns), std::end(kLowerCaseRuns), c,
                                         [](char32_t value, const LowerCaseRun& run) { return value < run.first; });
    if (after == std::begin(kLowerCaseRuns)) return c;
    const LowerCaseRun& run = *(after - 1);
    const char32_t offset = c - run.first;
    if (offset % run.stride != 0 || offset / run.stride >= run.count) return c;
    return static_cast<char32_t>(static_cast<std::int32_t>(c) + run.delta);
}

// Decodes the well-formed UTF-8 sequence at the front of `text`. Returns its
// length, or 0 when the front is not a well-formed sequence.
std::size_t decodeUtf8(std::string_view text, char32_t& c) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) {
        c = lead;
        return 1;
    }
    std::size_t length;
    char32_t minimum;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, minimum = 0x80, c = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, minimum = 0x800, c = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, minimum = 0x10000, c = lead & 0x07;
    } else {
        return 0;
    }
    if (text.size() < length) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return 0;
        c = (c << 6) | (byte(i) & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not characters.
    if (c < minimum || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) return 0;
    return length;
}

// Length of the trimmed code point at the front of `text`, or 0.
std::size_t trimmedPrefix(std::string_view text) {
    char32_t c;
    const std::size_t length = decodeUtf8(text, c);
    return length != 0 && isTrimmedCodePoint(c) ? length : 0;
}

// Length of the trimmed code point at the end of `text`, or 0. A trimmed
// code point is at most 3 bytes long, so only those suffixes are tried.
std::size_t trimmedSuffix(std::string_view text) {
    for (std::size_t length = 1; length <= 3 && length <= text.size(); ++length) {
        const unsigned char first = static_cast<unsigned char>(text[text.size() - length]);
        if ((first & 0xC0) == 0x80) continue;  // a continuation byte: look further back
        char32_t c;
        const std::string_view tail = text.substr(text.size() - length);
        return decodeUtf8(tail, c) == length && isTrimmedCodePoint(c) ? length : 0;
    }
    return 0;
}

}  // namespace

bool isTrimmedCodePoint(char32_t c) {
    if (c <= 0x20) return c == 0x20 || (c >= 0x09 && c <= 0x0D);
    if (c < 0x85) return false;
    switch (c) {
    case 0x0085: case 0x00A0: case 0x1680: case 0x2028: case 0x2029:
    case 0x202F: case 0x205F: case 0x3000: case 0xFEFF:
        return true;
    default:
        return c >= 0x2000 && c <= 0x200A;
    }
}

std::string_view detail::trimEnds(std::string_view text) {
    while (!text.empty()) {
        const std::size_t length = trimmedPrefix(text);
        if (length == 0) break;
        text.remove_prefix(length);
    }
    while (!text.empty()) {
        const std::size_t length = trimmedSuffix(text);
        if (length == 0) break;
        text.remove_suffix(length);
    }
    return text;
}

bool isBlankText(std::string_view text) { return trimText(text).empty(); }

void appendUtf8(std::string& out, char32_t c) {
    if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) c = 0xFFFD;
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

std::string lowerCaseText(std::string_view text) {
    std::string lower;
    lower.reserve(text.size());
    while (!text.empty()) {
        char32_t c;
        const std::size_t length = decodeUtf8(text, c);
        if (length == 0) {  // a malformed byte passes through unchanged
            lower.push_back(text.front());
            text.remove_prefix(1);
            continue;
        }
        text.remove_prefix(length);
        if (c == 0x0130) {  // LATIN CAPITAL LETTER I WITH DOT ABOVE lower-cases to two
            lower += "i\xCC\x87";
            continue;
        }
        appendUtf8(lower, lowerCaseOf(c));
    }
    return lower;
}

std::string lowerAsciiLettersAndDigits(std::string_view text) {
    const std::string lower = lowerCaseText(text);
    std::string kept;
    for (const char c : lower)
        if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) kept.push_back(c);
    return kept;
}

}  // namespace tallyrise

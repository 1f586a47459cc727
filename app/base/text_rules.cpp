#include "base/text_rules.hpp"

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "base/utf8.hpp"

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
#include "base/lower_case_table.inc"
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

// Length of the trimmed code point at the front of `text`, or 0.
std::size_t trimmedPrefix(std::string_view text) {
    const Utf8Char c = decodeUtf8At(text, 0);
    return c.wellFormed && isTrimmedCodePoint(c.codePoint) ? c.length : 0;
}

// Length of the trimmed code point at the end of `text`, or 0. A trimmed
// code point is at most 3 bytes long, so only those suffixes are tried.
std::size_t trimmedSuffix(std::string_view text) {
    for (std::size_t length = 1; length <= 3 && length <= text.size(); ++length) {
        const unsigned char first = static_cast<unsigned char>(text[text.size() - length]);
        if ((first & 0xC0) == 0x80) continue;  // a continuation byte: look further back
        const Utf8Char c = decodeUtf8At(text.substr(text.size() - length), 0);
        return c.wellFormed && c.length == length && isTrimmedCodePoint(c.codePoint) ? length : 0;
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

std::string lowerCaseText(std::string_view text) {
    std::string lower;
    lower.reserve(text.size());
    while (!text.empty()) {
        const Utf8Char next = decodeUtf8At(text, 0);
        if (!next.wellFormed) {  // a malformed byte passes through unchanged
            lower.push_back(text.front());
            text.remove_prefix(1);
            continue;
        }
        text.remove_prefix(next.length);
        const char32_t c = next.codePoint;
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

#pragma once
// Text rules shared by intake and analysis. Texts are UTF-8; malformed bytes
// are never rejected here, they pass through unchanged.

#include <string>
#include <string_view>

namespace tallyrise {

// Whether the trimming rule removes this code point from the ends of a text:
// U+0009..U+000D, U+0020, U+0085, U+00A0, U+1680, U+2000..U+200A, U+2028,
// U+2029, U+202F, U+205F, U+3000 and U+FEFF.
bool isTrimmedCodePoint(char32_t c);

namespace detail {
std::string_view trimEnds(std::string_view text);
}

// The text without the trimmed code points at both ends; a view into `text`.
// Inline for the common cell that starts and ends with printable ASCII.
inline std::string_view trimText(std::string_view text) {
    const auto printable = [](char c) { return c > 0x20 && c < 0x7F; };
    if (!text.empty() && printable(text.front()) && printable(text.back())) return text;
    return detail::trimEnds(text);
}

// True when nothing is left after trimming.
bool isBlankText(std::string_view text);

// Full Unicode lower-casing (the one-to-one mappings and U+0130 -> "i" U+0307);
// the context-dependent final sigma is not applied. Allocates the result.
std::string lowerCaseText(std::string_view text);

// The lower-cased text with every character outside a-z and 0-9 removed, so
// "Customer ID" gives "customerid" and U+212A KELVIN SIGN gives "k".
std::string lowerAsciiLettersAndDigits(std::string_view text);

}  // namespace tallyrise

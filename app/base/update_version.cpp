#include "base/update_version.hpp"

#include <array>
#include <charconv>
#include <cstdint>

namespace tallyrise {
namespace {

using VersionParts = std::array<std::uint64_t, 3>;

// A part is an integer only when it is all decimal digits and fits.
std::uint64_t partValue(std::string_view part) {
    std::uint64_t value = 0;
    const char* first = part.data();
    const char* last = first + part.size();
    const auto [end, error] = std::from_chars(first, last, value);
    if (error != std::errc() || end != last) return 0;  // empty, non-digit, overflow
    return value;
}

VersionParts versionParts(std::string_view text) {
    VersionParts parts{};
    std::size_t start = 0;
    for (std::size_t index = 0; index < parts.size(); ++index) {
        const std::size_t end = text.find_first_of(".+", start);
        parts[index] = partValue(text.substr(start, end - start));
        if (end == std::string_view::npos) break;  // fewer parts: the rest stay 0
        start = end + 1;
    }
    return parts;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t digitsAt(std::string_view text, std::size_t at) {
    std::size_t end = at;
    while (end < text.size() && isDigit(text[end])) ++end;
    return end - at;
}

// Whether text[at] is `mark` with a digit after it.
bool markBeforeDigit(std::string_view text, std::size_t at, char mark) {
    return at + 1 < text.size() && text[at] == mark && isDigit(text[at + 1]);
}

}  // namespace

std::string_view leadingVersionNumber(std::string_view text) {
    std::size_t end = 0;
    for (int part = 0; part < 3; ++part) {
        const std::size_t digits = digitsAt(text, end);
        if (digits == 0) break;
        end += digits;
        if (part == 2 || !markBeforeDigit(text, end, '.')) break;
        ++end;  // the dot before the next number
    }
    if (end > 0 && markBeforeDigit(text, end, '+')) {
        end += 1 + digitsAt(text, end + 1);  // "+" and the build's first number
        while (markBeforeDigit(text, end, '.')) end += 1 + digitsAt(text, end + 1);
    }
    return text.substr(0, end);
}

std::string_view offeredVersion(std::string_view text, std::string_view running) {
    const std::string_view number = leadingVersionNumber(text);
    if (number.empty() || !isNewerVersion(text, running) || !isNewerVersion(number, running)) return {};
    return number;
}

bool isNewerVersion(std::string_view candidate, std::string_view running) {
    return versionParts(candidate) > versionParts(running);
}

}  // namespace tallyrise

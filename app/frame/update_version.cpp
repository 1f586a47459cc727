#include "frame/update_version.hpp"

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

}  // namespace

bool isNewerVersion(std::string_view candidate, std::string_view running) {
    return versionParts(candidate) > versionParts(running);
}

}  // namespace tallyrise

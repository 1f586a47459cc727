#pragma once
// How often a piece of text occurs in a text, overlapping occurrences included.

#include <cstddef>
#include <string>
#include <string_view>

namespace tallyrise::test {

inline std::size_t countOf(const std::string& text, std::string_view piece) {
    std::size_t count = 0;
    for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) ++count;
    return count;
}

}  // namespace tallyrise::test

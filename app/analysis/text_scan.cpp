#include "analysis/text_scan.hpp"

#include "base/utf8.hpp"

namespace tallyrise::scan {
namespace {

// "\s" of regular expressions: ASCII spaces, line terminators, the Unicode
// space separators and the byte-order mark. Unlike trimming, not U+0085.
bool isPatternSpace(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
           c == 0x205F || c == 0x3000 || c == 0xFEFF;
}

}  // namespace

std::size_t digitRun(std::string_view text, std::size_t from) {
    std::size_t end = from;
    while (end < text.size() && isDigit(text[end])) ++end;
    return end - from;
}

std::size_t letterRun(std::string_view text, std::size_t from) {
    std::size_t end = from;
    while (end < text.size() && isLetter(text[end])) ++end;
    return end - from;
}

int digitsValue(std::string_view digits) {
    int value = 0;
    for (char c : digits) value = value * 10 + (c - '0');
    return value;
}

std::size_t whiteSpaceAt(std::string_view text, std::size_t at) {
    if (at >= text.size()) return 0;
    // A malformed part decodes as U+FFFD, never white space.
    const Utf8Char c = decodeUtf8At(text, at);
    return isPatternSpace(c.codePoint) ? c.length : 0;
}

bool hasLineTerminator(std::string_view text) {
    // U+2028 and U+2029 are E2 80 A8 and E2 80 A9.
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\n' || c == '\r') return true;
        if (c == '\xE2' && i + 2 < text.size() && text[i + 1] == '\x80' &&
            (text[i + 2] == '\xA8' || text[i + 2] == '\xA9'))
            return true;
    }
    return false;
}

}  // namespace tallyrise::scan

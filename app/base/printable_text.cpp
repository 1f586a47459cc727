#include "base/printable_text.hpp"

#include "base/utf8.hpp"

namespace tallyrise {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD
constexpr std::string_view kEllipsis = "\xE2\x80\xA6";     // U+2026

bool isControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

bool isBidiFormatting(char32_t c) {
    return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

// The breaks inside a multi-line cell, shown as spaces in a table.
bool isCellBreak(char32_t c) { return c >= 0x09 && c <= 0x0D; }

}  // namespace

bool actsOnDisplay(char32_t c) { return isControl(c) || isBidiFormatting(c); }

std::string printableText(std::string_view text, TextPlace place) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const Utf8Char next = decodeUtf8At(text, at);
        // Each malformed byte is replaced on its own: a name shown in a
        // message keeps one mark per byte that could not be read.
        if (!next.wellFormed) {
            out += kReplacement;
            ++at;
            continue;
        }
        const char32_t c = next.codePoint;
        const std::size_t length = next.length;
        if (!actsOnDisplay(c))
            out.append(text, at, length);
        else if (place == TextPlace::cell && isCellBreak(c))
            out += ' ';
        else
            out += kReplacement;
        at += length;
    }
    return out;
}

std::string quotedName(std::string_view name) {
    std::string shown = printableText(name);
    // Printable text is valid UTF-8: a code point starts at every byte that
    // is not a continuation byte.
    std::size_t codePoints = 0;
    for (std::size_t at = 0; at < shown.size(); ++at) {
        if ((static_cast<unsigned char>(shown[at]) & 0xC0) == 0x80) continue;
        if (++codePoints > kMaxQuotedNameLength) {
            shown.resize(at);
            shown += kEllipsis;
            break;
        }
    }
    return shown;
}

}  // namespace tallyrise

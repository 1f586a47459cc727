#include "intake/printable_text.hpp"

namespace tallyrise {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD
constexpr std::string_view kEllipsis = "\xE2\x80\xA6";     // U+2026

// The length of the valid UTF-8 sequence that starts at text[at], with its
// code point in `c`; 0 when the bytes there are not one.
std::size_t sequenceAt(std::string_view text, std::size_t at, char32_t& c) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[at + k]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    char32_t smallest = 0;  // below it, the sequence is an overlong form
    if (lead < 0x80) {
        c = lead;
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, c = lead & 0x1F, smallest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, c = lead & 0x0F, smallest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, c = lead & 0x07, smallest = 0x10000;
    } else {
        return 0;  // a continuation byte, or a lead that only starts overlong or too-large forms
    }
    if (text.size() - at < length) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(k) & 0xC0) != 0x80) return 0;
        c = (c << 6) | (byte(k) & 0x3F);
    }
    if (c < smallest || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
    return length;
}

bool isControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

// The breaks inside a multi-line cell, shown as spaces in a table.
bool isCellBreak(char32_t c) { return c >= 0x09 && c <= 0x0D; }

}  // namespace

std::string printableText(std::string_view text, TextPlace place) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        char32_t c = 0;
        const std::size_t length = sequenceAt(text, at, c);
        if (length == 0) {
            out += kReplacement;
            ++at;
            continue;
        }
        if (!isControl(c))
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

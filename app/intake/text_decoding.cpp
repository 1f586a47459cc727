/*
 * Turns a file's bytes into UTF-8 by testing for marks, then for well-formed UTF-8, and falling
 * back to Latin-1, which accepts every byte, so some text always results.
 */
#include "intake/text_decoding.hpp"

#include "base/utf8.hpp"

namespace tallyrise {
namespace {

bool startsWith(std::string_view bytes, std::string_view mark) {
    return bytes.substr(0, mark.size()) == mark;
}

std::string decodeUtf16Le(std::string_view bytes) {
    std::string text;
    // A 2-byte unit yields at most 3 UTF-8 bytes and a 4-byte pair yields 4, so the buffer never
    // regrows.
    text.reserve(bytes.size() / 2 * 3);
    const auto unit = [&](std::size_t i) {
        return static_cast<char16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                     static_cast<unsigned char>(bytes[2 * i + 1]) << 8);
    };
    const std::size_t units = bytes.size() / 2;  // a final odd byte is ignored
    for (std::size_t i = 0; i < units; ++i) {
        const char16_t u = unit(i);
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < units) {
            const char16_t low = unit(i + 1);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                // For example, D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = U+1F600.
                appendUtf8(text, 0x10000 + ((char32_t(u) - 0xD800) << 10) + (low - 0xDC00));
                ++i;
                continue;
            }
        }
        appendUtf8(text, u);  // an unpaired surrogate comes out as U+FFFD
    }
    return text;
}

std::string decodeLatin1(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size() + bytes.size() / 8);
    // Without the cast, byte E9 in a signed char would widen to a huge value instead of U+00E9.
    for (const char byte : bytes) appendUtf8(text, static_cast<unsigned char>(byte));
    return text;
}

}  // namespace

DecodedText decodeText(std::string_view bytes) {
    if (startsWith(bytes, "\xFF\xFE")) return DecodedText::owning(decodeUtf16Le(bytes.substr(2)));
    // The mark stays dropped even when the rest is then read as Latin-1.
    if (startsWith(bytes, "\xEF\xBB\xBF")) bytes.remove_prefix(3);
    if (isWellFormedUtf8(bytes)) return DecodedText::viewing(bytes);
    return DecodedText::owning(decodeLatin1(bytes));
}

}  // namespace tallyrise

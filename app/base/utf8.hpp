#pragma once
// UTF-8: the one decoder every reader of text uses, so that all of them agree
// on what is well-formed (RFC 3629: no overlong forms, no surrogates, nothing
// past U+10FFFF) and on where a malformed part ends.

#include <cstddef>
#include <string>
#include <string_view>

namespace tallyrise {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// One character as decoded from the bytes at some offset.
struct Utf8Char {
    char32_t codePoint;  // U+FFFD when not wellFormed
    std::size_t length;  // bytes taken: the sequence, or the maximal ill-formed subpart
    bool wellFormed;
};

// The character at text[at] (at < text.size()). A malformed part is as long
// as the longest prefix of a well-formed sequence found there, and at least
// one byte: the unit one U+FFFD stands for, as browsers and ICU decode.
Utf8Char decodeUtf8At(std::string_view text, std::size_t at);

// Whether every byte belongs to a well-formed sequence. Does not allocate.
bool isWellFormedUtf8(std::string_view text);

// Appends `text` with each malformed part replaced by U+FFFD.
void appendRepairedUtf8(std::string& out, std::string_view text);
std::string repairUtf8(std::string_view text);

// Appends the UTF-8 form of a code point (U+FFFD for a surrogate or a value
// beyond U+10FFFF).
void appendUtf8(std::string& out, char32_t c);

}  // namespace tallyrise

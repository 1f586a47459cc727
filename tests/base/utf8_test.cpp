#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/utf8.hpp"

namespace tallyrise {
namespace {

// Every byte string of `length` bytes whose first byte is in [firstLow,
// firstHigh], handed to check(text) in turn.
template <class Check>
void forEveryString(std::size_t length, unsigned firstLow, unsigned firstHigh, Check&& check) {
    std::array<char, 4> bytes{};
    const std::string_view text(bytes.data(), length);
    const unsigned shift = 8 * static_cast<unsigned>(length - 1);
    const std::uint64_t first = std::uint64_t{firstLow} << shift;
    const std::uint64_t last = (std::uint64_t{firstHigh} + 1) << shift;
    for (std::uint64_t value = first; value < last; ++value) {
        for (std::size_t i = 0; i < length; ++i) bytes[i] = static_cast<char>(value >> (8 * (length - 1 - i)));
        check(text);
    }
}

// Counts of what the checks saw, compared with Unicode's counts at the end.
struct Tally {
    std::size_t oneCharacter[5] = {};  // by length: strings decoding as one character
    std::size_t mismatches = 0;        // the first few are reported as failures too
};

// Checks the three views of one string against each other: validation,
// repair, and decoding character by character.
void checkAgreement(std::string_view text, std::string& repaired, Tally& tally) {
    const auto fail = [&](const char* what) {
        if (++tally.mismatches <= 10) ADD_FAILURE() << what << ": " << testing::PrintToString(std::string(text));
    };
    const bool wellFormed = isWellFormedUtf8(text);
    repaired.clear();
    appendRepairedUtf8(repaired, text);
    // Repair changes exactly the malformed strings, and its result validates.
    if (wellFormed != (repaired == text)) fail("validation and repair disagree");
    if (!isWellFormedUtf8(repaired)) fail("repair left malformed bytes");

    // Stepping through the characters covers the text, and finds a malformed
    // part exactly when validation fails.
    bool allWellFormed = true;
    std::size_t at = 0;
    while (at < text.size()) {
        const Utf8Char next = decodeUtf8At(text, at);
        if (next.length == 0 || next.length > text.size() - at) {
            fail("decoding stepped outside the text");
            return;
        }
        allWellFormed = allWellFormed && next.wellFormed;
        at += next.length;
    }
    if (allWellFormed != wellFormed) fail("decoding and validation disagree");

    // A string that decodes as one character is that character's encoding.
    const Utf8Char first = decodeUtf8At(text, 0);
    if (first.wellFormed && first.length == text.size()) {
        ++tally.oneCharacter[text.size()];
        std::string encoded;
        appendUtf8(encoded, first.codePoint);
        if (encoded != text) fail("decoding and encoding disagree");
    }
    if (!first.wellFormed && first.codePoint != kReplacementCharacter) fail("malformed part is not U+FFFD");
}

// Every string of one to three bytes, and every four-byte string that starts
// with a lead byte of four-byte sequences (F0..F4). In any other four bytes
// the first character or malformed part ends within three bytes, and what
// follows it is one of the shorter strings.
TEST(Utf8, ValidationRepairAndDecodingAgreeOnEveryShortString) {
    Tally tally;
    std::string repaired;
    const auto check = [&](std::string_view text) { checkAgreement(text, repaired, tally); };
    for (std::size_t length = 1; length <= 3; ++length) forEveryString(length, 0x00, 0xFF, check);
    forEveryString(4, 0xF0, 0xF4, check);
    EXPECT_EQ(tally.mismatches, 0u);
    // Exactly the code points of each encoded length decode from that many
    // bytes: with the round trip above, decoding accepts the encodings and
    // nothing else.
    EXPECT_EQ(tally.oneCharacter[1], 0x80u);
    EXPECT_EQ(tally.oneCharacter[2], 0x800u - 0x80u);
    EXPECT_EQ(tally.oneCharacter[3], 0x10000u - 0x800u - 0x800u);  // surrogates excluded
    EXPECT_EQ(tally.oneCharacter[4], 0x110000u - 0x10000u);
}

TEST(Utf8, MalformedPartsEndWhereNoSequenceCanContinue) {
    struct Case {
        std::string_view bytes;
        std::size_t length;
    };
    const Case cases[] = {
        {"\x80", 1},                // a continuation byte alone
        {"\xC0\x80", 1},            // C0 only starts overlong forms
        {"\xE0\x80\x80", 1},        // overlong: E0 needs A0..BF next
        {"\xE2\x82", 2},            // cut short at the end
        {"\xE2\x82" "A", 2},        // cut short by ASCII
        {"\xED\xA0\x80", 1},        // a surrogate
        {"\xF0\x9F\x98", 3},        // three of four bytes
        {"\xF4\x90\x80\x80", 1},    // past U+10FFFF
        {"\xF5\x80\x80\x80", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::string(c.bytes)));
        const Utf8Char decoded = decodeUtf8At(c.bytes, 0);
        EXPECT_FALSE(decoded.wellFormed);
        EXPECT_EQ(decoded.length, c.length);
    }
    EXPECT_EQ(decodeUtf8At("a\xF0\x9F\x98\x80", 1).codePoint, U'\U0001F600');
}

}  // namespace
}  // namespace tallyrise

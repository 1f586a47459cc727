/*
 * Checks how raw file bytes become UTF-8 text and which byte strings count as well-formed UTF-8.
 * Two tables of inputs are looped over, with a trace naming the failing case, and a separate test
 * pins the result to the caller's own buffer. Expected text is written as UTF-8 bytes whatever the
 * input's encoding.
 */
#include <gtest/gtest.h>

#include "intake/text_decoding.hpp"
#include "base/utf8.hpp"

namespace tallyrise {
namespace {

using namespace std::string_literals;

TEST(DecodeText, ChoosesTheEncodingFromTheMarkAndTheBytes) {
    // The s suffix keeps embedded NULs, at which a plain literal would end. In the pair case, 3D
    // D8 00 DE reads as D83D DE00, which is 0x10000 + (0x3D << 10) + 0x200 = U+1F600.
    const struct {
        const char* name;
        std::string bytes;
        std::string expected;
    } cases[] = {
        {"plain UTF-8", "caf\xC3\xA9", "caf\xC3\xA9"},
        {"UTF-8 mark skipped", "\xEF\xBB\xBFid,x", "id,x"},
        {"UTF-8 mark alone", "\xEF\xBB\xBF", ""},
        {"UTF-16LE", "\xFF\xFEi\0d\0,\0\xE9\0\xAC\x20"s, "id,\xC3\xA9\xE2\x82\xAC"},
        {"UTF-16LE pair", "\xFF\xFE\x3D\xD8\x00\xDE"s, "\xF0\x9F\x98\x80"},
        {"UTF-16LE lone high surrogate", "\xFF\xFE\x3D\xD8" "a\0"s, "\xEF\xBF\xBD" "a"},
        {"UTF-16LE lone low surrogate", "\xFF\xFE\x00\xDE"s, "\xEF\xBF\xBD"},
        {"UTF-16LE high surrogate at the end", "\xFF\xFEz\0\x3D\xD8"s, "z\xEF\xBF\xBD"},
        {"UTF-16LE odd byte ignored", "\xFF\xFEo\0k\0!"s, "ok"},
        {"UTF-16LE NUL kept", "\xFF\xFE\0\0"s, "\0"s},
        {"Windows-1252 umlaut", "M\xFCller", "M\xC3\xBCller"},
        {"Latin-1 after a UTF-8 mark", "\xEF\xBB\xBF\xFC", "\xC3\xBC"},
        {"Latin-1 no-break space and NEL", "\xA0x\x85", "\xC2\xA0x\xC2\x85"},
        {"one bad sequence turns the whole file to Latin-1", "\xC3\xA9 \xE9", "\xC3\x83\xC2\xA9 \xC3\xA9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(decodeText(c.bytes).text(), c.expected);
    }
}

TEST(DecodeText, ViewsUtf8WithoutCopying) {
    // The literal is split after the mark because "c" is a hex digit and would join the \xBF
    // escape.
    const std::string bytes = "\xEF\xBB\xBF" "customer,amount\nacme,100\n";
    const DecodedText decoded = decodeText(bytes);
    // Compares addresses, not characters: the view must start just past the three-byte mark, so
    // the input has to outlive the result.
    EXPECT_EQ(decoded.text().data(), bytes.data() + 3);
}

TEST(IsWellFormedUtf8, AcceptsOnlyRfc3629Sequences) {
    // Accepted sequences sit on the edges of the legal ranges, such as U+D7FF and U+E000 on either
    // side of the surrogates.
    const struct {
        std::string bytes;
        bool wellFormed;
    } cases[] = {
        {"", true},
        {"plain ascii text that is longer than eight bytes", true},
        {"\xC2\x80\xDF\xBF", true},
        {"\xE0\xA0\x80\xED\x9F\xBF\xEE\x80\x80\xEF\xBF\xBF", true},
        {"\xF0\x90\x80\x80\xF4\x8F\xBF\xBF", true},
        {"\x80", false},                  // continuation byte without a lead
        {"\xC0\x80", false},              // overlong NUL
        {"\xC1\xBF", false},              // overlong
        {"\xE0\x9F\xBF", false},          // overlong three-byte form
        {"\xED\xA0\x80", false},          // surrogate U+D800
        {"\xF0\x8F\xBF\xBF", false},      // overlong four-byte form
        {"\xF4\x90\x80\x80", false},      // beyond U+10FFFF
        {"\xF5\x80\x80\x80", false},
        {"\xFF", false},
        {"abcdefgh\xC3", false},          // cut off at the end after a fast word
        {"\xE2\x82", false},
        {"\xE2\x28\xA1", false},          // bad continuation
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.bytes));
        EXPECT_EQ(isWellFormedUtf8(c.bytes), c.wellFormed);
    }
}

}  // namespace
}  // namespace tallyrise

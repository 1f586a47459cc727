/*
 * Pins down how text is trimmed, lower-cased, reduced to ASCII letters and digits, and encoded as
 * UTF-8. Most tests walk a table of inputs and expected results and name the input in each
 * failure. The entries favour cases where working byte by byte would go wrong: characters sharing
 * a lead byte, mappings that change the length, and malformed sequences.
 */
#include <gtest/gtest.h>

#include "base/text_rules.hpp"
#include "base/utf8.hpp"

namespace tallyrise {
namespace {

TEST(TrimText, RemovesEveryTrimmedCodePointAtBothEndsAndKeepsTheInside) {
    const char* const trimmed[] = {
        "\t", "\n", "\v", "\f", "\r", " ", "\u0085", "\u00A0", "\u1680", "\u2000", "\u2005",
        "\u200A", "\u2028", "\u2029", "\u202F", "\u205F", "\u3000", "\uFEFF",
    };
    for (const char* space : trimmed) {
        // PrintToString is meant to make these invisible characters readable in a failure message.
        SCOPED_TRACE(testing::PrintToString(std::string(space)));
        // Puts the character in front, in the middle and at the end. For the three-byte U+3000
        // that makes 11 bytes, of which 5 remain: "a", the inner space and "b".
        const std::string padded = std::string(space) + "a" + space + "b" + space;
        EXPECT_EQ(trimText(padded), std::string("a") + space + "b");
        // Text made only of trimmed characters is blank, even when it is not empty.
        EXPECT_TRUE(isBlankText(std::string(space) + space));
    }
}

TEST(TrimText, KeepsCharactersOutsideTheRule) {
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {"", ""},
        {"42", "42"},
        {" 42 ", "42"},
        {"\u200B42\u200B", "\u200B42\u200B"},  // ZERO WIDTH SPACE is not trimmed
        {"\u180E42", "\u180E42"},              // nor MONGOLIAN VOWEL SEPARATOR
        {"\u00A342\u00A3", "\u00A342\u00A3"},  // "£" shares the lead byte of U+00A0
        {"\u20AC 5 \u20AC", "\u20AC 5 \u20AC"},  // "€" shares the lead byte of U+2000
        {"x\xC2", "x\xC2"},                    // a cut-off sequence is left alone
        {"\xA0x\xA0", "\xA0x\xA0"},            // and so are stray continuation bytes
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(trimText(c.text), c.expected);
    }
    // Blankness follows the same rule as trimming: a zero width space is kept, so the text is not
    // blank although nothing shows.
    EXPECT_FALSE(isBlankText("\u200B"));
}

// Lower-casing can change the length in bytes: U+0130 takes two and becomes three, the Kelvin sign
// takes three and becomes one. Positions found in one text do not carry over to the other.
TEST(LowerCaseText, FollowsTheUnicodeMappings) {
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {"Customer ID", "customer id"},
        {"\u00C4RGER \u00C9T\u00C9", "\u00E4rger \u00E9t\u00E9"},
        {"\u039C\u0391\u03A3", "\u03BC\u03B1\u03C3"},      // no final-sigma rule
        {"\u0130stanbul", "i\u0307stanbul"},               // one letter becomes two
        {"\u212A", "k"},                                  // KELVIN SIGN
        {"\u2126", "\u03C9"},                             // OHM SIGN
        {"\u0414\u0410\u0422\u0410", "\u0434\u0430\u0442\u0430"},
        {"\U00010400", "\U00010428"},                     // DESERET, beyond 16 bits
        {"\u01C5", "\u01C6"},                             // title case Dž
        {"\u00DF\u1E9E", "\u00DF\u00DF"},                 // capital sharp s
        {"A\xFF" "B", "a\xFF" "b"},                       // malformed bytes pass through
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(lowerCaseText(c.text), c.expected);
    }
}

// Lower-casing comes before the filter. That is why the Kelvin sign survives as "k", and why
// U+0130 leaves "i" once its combining dot is dropped. Accented letters are removed, not turned
// into plain ones as foldValueText does, and a header wholly in Chinese gives empty text.
TEST(LowerAsciiLettersAndDigits, KeepsOnlyLowerCasedLettersAndDigits) {
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {"Customer ID", "customerid"},
        {"Paid at", "paidat"},
        {"Montant (\u20AC)", "montant"},
        {"  Created (UTC) ", "createdutc"},
        {"plan_interval-2", "planinterval2"},
        {"\u212Aelvin", "kelvin"},
        {"\u0130D", "id"},
        {"\u5BA2\u6237", ""},
        {"\u00C9t\u00E9", "t"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(lowerAsciiLettersAndDigits(c.text), c.expected);
    }
}

TEST(AppendUtf8, EncodesEveryLengthAndReplacesNonCharacters) {
    std::string out;
    // The first four values need one, two, three and four bytes. The surrogate 0xD800 and
    // 0x110000, just past the last code point, each become U+FFFD.
    for (char32_t c : {0x24u, 0xA3u, 0x20ACu, 0x10348u, 0xD800u, 0x110000u}) appendUtf8(out, c);
    EXPECT_EQ(out, "$\u00A3\u20AC\U00010348\uFFFD\uFFFD");
}

}  // namespace
}  // namespace tallyrise

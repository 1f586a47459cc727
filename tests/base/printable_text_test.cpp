// Text from a file made safe for a terminal and for messages: which
// characters are replaced in a line and in a table cell, and how a quoted
// name is cut.
#include <gtest/gtest.h>

#include <string>

#include "base/printable_text.hpp"

using namespace tallyrise;

namespace {

constexpr const char* kFffd = "\xEF\xBF\xBD";

struct Row {
    std::string input;
    std::string asLine;
    std::string asCell;
};

TEST(PrintableText, ControlsAndBrokenBytesAreReplaced) {
    const std::string f = kFffd;
    const Row rows[] = {
        // Ordinary text, accents, CJK and emoji pass unchanged.
        {"Acme GmbH", "Acme GmbH", "Acme GmbH"},
        {"Zoë, 日本, 😀", "Zoë, 日本, 😀", "Zoë, 日本, 😀"},
        {"", "", ""},
        // A terminal title and colour sequence: ESC and BEL.
        {"\x1B]0;owned\x07\x1B[31mred", f + "]0;owned" + f + f + "[31mred", f + "]0;owned" + f + f + "[31mred"},
        // Breaks: a new line in a line; a space in a cell, as multi-line cells show.
        {"Data\nColumns: 9", "Data" + f + "Columns: 9", "Data Columns: 9"},
        {"a\tb\r\nc\v\fd", "a" + f + "b" + f + f + "c" + f + f + "d", "a b  c  d"},
        // NUL and DEL.
        {std::string("a\0b\x7F", 4), "a" + f + "b" + f, "a" + f + "b" + f},
        // C1 controls, encoded: U+0085 (next line), U+009B (CSI); U+00A0 is not one.
        {"a\xC2\x85" "b\xC2\x9B" "31m\xC2\xA0", "a" + f + "b" + f + "31m\xC2\xA0", "a" + f + "b" + f + "31m\xC2\xA0"},
        // Bytes that are not UTF-8: a lone C1 byte (CSI to an 8-bit terminal),
        // a cut sequence, an overlong slash, a surrogate, beyond U+10FFFF.
        {"a\x9B" "b", "a" + f + "b", "a" + f + "b"},
        {"\xE6\x97", f + f, f + f},
        {"\xC0\xAF", f + f, f + f},
        {"\xED\xA0\x80", f + f + f, f + f + f},
        {"\xF4\x90\x80\x80", f + f + f + f, f + f + f + f},
        // Bidirectional overrides and isolates (U+202E, U+2066, U+2069) and
        // marks (U+200F); Arabic and Hebrew letters themselves pass.
        {"inv\xE2\x80\xAEgnp.exe", "inv" + f + "gnp.exe", "inv" + f + "gnp.exe"},
        {"\xE2\x81\xA6" "a\xE2\x81\xA9\xE2\x80\x8F", f + "a" + f + f, f + "a" + f + f},
        {"\xD8\xB4\xD8\xB1\xD9\x83\xD8\xA9 \xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D", "\xD8\xB4\xD8\xB1\xD9\x83\xD8\xA9 \xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D",
         "\xD8\xB4\xD8\xB1\xD9\x83\xD8\xA9 \xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(printableText(row.input), row.asLine) << row.input;
        EXPECT_EQ(printableText(row.input, TextPlace::cell), row.asCell) << row.input;
    }
}

TEST(PrintableText, QuotedNamesAreOneLineAndCutAfter200CodePoints) {
    EXPECT_EQ(quotedName("xl/worksheets/sheet1.xml"), "xl/worksheets/sheet1.xml");
    EXPECT_EQ(quotedName("sheet\n\nThe file is empty."), std::string("sheet") + kFffd + kFffd + "The file is empty.");
    const std::string exact(kMaxQuotedNameLength, 'a');
    EXPECT_EQ(quotedName(exact), exact);
    EXPECT_EQ(quotedName(exact + "b"), exact + "\xE2\x80\xA6");
    // Counted in code points, never cutting one in half.
    std::string wide;
    for (std::size_t i = 0; i < kMaxQuotedNameLength + 5; ++i) wide += "日";
    EXPECT_EQ(quotedName(wide), wide.substr(0, 3 * kMaxQuotedNameLength) + "\xE2\x80\xA6");
}

}  // namespace

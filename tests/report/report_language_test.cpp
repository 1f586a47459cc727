// The report language's seam: English passes through, a catalog's entry
// replaces its text with the values filled in once, markup stays out (and
// right to left each value is isolated), and
// the document's start tag carries lang and dir only when a language is set.
#include <gtest/gtest.h>

#include <map>

#include "report/report_html.hpp"
#include "report/report_language.hpp"

using namespace tallyrise;

namespace {

const std::map<std::string, std::string, std::less<>> kGerman = {
    {"Source: {source}", "Quelle: {source}"},
    {"Rows & more", "Zeilen & <mehr>"},
    {"{a} before {b}", "{b} nach {a}"},
    {"Empty", ""},
};

ReportLanguage german(bool rightToLeft = false) {
    return ReportLanguage("de", rightToLeft, [](std::string_view english) -> const std::string* {
        const auto found = kGerman.find(english);
        return found == kGerman.end() ? nullptr : &found->second;
    });
}

TEST(ReportLanguage, EnglishIsTheTextItself) {
    const ReportLanguage english;
    EXPECT_EQ(english.text("Source: {source}"), "Source: {source}");
    EXPECT_EQ(english.fill("Source: {source}", {{"source", "a.csv"}}), "Source: a.csv");
    EXPECT_EQ(english.html("month's {x}", {{"x", "it's"}}), "month&#39;s it&#39;s");
    EXPECT_EQ(english.prose("month's {x}", {{"x", "it's"}}), "month's it&#39;s");
}

TEST(ReportLanguage, LooksUpFillsAndFallsBack) {
    const ReportLanguage lang = german();
    EXPECT_EQ(lang.fill("Source: {source}", {{"source", "a.csv"}}), "Quelle: a.csv");
    // The translation may reorder the placeholders.
    EXPECT_EQ(lang.fill("{a} before {b}", {{"a", "1"}, {"b", "2"}}), "2 nach 1");
    // No entry, or an empty one, keeps the English.
    EXPECT_EQ(lang.text("Missing"), "Missing");
    EXPECT_EQ(lang.text("Empty"), "Empty");
    // A value is never read for placeholders again; an unknown one stays.
    EXPECT_EQ(lang.fill("Source: {source}", {{"source", "{source}{b}"}}), "Quelle: {source}{b}");
    EXPECT_EQ(lang.fill("{a} before {b}", {{"a", "1"}}), "{b} nach 1");
}

TEST(ReportLanguage, HtmlEscapesTheWordsAndTheValues) {
    const ReportLanguage lang = german();
    EXPECT_EQ(lang.html("Rows & more"), "Zeilen &amp; &lt;mehr&gt;");
    EXPECT_EQ(lang.html("Source: {source}", {{"source", "<b>\"x\"/</b>"}}),
              "Quelle: &lt;b&gt;&quot;x&quot;&#47;&lt;&#47;b&gt;");
    // HTML made already goes in as it is.
    EXPECT_EQ(lang.html("Source: {source}", {{"source", "<b>x</b>", true}}), "Quelle: <b>x</b>");
    // Right to left, each value is isolated so that a month key keeps its order.
    EXPECT_EQ(german(true).html("{a} before {b}", {{"a", "2026-06"}, {"b", "<2>"}}),
              "<bdi>&lt;2&gt;</bdi> nach <bdi>2026-06</bdi>");
}

// Arabic writes its minus with a left-to-right mark that the report's
// escaping would turn into U+FFFD: the report writes the minus sign alone.
TEST(ReportLanguage, RightToLeftFiguresCarryNoBidiMark) {
    const ReportLanguage arabic("ar", true, {});
    EXPECT_EQ(arabic.figure(Cell::percent(-0.079)), "\xE2\x88\x92" "7.9%");
    EXPECT_EQ(htmlEscape(arabic.money(-1234.5)), "-1,234.50");
}

TEST(ReportLanguage, TheDocumentIsMarkedWithItsLanguageAndDirection) {
    EXPECT_EQ(htmlStartTag(ReportLanguage()), "<html>");
    EXPECT_EQ(htmlStartTag(german()), "<html lang=\"de\" dir=\"ltr\">");
    EXPECT_EQ(htmlStartTag(german(true)), "<html lang=\"de\" dir=\"rtl\">");
    const std::string html = buildReportHtml({}, "Tallyrise", {2026, 3, 5}, {}, german(true), "Board & <co>");
    EXPECT_EQ(html.rfind("<!DOCTYPE html><html lang=\"de\" dir=\"rtl\"><head><meta charset=\"utf-8\"><title>Board "
                         "&amp; &lt;co&gt;</title>",
                         0),
              0u);
    EXPECT_NE(html.find("<h1>Board &amp; &lt;co&gt;</h1>"), std::string::npos);
    // Right to left, the charts and figures keep their left-to-right order.
    EXPECT_NE(html.find(std::string(rightToLeftStyle(german(true)))), std::string::npos);
    EXPECT_EQ(rightToLeftStyle(german()), "");
    EXPECT_NE(html.find("Made with <bdi>Tallyrise</bdi> by Korvanta"), std::string::npos);
}

}  // namespace

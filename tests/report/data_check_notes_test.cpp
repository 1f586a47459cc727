// The data check's notes in a report language: each part made first (a
// count of rows, a list of values) goes into its sentence once, so a value
// is escaped and isolated once, the count picks its own noun, the list's
// separator is the language's, and amounts follow its number style.
#include <gtest/gtest.h>

#include <map>

#include "report/data_check_text.hpp"

using namespace tallyrise;

namespace {

const std::map<std::string, std::string, std::less<>> kGerman = {
    {"{n} row", "{n} Zeile"},
    {"{n} rows", "{n} Zeilen"},
    {"{value} ({rows})", "{value} ({rows})"},
    {"{first}, {next}", "{first}; {next}"},
    {"Data ends on {date}.", "Ende {date}."},
    {"Amounts in more than one currency were added as they stand: {list}.", "Mehrere Währungen: {list}."},
    {"Test payments left out, which moved no money: {rows}, {amount}.", "Testzahlungen: {rows}, {amount}."},
};

ReportLanguage german(bool rightToLeft) {
    return ReportLanguage("de", rightToLeft, [](std::string_view english) -> const std::string* {
        const auto found = kGerman.find(english);
        return found == kGerman.end() ? nullptr : &found->second;
    });
}

DataCheck twoCurrenciesAndATestPayment() {
    DataCheck check;
    check.rowsRead = 4;
    check.lastDate = "2026-03-16";
    check.currencies = {{"<EUR>", 2}, {"USD", 1}};
    check.rowMeaning.testMode = {1, 12345.5};
    return check;
}

TEST(DataCheckNotes, PartsGoIntoTheirSentenceOnce) {
    const DataCheck check = twoCurrenciesAndATestPayment();
    struct Case {
        const char* name;
        ReportLanguage lang;
        bool html;
        std::vector<std::string> notes;
    };
    const Case cases[] = {
        {"English text", ReportLanguage(), false,
         {"Data ends on 2026-03-16.",
          "Amounts in more than one currency were added as they stand: <EUR> (2 rows), USD (1 row).",
          "Test payments left out, which moved no money: 1 row, 12,345.50."}},
        {"English HTML", ReportLanguage(), true,
         {"Data ends on 2026-03-16.",
          "Amounts in more than one currency were added as they stand: &lt;EUR&gt; (2 rows), USD (1 row).",
          "Test payments left out, which moved no money: 1 row, 12,345.50."}},
        {"German text", german(false), false,
         {"Ende 2026-03-16.", "Mehrere Währungen: <EUR> (2 Zeilen); USD (1 Zeile).",
          "Testzahlungen: 1 Zeile, 12.345,50."}},
        // Right to left, each value is isolated once, inside the list as well.
        {"right-to-left HTML", german(true), true,
         {"Ende <bdi>2026-03-16</bdi>.",
          "Mehrere Währungen: <bdi>&lt;EUR&gt;</bdi> (<bdi>2</bdi> Zeilen); <bdi>USD</bdi> (<bdi>1</bdi> Zeile).",
          "Testzahlungen: <bdi>1</bdi> Zeile, <bdi>12.345,50</bdi>."}},
    };
    for (const Case& c : cases) EXPECT_EQ(dataCheckNotes(check, c.lang, c.html), c.notes) << c.name;
}

}  // namespace

#pragma once
// The language the printable report is written in: its code and reading
// direction for the document's lang and dir, the lookup of each English text
// in the language's catalog (English texts are the keys, as on screen), and
// the one place the report's numbers are turned into text, in the language's
// number style. The value made by default is the unmarked English document
// the tool has always written.

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "analysis/number_style.hpp"
#include "analysis/report.hpp"

namespace tallyrise {

// A {name} of a text and the plain text that replaces it; `markup` marks a
// value that is HTML already (made by html()), which html() keeps as it is.
struct TextArg {
    std::string_view name;
    std::string_view value;
    bool markup = false;
};

// The translation of an English text, or nullptr where the catalog has none.
using TextLookup = std::function<const std::string*(std::string_view english)>;

class ReportLanguage {
public:
    // English without lang or dir: today's document, byte for byte.
    ReportLanguage() = default;
    // Numbers in numberStyleFor(code).
    ReportLanguage(std::string code, bool rightToLeft, TextLookup lookup);

    // "de"; empty for the unmarked English document.
    const std::string& code() const { return code_; }
    bool rightToLeft() const { return rightToLeft_; }

    // The text in this language; the English text where there is no entry.
    std::string_view text(std::string_view english) const;
    // The same with each {name} of `args` replaced by its value, as plain text.
    std::string fill(std::string_view english, std::span<const TextArg> args) const;
    std::string fill(std::string_view english, std::initializer_list<TextArg> args = {}) const {
        return fill(english, std::span(args.begin(), args.size()));
    }
    // The same as HTML, words and values escaped as htmlEscape does. Right
    // to left, each value is isolated (<bdi>): beside Arabic letters a month
    // key would otherwise read backwards ("06-2026").
    std::string html(std::string_view english, std::span<const TextArg> args) const;
    std::string html(std::string_view english, std::initializer_list<TextArg> args = {}) const {
        return html(english, std::span(args.begin(), args.size()));
    }
    // The same with only & < > of the words as references, for the notes
    // the report has always written with their apostrophes as they are.
    std::string prose(std::string_view english, std::initializer_list<TextArg> args = {}) const;
    // A value as html() writes it in a text.
    std::string htmlValue(std::string_view value) const;
    // What stands between the items of a list, as plain text: ", ", or
    // "، " in Arabic and Urdu. The catalog words it as "{first}, {next}", so
    // that the translator sees where it goes.
    std::string listSeparator() const { return fill("{first}, {next}", {{"first", ""}, {"next", ""}}); }

    // The report's figures as text, all through here so that the language's
    // number style applies everywhere at once.
    std::string figure(const Cell& cell) const;  // for reading: true minus sign
    std::string cell(const Cell& cell) const;    // as the outputs write it
    std::string money(double amount) const;      // "1,234.50"
    std::string count(std::size_t n) const;      // "1234": row numbers, counts in headings
    std::string groupedCount(std::size_t n) const;  // "1,234"
    const NumberStyle& numberStyle() const { return numbers_; }

private:
    std::string markup(std::string_view english, std::span<const TextArg> args, bool keepQuotes) const;

    std::string code_;
    bool rightToLeft_ = false;
    TextLookup lookup_;
    NumberStyle numbers_;
};

// The style rules a right-to-left document adds; empty for others.
std::string_view rightToLeftStyle(const ReportLanguage& language);

// The <html> start tag: lang and dir when the language is marked.
std::string htmlStartTag(const ReportLanguage& language);

}  // namespace tallyrise

#include "report/report_language.hpp"

#include <type_traits>

#include "analysis/number_format.hpp"
#include "report/report_html.hpp"

namespace tallyrise {
namespace {

// The catalogs are the project's own: only what would open markup is
// replaced, so that apostrophes and slashes stay as the English always wrote them.
void appendFixed(std::string& out, std::string_view text) {
    for (const char c : text) switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        default: out += c;
        }
}

// One pass from the left, so that a value holding "{name}" is never read again.
template <class Fixed, class Value>
void fillInto(std::string_view text, std::span<const TextArg> args, Fixed fixed, Value value) {
    static_assert(std::is_invocable_v<Value, const TextArg&>);
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t open = text.find('{', at);
        const std::size_t close = open == std::string_view::npos ? open : text.find('}', open);
        if (close == std::string_view::npos) {
            fixed(text.substr(at));
            return;
        }
        fixed(text.substr(at, open - at));
        const std::string_view name = text.substr(open + 1, close - open - 1);
        const TextArg* found = nullptr;
        for (const TextArg& arg : args)
            if (arg.name == name) found = &arg;
        if (found)
            value(*found);
        else
            fixed(text.substr(open, close - open + 1));
        at = close + 1;
    }
}

}  // namespace

ReportLanguage::ReportLanguage(std::string code, bool rightToLeft, TextLookup lookup)
    : code_(std::move(code)), rightToLeft_(rightToLeft), lookup_(std::move(lookup)), numbers_(numberStyleFor(code_)) {
    // The report's escaping writes bidirectional marks as U+FFFD, so a
    // right-to-left style's mark before its minus is left out: the style
    // sheet lays figures out left to right instead (rightToLeftStyle).
    if (numbers_.minus.size() > 1 && numbers_.minus.back() == '-') numbers_.minus = "-";
}

std::string_view ReportLanguage::text(std::string_view english) const {
    if (!lookup_ || english.empty()) return english;
    const std::string* translated = lookup_(english);
    return translated && !translated->empty() ? std::string_view(*translated) : english;
}

std::string ReportLanguage::fill(std::string_view english, std::span<const TextArg> args) const {
    std::string out;
    fillInto(
        text(english), args, [&](std::string_view part) { out += part; },
        [&](const TextArg& arg) { out += arg.value; });
    return out;
}

std::string ReportLanguage::html(std::string_view english, std::span<const TextArg> args) const {
    return markup(english, args, false);
}

std::string ReportLanguage::htmlValue(std::string_view value) const {
    return rightToLeft_ ? "<bdi>" + htmlEscape(value) + "</bdi>" : htmlEscape(value);
}

std::string ReportLanguage::prose(std::string_view english, std::initializer_list<TextArg> args) const {
    return markup(english, std::span(args.begin(), args.size()), true);
}

std::string ReportLanguage::markup(std::string_view english, std::span<const TextArg> args, bool keepQuotes) const {
    std::string out;
    fillInto(
        text(english), args,
        [&](std::string_view part) {
            if (keepQuotes)
                appendFixed(out, part);
            else
                out += htmlEscape(part);
        },
        [&](const TextArg& arg) {
            if (arg.markup) {
                out += arg.value;
                return;
            }
            out += htmlValue(arg.value);
        });
    return out;
}

// A figure's leading "-" as the minus sign U+2212, as figureForDisplay
// writes it, whatever the style's minus.
std::string ReportLanguage::figure(const Cell& cell) const {
    std::string text = cellText(cell, numbers_);
    if (isFigure(cell) && text.size() > 1 && text.front() == '-') text.replace(0, 1, "\xE2\x88\x92");
    return text;
}
std::string ReportLanguage::cell(const Cell& cell) const { return cellText(cell, numbers_); }
std::string ReportLanguage::money(double amount) const { return formatMoney(amount, numbers_); }
std::string ReportLanguage::count(std::size_t n) const { return std::to_string(n); }
std::string ReportLanguage::groupedCount(std::size_t n) const { return formatCount(n, numbers_); }

std::string_view rightToLeftStyle(const ReportLanguage& language) {
    // Charts, table figures and card figures read left to right, with a
    // minus on their left; text cells start on the right.
    return language.rightToLeft() ? ".ch svg,.n,.c b{direction:ltr}.c b{text-align:right}th,td{text-align:start}"
                                  : "";
}

std::string htmlStartTag(const ReportLanguage& language) {
    if (language.code().empty()) return "<html>";
    // The code is one of the supported two-letter codes: safe unescaped.
    return "<html lang=\"" + language.code() + "\" dir=\"" + (language.rightToLeft() ? "rtl" : "ltr") + "\">";
}

}  // namespace tallyrise

#include "analysis/amount_parsing.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <system_error>

#include "analysis/text_scan.hpp"
#include "intake/text_rules.hpp"

namespace tallyrise {
namespace {

// Characters that survive the clean-up: digits, ".", ",", "+" and "-".
bool isAmountChar(char c) { return scan::isDigit(c) || c == '.' || c == ',' || c == '+' || c == '-'; }

// The whole text is "(" ... ")" with no line terminator in between.
bool isParenthesized(std::string_view text) {
    return text.size() >= 2 && text.front() == '(' && text.back() == ')' &&
           !scan::hasLineTerminator(text.substr(1, text.size() - 2));
}

// Decides what the commas are, in place.
void resolveCommas(std::string& text) {
    const auto commas = std::count(text.begin(), text.end(), ',');
    const bool hasPoint = text.find('.') != std::string::npos;
    if (commas == 1 && !hasPoint) {
        const std::size_t at = text.find(',');
        // "12,50": two characters after the only comma make it the decimal point.
        if (text.size() - at - 1 == 2) {
            text[at] = '.';
            return;
        }
    }
    std::erase(text, ',');
}

// Converts an unsigned decimal of the form digits[.digits] or .digits, which
// can be of any length, to the nearest double.
double decimalValue(std::string_view number) {
    // Up to 15 digits make an integer a double holds exactly, and so does a
    // power of ten up to 10^22: their quotient is then the nearest double to
    // the decimal, as the general conversion below gives, only sooner.
    constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7,
                                       1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    if (number.size() <= 16) {
        std::uint64_t digits = 0;
        std::size_t count = 0;
        std::size_t fraction = 0;
        bool afterPoint = false;
        for (const char c : number) {
            if (c == '.') {
                afterPoint = true;
                continue;
            }
            digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
            ++count;
            fraction += afterPoint ? 1 : 0;
        }
        if (count <= 15) return static_cast<double>(digits) / kPowersOfTen[fraction];
    }
    double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value,
                                              std::chars_format::fixed);
    (void)end;
    if (error == std::errc::result_out_of_range) {
        // Too large overflows to infinity; too small rounds to zero.
        const bool hasIntegerValue =
            std::any_of(number.begin(), number.begin() + std::ptrdiff_t(std::min(
                                                             number.find('.'), number.size())),
                        [](char c) { return c != '0'; });
        return hasIntegerValue ? HUGE_VAL : 0.0;
    }
    return value;
}

// Most amounts are digits with at most one point between currency signs,
// letters and spaces, which the clean-up drops: without a sign, a comma or
// an opening parenthesis, and with at most 15 digits, the general steps come
// to the digits over a power of ten, read here in one pass. Nothing when
// the text needs the general steps.
std::optional<std::optional<double>> plainAmount(std::string_view text) {
    constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7,
                                       1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    if (!text.empty() && text.front() == '(') return std::nullopt;
    std::uint64_t digits = 0;
    std::size_t digitCount = 0, fractionDigits = 0;
    std::size_t points = 0;  // of the number; a second one ends it
    for (const char c : text) {
        if (c == ',' || c == '+' || c == '-') return std::nullopt;
        if (points == 2) continue;
        if (c == '.') {
            ++points;
        } else if (scan::isDigit(c)) {
            if (++digitCount > 15) return std::nullopt;
            digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
            fractionDigits += points;
        }
    }
    if (digitCount == 0) return std::optional<double>();
    // A point before any digit needs digits after it ("." alone is no number).
    return std::optional<double>(static_cast<double>(digits) / kPowersOfTen[fractionDigits]);
}

}  // namespace

std::optional<double> parseAmount(std::string_view text) {
    if (text.empty()) return std::nullopt;
    text = trimText(text);
    if (const auto plain = plainAmount(text)) return *plain;
    return detail::parseAmountInGeneral(text);
}

namespace detail {

std::optional<double> parseAmountInGeneral(std::string_view text) {
    if (text.empty()) return std::nullopt;
    text = trimText(text);
    const bool parenthesized = isParenthesized(text);

    std::string cleaned;
    for (char c : text)
        if (isAmountChar(c)) cleaned.push_back(c);
    resolveCommas(cleaned);

    // ^[+-]?(\d+\.?\d*|\.\d+)
    std::size_t at = 0;
    bool minus = false;
    if (at < cleaned.size() && (cleaned[at] == '+' || cleaned[at] == '-')) minus = cleaned[at++] == '-';
    const std::size_t numberStart = at;
    const std::size_t integerDigits = scan::digitRun(cleaned, at);
    at += integerDigits;
    if (integerDigits > 0) {
        if (at < cleaned.size() && cleaned[at] == '.') {
            ++at;
            at += scan::digitRun(cleaned, at);
        }
    } else {
        if (at >= cleaned.size() || cleaned[at] != '.') return std::nullopt;
        const std::size_t fractionDigits = scan::digitRun(cleaned, at + 1);
        if (fractionDigits == 0) return std::nullopt;
        at += 1 + fractionDigits;
    }

    double value = decimalValue(std::string_view(cleaned).substr(numberStart, at - numberStart));
    if (!std::isfinite(value)) return std::nullopt;
    if (minus) value = -value;
    return parenthesized ? -std::fabs(value) : value;
}

}  // namespace detail

}  // namespace tallyrise

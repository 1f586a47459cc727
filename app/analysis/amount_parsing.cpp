#include "analysis/amount_parsing.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <system_error>

#include "analysis/text_scan.hpp"
#include "base/text_rules.hpp"

namespace tallyrise {
namespace {

constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7,
                                   1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// The whole text is "(" ... ")" with no line terminator in between.
bool isParenthesized(std::string_view text) {
    return text.size() >= 2 && text.front() == '(' && text.back() == ')' &&
           !scan::hasLineTerminator(text.substr(1, text.size() - 2));
}

bool holdsBytesAt(std::string_view text, std::size_t at, std::string_view bytes) {
    return text.substr(std::min(at, text.size()), bytes.size()) == bytes;
}

// The minus sign U+2212, which typeset and some exported amounts use for "-".
constexpr std::string_view kMinusSign = "\xE2\x88\x92";

// Byte length of a character that groups digits when it stands between two:
// space, apostrophe, no-break space, thin space, narrow no-break space and
// the typographic apostrophe. 0 when there is none at `at`.
std::size_t groupSpaceAt(std::string_view text, std::size_t at) {
    if (text[at] == ' ' || text[at] == '\'') return 1;
    if (holdsBytesAt(text, at, "\xC2\xA0")) return 2;
    for (const std::string_view space : {"\xE2\x80\x89", "\xE2\x80\xAF", "\xE2\x80\x99"})
        if (holdsBytesAt(text, at, space)) return 3;
    return 0;
}

// Byte length of an exponent at `at`: "e" or "E", an optional sign and
// digits; 0 when there is none. Its value, capped far beyond any double's
// range, goes to `exponent`.
std::size_t exponentAt(std::string_view text, std::size_t at, int& exponent) {
    if (at >= text.size() || (text[at] != 'e' && text[at] != 'E')) return 0;
    std::size_t i = at + 1;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i++] == '-';
    } else if (holdsBytesAt(text, i, kMinusSign)) {
        negative = true;
        i += kMinusSign.size();
    }
    const std::size_t digits = scan::digitRun(text, i);
    if (digits == 0) return 0;
    int value = 0;
    for (std::size_t k = 0; k < digits; ++k) value = std::min(value * 10 + (text[i + k] - '0'), 100'000);
    exponent = negative ? -value : value;
    return i + digits - at;
}

// Decides what the "." and "," are, in place, leaving at most the decimal
// point: of both, the last one is the decimal mark and the other groups
// digits. A lone comma is the decimal mark unless no digit or three digits
// follow it, which group thousands unless the column writes a decimal comma;
// several commas group. Several points each before three digits group, and
// so does a lone one in a column with a decimal comma.
void resolveSeparators(std::string& text, DecimalMark mark) {
    const std::size_t lastComma = text.rfind(','), lastPoint = text.rfind('.');
    if (lastComma != std::string::npos && lastPoint != std::string::npos) {
        std::erase(text, lastComma > lastPoint ? '.' : ',');
        std::replace(text.begin(), text.end(), ',', '.');
        return;
    }
    if (lastComma != std::string::npos) {
        const std::size_t after = scan::digitRun(text, lastComma + 1);
        if (std::count(text.begin(), text.end(), ',') == 1 && after != 0 &&
            (after != 3 || mark == DecimalMark::comma)) {
            text[lastComma] = '.';
            return;
        }
        std::erase(text, ',');
        return;
    }
    if (lastPoint == std::string::npos) return;
    const auto points = std::count(text.begin(), text.end(), '.');
    bool inThrees = true;
    for (std::size_t at = text.find('.'); at != std::string::npos; at = text.find('.', at + 1))
        inThrees = inThrees && scan::digitRun(text, at + 1) == 3;
    if (inThrees && (points > 1 || mark == DecimalMark::comma)) std::erase(text, '.');
}

// Converts an unsigned decimal of the form digits[.digits] or .digits, which
// can be of any length, to the nearest double.
double decimalValue(std::string_view number) {
    // Up to 15 digits make an integer a double holds exactly, and so does a
    // power of ten up to 10^22: their quotient is then the nearest double to
    // the decimal, as the general conversion below gives, only sooner.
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

// The decimal times ten to the `exponent`, to the nearest double.
double scaledValue(std::string_view number, int exponent) {
    if (exponent == 0) return decimalValue(number);
    const std::string text = std::string(number) + 'e' + std::to_string(exponent);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    (void)end;
    if (error != std::errc::result_out_of_range) return value;
    // Too large overflows to infinity, too small rounds to zero: the first
    // significant digit's place tells which.
    const std::size_t point = std::min(number.find('.'), number.size());
    const std::size_t first = number.find_first_not_of("0.");
    const long place = first < point ? long(point - first) : -long(first - point - 1);
    return place + exponent > 0 ? HUGE_VAL : 0.0;
}

// Most amounts are digits with at most one "." or "," between currency
// signs, letters and spaces, which the clean-up drops: with no sign,
// opening parenthesis or other punctuation, no exponent, no second run of
// digits and at most 15 digits, the general steps come to the digits over a
// power of ten, read here in one pass. Nothing when the text needs the
// general steps.
std::optional<std::optional<double>> plainAmount(std::string_view text, DecimalMark mark) {
    if (!text.empty() && text.front() == '(') return std::nullopt;
    std::uint64_t digits = 0;
    std::size_t digitCount = 0, fractionDigits = 0;
    std::size_t marks = 0;       // "." and "," seen
    std::size_t inFraction = 0;  // 1 after the decimal mark
    bool started = false, ended = false;  // the run of digits
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (scan::isDigit(c)) {
            if (ended || ++digitCount > 15) return std::nullopt;
            digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
            fractionDigits += inFraction;
            started = true;
            continue;
        }
        if (c == '.' || c == ',') {
            // One mark at most, and none the general steps drop; it is the
            // decimal mark or groups by the rules of resolveSeparators.
            const std::size_t after = scan::digitRun(text, i + 1);
            if (ended || marks++ > 0 || (!started && after == 0)) return std::nullopt;
            inFraction = c == '.' ? (after != 3 || mark == DecimalMark::point)
                                  : (after != 0 && (after != 3 || mark == DecimalMark::comma));
            continue;
        }
        if (scan::isLetter(c)) {
            if ((c == 'e' || c == 'E') && started && !ended && scan::isDigit(text[i - 1])) return std::nullopt;
        } else if (static_cast<unsigned char>(c) < 0x80) {
            if (c != ' ' && c != '$') return std::nullopt;
        } else if (holdsBytesAt(text, i, kMinusSign)) {
            return std::nullopt;
        }
        ended = started;
    }
    if (digitCount == 0) return std::optional<double>();
    return std::optional<double>(static_cast<double>(digits) / kPowersOfTen[fractionDigits]);
}

}  // namespace

void DecimalMarkVote::see(std::string_view cell) {
    // Only marks right after a digit: "Rs. 12" or ".5" tell nothing.
    std::size_t commas = 0, points = 0, after = 0;
    char last = 0;
    bool inThrees = true;
    for (std::size_t at = 1; at < cell.size(); ++at) {
        const char c = cell[at];
        if ((c != '.' && c != ',') || !scan::isDigit(cell[at - 1])) continue;
        ++(c == ',' ? commas : points);
        last = c;
        after = scan::digitRun(cell, at + 1);
        inThrees = inThrees && after == 3;
    }
    if (last == 0) return;
    const bool lastIsDecimal = (commas > 0 && points > 0) || (commas + points == 1 && after != 3 && after != 0);
    const bool lastGroups = commas + points > 1 && (commas == 0 || points == 0) && inThrees;
    if (lastIsDecimal) (last == ',' ? comma_ : point_) = true;
    if (lastGroups) (last == ',' ? point_ : comma_) = true;
}

std::optional<double> parseAmount(std::string_view text, DecimalMark mark) {
    if (text.empty()) return std::nullopt;
    text = trimText(text);
    if (const auto plain = plainAmount(text, mark)) return *plain;
    return detail::parseAmountInGeneral(text, mark);
}

namespace detail {

std::optional<double> parseAmountInGeneral(std::string_view text, DecimalMark mark) {
    text = trimText(text);
    if (text.empty()) return std::nullopt;
    const bool parenthesized = isParenthesized(text);

    // Keeps the digits and marks of the one number, the signs and the
    // exponent; drops currency signs, codes, words and spaces around it.
    std::string cleaned;
    int exponent = 0;
    bool inNumber = false, afterNumber = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Markup, such as a pasted image or bold tag, is no amount whatever digits it holds.
        if (c == '<' || c == '>') return std::nullopt;
        if (scan::isDigit(c)) {
            // Digits apart ("0x10", "1/2", "room 4, 12 guests") are not one amount.
            if (afterNumber) return std::nullopt;
            inNumber = true;
            cleaned.push_back(c);
            continue;
        }
        if (c == '.' || c == ',') {
            if (inNumber || (!afterNumber && i + 1 < text.size() && scan::isDigit(text[i + 1]))) cleaned.push_back(c);
            continue;
        }
        if (inNumber) {
            if (const std::size_t n = groupSpaceAt(text, i); n > 0 && i + n < text.size() && scan::isDigit(text[i + n])) {
                i += n - 1;
                continue;
            }
            inNumber = false;
            afterNumber = true;
            if (const std::size_t n = scan::isDigit(text[i - 1]) ? exponentAt(text, i, exponent) : 0; n > 0) {
                i += n - 1;
                continue;
            }
        }
        if (c == '+' || c == '-') {
            cleaned.push_back(c);
        } else if (holdsBytesAt(text, i, kMinusSign)) {
            cleaned.push_back('-');
            i += kMinusSign.size() - 1;
        }
    }
    resolveSeparators(cleaned, mark);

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

    double value = scaledValue(std::string_view(cleaned).substr(numberStart, at - numberStart), exponent);
    if (!std::isfinite(value)) return std::nullopt;
    if (minus) value = -value;
    return parenthesized ? -std::fabs(value) : value;
}

}  // namespace detail

}  // namespace tallyrise

/*
 * Recognises numbers in report text by their exact written form and turns them back into doubles.
 * Each parser strips a leading minus, checks the shape of the rest, lets plainDecimal convert it
 * and then restores the sign; a mismatch gives nullopt. isNumberText joins the two parsers with
 * whole counts, and numberForDisplay relies on it to change the sign of numbers alone.
 */
#include "report/report_numbers.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace tallyrise {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view withoutMinus(std::string_view text) {
    return !text.empty() && text.front() == '-' ? text.substr(1) : text;
}

bool allDigits(std::string_view text) {
    // Empty is refused so that a lone "-", a bare ".50" or a doubled comma fails in the callers.
    if (text.empty()) return false;
    for (char c : text)
        if (!isDigit(c)) return false;
    return true;
}

// A finite double from a plain decimal text (digits, optional "." and digits).
std::optional<double> plainDecimal(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value,
                                              std::chars_format::fixed);
    // The whole text must be consumed, and a value too large for a double comes back as an error,
    // so it yields nullopt and not infinity.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

}  // namespace

std::optional<double> parseMoneyText(std::string_view text) {
    const std::string_view magnitude = withoutMinus(text);
    const std::size_t point = magnitude.find('.');
    // The point and two decimals are three characters: in "1,234.50" the size is 8 and the point
    // is at 5.
    if (point == std::string_view::npos || magnitude.size() - point != 3 ||
        !allDigits(magnitude.substr(point + 1)))
        return std::nullopt;
    // The integer part: a first group of one to three digits, then groups
    // of exactly three, each after a ",".
    std::string digits;
    std::string_view rest = magnitude.substr(0, point);
    for (bool first = true;; first = false) {
        const std::size_t comma = rest.find(',');
        const std::string_view group = rest.substr(0, comma);
        // "1234.50" fails here, as its first group has four digits; so does "1,23.00", whose
        // second has two.
        if (!allDigits(group) || (first ? group.size() > 3 : group.size() != 3)) return std::nullopt;
        digits += group;
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
    digits += magnitude.substr(point);
    const std::optional<double> value = plainDecimal(digits);
    if (!value) return std::nullopt;
    // Equal sizes mean that no minus was stripped.
    return magnitude.size() == text.size() ? *value : -*value;
}

std::optional<double> parsePercentText(std::string_view text) {
    const std::string_view magnitude = withoutMinus(text);
    if (magnitude.size() < 2 || magnitude.back() != '%') return std::nullopt;
    const std::string_view number = magnitude.substr(0, magnitude.size() - 1);
    const std::size_t point = number.find('.');
    if (!allDigits(number.substr(0, point)) ||
        (point != std::string_view::npos && !allDigits(number.substr(point + 1))))
        return std::nullopt;
    const std::optional<double> value = plainDecimal(number);
    if (!value) return std::nullopt;
    const double ratio = *value / 100;
    return magnitude.size() == text.size() ? ratio : -ratio;
}

bool isNumberText(std::string_view text) {
    return allDigits(withoutMinus(text)) || parseMoneyText(text) || parsePercentText(text);
}

std::string numberForDisplay(std::string_view text) {
    if (text.size() < 2 || text.front() != '-' || !isNumberText(text)) return std::string(text);
    return "\xE2\x88\x92" + std::string(text.substr(1));
}

}  // namespace tallyrise

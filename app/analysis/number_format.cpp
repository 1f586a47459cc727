#include "analysis/number_format.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tallyrise {
namespace {

// A double's exact value is a tie at d decimals (its (d+1)-th decimal is 5
// with nothing after it) exactly when value x 2^(d+1) is an odd integer: the
// tie k + 1/2 at d decimals is (2k+1) / (2 x 10^d), and a binary fraction
// can only equal it when the odd 5^d divides 2k+1.
bool isDecimalTie(double magnitude, int decimals) {
    const double scaled = std::ldexp(magnitude, decimals + 1);
    return std::isfinite(scaled) && scaled == std::floor(scaled) && std::fmod(scaled, 2.0) == 1.0;
}

// Adds one unit in the last place to a string of digits with an optional ".".
void incrementLastDigit(std::string& digits) {
    for (std::size_t i = digits.size(); i-- > 0;) {
        if (digits[i] == '.') continue;
        if (digits[i] != '9') {
            ++digits[i];
            return;
        }
        digits[i] = '0';
    }
    digits.insert(digits.begin(), '1');
}

// The magnitude times 10^decimals rounded to the nearest integer, when that
// is sure without writing out its exact value: below 2^40 the product is
// off by less than 2^-13, so a candidate nearer than 0.499 to it is the
// nearest integer to the exact product, and no tie. Most figures pass; they
// are written by the hundred thousand.
std::optional<std::uint64_t> nearestScaled(double magnitude, int decimals) {
    constexpr double kPowers[] = {1, 10, 100, 1e3, 1e4, 1e5, 1e6};
    constexpr double kLargest = 1099511627776.0;  // 2^40
    if (decimals < 0 || decimals > 6) return std::nullopt;
    const double scaled = magnitude * kPowers[decimals];
    if (!(scaled < kLargest)) return std::nullopt;
    const double candidate = std::nearbyint(scaled);
    // Exact: the two are within a half of each other.
    if (!(std::fabs(scaled - candidate) < 0.499)) return std::nullopt;
    return static_cast<std::uint64_t>(candidate);
}

// An integer count of 10^-decimals units written with `decimals` decimals.
std::string scaledText(std::uint64_t scaled, int decimals) {
    std::array<char, 32> digits;
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), scaled);
    std::string text(digits.data(), written.ptr);
    if (decimals == 0) return text;
    const auto places = static_cast<std::size_t>(decimals);
    if (text.size() <= places) text.insert(0, places + 1 - text.size(), '0');
    text.insert(text.size() - places, 1, '.');
    return text;
}

// |value| with `decimals` decimals, rounded half away from zero.
std::string fixedMagnitude(double magnitude, int decimals) {
    if (const auto scaled = nearestScaled(magnitude, decimals)) return scaledText(*scaled, decimals);
    // 309 integer digits, the point and the decimals fit.
    std::array<char, 400> buffer;
    const bool tie = isDecimalTie(magnitude, decimals);
    // A tie is written exactly with one more decimal (ending in 5), which is
    // then dropped and rounded up; every other value is rounded correctly by
    // to_chars, whose tie rule (to even) then never applies.
    const int written = tie ? decimals + 1 : decimals;
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                      std::chars_format::fixed, written);
    std::string text(buffer.data(), result.ptr);
    if (tie) {
        text.pop_back();
        if (text.back() == '.') text.pop_back();
        incrementLastDigit(text);
    }
    return text;
}

// What a figure too large for a double (or undefined) shows.
constexpr const char* kNoFigure = "-";

// Whether a negative value still shows a digit other than 0 once rounded:
// -0.004 at two decimals is 0.00, not -0.00.
bool showsMinus(double value, const std::string& digits) {
    return value < 0 && digits.find_first_not_of("0.") != std::string::npos;
}

// The integer digits with the style's group marks between their groups.
void appendGrouped(std::string& out, std::string_view digits, const NumberStyle& style) {
    const std::size_t count = digits.size();
    if (count < std::size_t(style.groupedFrom)) {
        out.append(digits);
        return;
    }
    // Group boundaries counted from the right: after firstGroup digits, then
    // every laterGroups digits.
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t fromRight = count - i;
        const bool boundary = i > 0 && fromRight >= std::size_t(style.firstGroup) &&
                              (fromRight - style.firstGroup) % style.laterGroups == 0;
        if (boundary) out.append(style.groupMark);
        out.push_back(digits[i]);
    }
}

// "1234.50" (digits and ".") in the style, grouped or not.
std::string styledNumber(const std::string& plain, bool negative, bool grouped, const NumberStyle& style,
                         std::string_view before = {}, std::string_view after = {}) {
    const std::size_t point = plain.find('.');
    const std::string_view digits(plain);
    std::string text;
    text.reserve(plain.size() + plain.size() / 2 + 16);
    if (negative) text.append(style.minus);
    text.append(before);
    if (grouped)
        appendGrouped(text, digits.substr(0, point), style);
    else
        text.append(digits.substr(0, point));
    if (point != std::string::npos) {
        text.append(style.decimalMark);
        text.append(digits.substr(point + 1));
    }
    text.append(after);
    return text;
}

// The English style, in which the tool writes every output.
const NumberStyle& defaultStyle() {
    static const NumberStyle style;
    return style;
}

}  // namespace

std::string formatFixed(double value, int decimals, const NumberStyle& style) {
    if (!std::isfinite(value)) return kNoFigure;
    const std::string plain = fixedMagnitude(std::fabs(value), decimals);
    return styledNumber(plain, showsMinus(value, plain), false, style);
}

std::string formatFixed(double value, int decimals) { return formatFixed(value, decimals, defaultStyle()); }

std::optional<std::int64_t> moneyCents(double value) {
    // 9.2e16 cents fit; the digits are the formatter's own, so the cents
    // are the ones shown, tie rule included.
    if (!std::isfinite(value) || std::fabs(value) >= 9.2e16) return std::nullopt;
    const std::string digits = fixedMagnitude(std::fabs(value), 2);
    std::int64_t cents = 0;
    for (const char c : digits)
        if (c != '.') cents = cents * 10 + (c - '0');
    return value < 0 ? -cents : cents;
}

std::string formatMoney(double value, const NumberStyle& style) {
    if (!std::isfinite(value)) return kNoFigure;
    const std::string plain = fixedMagnitude(std::fabs(value), 2);
    return styledNumber(plain, showsMinus(value, plain), true, style);
}

std::string formatMoney(double value) { return formatMoney(value, defaultStyle()); }

std::string groupDigits(const std::string& plain, const NumberStyle& style) {
    return styledNumber(plain, false, true, style);
}

std::string formatCount(std::size_t count, const NumberStyle& style) {
    return styledNumber(std::to_string(count), false, true, style);
}

std::string formatCount(std::size_t count) { return formatCount(count, defaultStyle()); }

std::string formatPercent(double ratio, int decimals, const NumberStyle& style) {
    const double percent = ratio * 100;
    if (!std::isfinite(percent)) return kNoFigure;
    const std::string plain = fixedMagnitude(std::fabs(percent), decimals);
    return styledNumber(plain, showsMinus(percent, plain), false, style, style.percentBefore, style.percentAfter);
}

std::string formatPercent(double ratio, int decimals) { return formatPercent(ratio, decimals, defaultStyle()); }

}  // namespace tallyrise

#pragma once
// Reading a money amount from the text of one cell.

#include <optional>
#include <string_view>

#include "analysis/text_answers.hpp"

namespace tallyrise {

// What a lone "." or "," followed by exactly three digits is in a column:
// the decimal point ("1.250" is 1.25, "1,250" is 1250) unless the column's
// other values show a decimal comma, when it is the other way round.
enum class DecimalMark { point, comma };

// Decides an amount column's decimal mark from its values: in a value with
// both "." and "," the last one is the decimal mark; a lone "," or "." with
// other than three digits after it ("12,5", "12.50") is one; repeated ","
// or "." in groups of three ("1.234.567") are group separators. A decimal
// comma wins only when no value shows a decimal point, so a column without
// evidence reads as it always has.
class DecimalMarkVote {
public:
    void see(std::string_view cell);
    // A decimal point was seen: no further cell can make the column's mark a comma.
    bool settled() const { return point_; }
    DecimalMark result() const { return comma_ && !point_ ? DecimalMark::comma : DecimalMark::point; }

private:
    bool comma_ = false;
    bool point_ = false;
};

// Reads exports of any country: currency symbols, codes, letters and spaces
// around the number are dropped; a text wholly in parentheses is negative,
// and so is one with "-" or the minus sign U+2212 before the number. Spaces,
// thin spaces and apostrophes between digits group them. With both "," and
// "." the last one is the decimal mark and the other groups; a lone "," is
// the decimal mark unless exactly three digits follow it, and then only in a
// comma column; repeated "." in groups of three group. An exponent
// ("1E+05", "1,5e-3") scales the number. The number is the longest prefix of
// the form [+-]?(digits[.digits] | .digits) of what remains; anything after
// it is ignored.
// Returns nothing when there is no number, when the text is plainly not an
// amount (markup, or digits apart: "0x10", "1/2", "call 555 or 12") or when
// the value is not finite. Never throws; allocates only for cells longer
// than a short string.
std::optional<double> parseAmount(std::string_view text, DecimalMark mark = DecimalMark::point);

// parseAmount in one column, once per distinct text of its recent ones:
// an export's amounts are a few prices, row after row.
class AmountReader {
public:
    explicit AmountReader(DecimalMark mark) : mark_(mark) {}
    std::optional<double> operator()(std::string_view text) {
        return answers_(text, [this](std::string_view t) { return parseAmount(t, mark_); });
    }

private:
    DecimalMark mark_;
    TextAnswers<std::optional<double>> answers_;
};

namespace detail {
// The same by the general steps alone (clean-up, separators, prefix, value),
// which parseAmount skips for most cells; the fuzz target holds the two equal.
std::optional<double> parseAmountInGeneral(std::string_view text, DecimalMark mark = DecimalMark::point);
}  // namespace detail

}  // namespace tallyrise

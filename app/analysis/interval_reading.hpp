#pragma once
// Reading how long one payment pays for from the text of its interval cell:
// a billing interval ("monthly", "P3M", "every_two_years"), a store's
// duration ("6 Months"), a plan id ("annual-plan", "p1y") or a plan name
// that carries one ("pro annual", "Jahresabo", "月額"), in English and in the
// interface's languages. Nothing here throws; texts are scanned by hand,
// never by a regular expression.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tallyrise {

// The longest period read: a payment is spread over one ledger entry per
// month it covers, so the spread must stay bounded on hostile files. No
// plan sold is longer; a longer text is read as naming no period.
inline constexpr int kLongestPeriodMonths = 36;

// The whole months the text says a payment covers, from 1 to
// kLongestPeriodMonths, or 0 for less than a month (a week, a day, two
// weeks). A length in days or weeks of four weeks or more is rounded to
// whole months ("30 days" and "4 weeks" are 1, "90 days" is 3, "52 weeks"
// is 12). A whole-number cell is a count of months when it is one of the
// lengths plans come in (1, 2, 3, 4, 6, 12, 18, 24, 36); any other number
// names nothing, so no "12" of a date or a time ("12/05/2024", "12:00")
// makes a payment yearly: elsewhere a number counts only before a unit
// ("3 months", "2 ans", "3ヶ月"). Nothing when the text is empty, names no
// period, names two that differ ("monthly, billed yearly"), or one longer
// than kLongestPeriodMonths. "biannually" is every six months, as Gumroad
// writes it; "biennial" is every two years.
std::optional<int> readPeriodMonths(std::string_view text);

// readPeriodMonths with its answers for the last few texts it was given:
// an export's interval cells repeat a few values row after row.
class PeriodReader {
public:
    std::optional<int> operator()(std::string_view text);

private:
    static constexpr std::size_t kSlots = 4;
    // Copies: a row source's cells last only while a row is handed over.
    std::string texts_[kSlots];
    std::optional<int> answers_[kSlots];
    std::size_t known_ = 0;
    std::size_t next_ = 0;
};

}  // namespace tallyrise

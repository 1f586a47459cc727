/*
 * Spots currency and status columns by words in their keys, formats and tests calendar dates, and
 * gathers the counts behind the data check. During the pass a left-out row raises its reason's
 * tally and is passed on to the row readings when these are observed. At the end finish() copies
 * the totals into a DataCheck and leaves the tally unchanged.
 */
#include "analysis/row_screening.hpp"

#include <algorithm>

#include "analysis/text_scan.hpp"

namespace tallyrise {
namespace {

// Whether `word` occurs in `text` (ASCII case ignored) at a place that is not
// part of one of the `lookalikes`, each given with the offset of `word` in it.
struct Lookalike {
    std::string_view text;
    std::size_t wordAt;
};

bool holdsAt(std::string_view text, std::size_t at, std::string_view word) {
    // Testing `at` first keeps the unsigned subtraction from wrapping. The word must be given in
    // lower case, as only the text is lowered.
    if (at > text.size() || text.size() - at < word.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i)
        if (scan::toLowerAscii(text[at + i]) != word[i]) return false;
    return true;
}

bool holdsWord(std::string_view text, std::string_view word, std::initializer_list<Lookalike> lookalikes = {}) {
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (!holdsAt(text, at, word)) continue;
        const bool insideLookalike = std::any_of(lookalikes.begin(), lookalikes.end(), [&](const Lookalike& l) {
            // In "recurring" the word "curr" lies at 2, so "recurr" would start at 2 - 2 = 0; it
            // matches there and this place is skipped, though a later one may still count.
            return at >= l.wordAt && holdsAt(text, at - l.wordAt, l.text);
        });
        if (!insideLookalike) return true;
    }
    return false;
}

constexpr int kDaysInMonth[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

bool isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

void appendTwoDigits(std::string& out, int value) {
    out.push_back(char('0' + value / 10));
    out.push_back(char('0' + value % 10));
}

}  // namespace

bool isCurrencyKey(std::string_view key) {
    return holdsWord(key, "currency") || holdsWord(key, "ccy") ||
           holdsWord(key, "curr", {{"current", 0}, {"recurr", 2}});
}

bool isStatusKey(std::string_view key) {
    return holdsWord(key, "status") || holdsWord(key, "outcome") || holdsWord(key, "state", {{"statement", 0}});
}

std::optional<std::size_t> firstColumnWhere(const LoadedTable& table, bool (*test)(std::string_view key)) {
    for (std::size_t c = 0; c < table.columnCount(); ++c)
        if (test(table.keys()[c])) return c;
    return std::nullopt;
}

std::string isoDate(CalendarDate date) {
    std::string text = std::to_string(date.year);
    text.push_back('-');
    appendTwoDigits(text, date.month);
    text.push_back('-');
    appendTwoDigits(text, date.day);
    return text;
}

bool isLastDayOfMonth(CalendarDate date) {
    // Needs a month from 1 to 12, as it indexes the table. February 2024 gives 29, February 1900
    // gives 28.
    const int days = date.month == 2 && isLeapYear(date.year) ? 29 : kDaysInMonth[date.month - 1];
    return date.day == days;
}

void ValueTally::addOther(std::string_view value) {
    auto found = index_.find(value);
    if (found == index_.end()) {
        // The size before the push_back is the new value's position, so the index entry is made
        // first.
        found = index_.emplace(std::string(value), values_.size()).first;
        values_.push_back({std::string(value), 0});
    }
    last_ = found->second;
    ++values_[last_].rows;
}

std::vector<ValueCount> ValueTally::mostRowsFirst() const {
    // Sorts a copy, as index_ and last_ hold positions in values_.
    std::vector<ValueCount> ordered = values_;
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const ValueCount& a, const ValueCount& b) { return a.rows > b.rows; });
    return ordered;
}

void DataCheckTally::leaveOut(LeftOutReason reason, std::size_t fileRow, std::string_view text) {
    LeftOutRows& rows = leftOut_[static_cast<std::size_t>(reason)];
    rows.reason = reason;
    // The count goes on past kLeftOutExamples; only the examples stop, which bounds the texts
    // copied.
    if (rows.count++ < kLeftOutExamples) rows.examples.push_back({fileRow, std::string(text)});
    if (readings_) readings_->leftOut(reason);
}

DataCheck DataCheckTally::finish(std::size_t rowsRead) const {
    DataCheck check;
    check.rowsRead = rowsRead;
    check.rowsUsed = used_;
    // Reasons come out in the order of their enum values, whatever order the rows met them in.
    for (const LeftOutRows& rows : leftOut_)
        if (rows.count > 0) check.leftOut.push_back(rows);
    check.blankCustomer = blankCustomer_;
    check.customerFallbackRows = customerFallback_;
    // One currency throughout needs no warning.
    if (currencies_.distinct() > 1) check.currencies = currencies_.mostRowsFirst();
    check.statusWarnings = statuses_.mostRowsFirst();
    check.farDates = farDates_;
    return check;
}

}  // namespace tallyrise

#include "analysis/payment_ledger.hpp"

#include <algorithm>
#include <memory>
#include <cstdint>
#include <utility>

#include "analysis/amount_parsing.hpp"
#include "analysis/currency_tally.hpp"
#include "analysis/customer_numbers.hpp"
#include "analysis/date_order.hpp"
#include "analysis/date_parsing.hpp"
#include "analysis/far_dates.hpp"
#include "analysis/interval_reading.hpp"
#include "analysis/interval_tally.hpp"
#include "analysis/key_text.hpp"
#include "analysis/nothing_counted.hpp"
#include "analysis/report.hpp"
#include "analysis/row_meaning.hpp"
#include "analysis/row_screening.hpp"
#include "analysis/text_answers.hpp"
#include "analysis/text_scan.hpp"
#include "base/huge_pages.hpp"

namespace tallyrise {
namespace {

// Sorts one customer's months, keeping the payments of a month in file
// order. Most customers have a few dozen entries, often already in order.
void sortByMonth(LargeVector<MonthRevenue>::iterator first, LargeVector<MonthRevenue>::iterator last) {
    const auto byMonth = [](const MonthRevenue& a, const MonthRevenue& b) { return a.month < b.month; };
    if (std::is_sorted(first, last, byMonth)) return;
    if (last - first > 64) {
        std::stable_sort(first, last, byMonth);
        return;
    }
    for (auto it = first + 1; it != last; ++it) {
        const MonthRevenue moving = *it;
        auto hole = it;
        for (; hole != first && moving.month < (hole - 1)->month; --hole) *hole = *(hole - 1);
        *hole = moving;
    }
}

// Gives a buffer's memory back; assigning {} would pick the list
// assignment, which empties the buffer but keeps its memory.
template <class T>
void release(LargeVector<T>& buffer) {
    LargeVector<T>().swap(buffer);
}

MonthIndex monthOf(CalendarDate date) { return monthIndex(date.year, date.month); }

// The last month the data covers to its last day: the latest date's own
// month when that date is its last day, else the month before.
std::optional<MonthIndex> lastCompleteMonth(const RowSource& rows, std::size_t dateColumn, DateOrder order) {
    std::optional<CalendarDate> latest;
    forEachCell(rows, dateColumn, [&](std::string_view cell, std::size_t) {
        if (const auto date = parseDate(cell, order); date && (!latest || *date > *latest)) latest = date;
        return true;
    });
    if (!latest) return std::nullopt;
    return isLastDayOfMonth(*latest) ? monthOf(*latest) : monthOf(*latest) - 1;
}

// The latest month before dates far after the rest, when there are such dates.
std::optional<MonthIndex> monthBeforeFarDates(const RowSource& rows, std::size_t dateColumn, DateOrder order) {
    DatedMonths months;
    forEachCell(rows, dateColumn, [&](std::string_view cell, std::size_t) {
        if (const auto date = parseDate(cell, order)) months.add(monthOf(*date));
        return true;
    });
    const auto gap = months.farGap();
    return gap ? std::optional(gap->lastBefore) : std::nullopt;
}

// The rows dated in the gap's far months, found again by a second pass:
// the first pass only counted them by month, and such dates are rare.
FarDates farDatesOf(const RowSource& rows, std::size_t dateColumn, DateOrder order, DatedMonths::Gap gap) {
    FarDates far;
    far.monthBefore = monthKey(gap.lastBefore);
    forEachCell(rows, dateColumn, [&](std::string_view text, std::size_t fileRow) {
        const auto date = parseDate(text, order);
        if (date && monthOf(*date) >= gap.firstAfter && far.count++ < kLeftOutExamples)
            far.examples.push_back({fileRow, std::string(text)});
        return true;
    });
    return far;
}

// The columns the pass reads, each with its place among the cells a row
// source hands over; a column read for two roles is asked for once.
class CellPlaces {
public:
    // The place of a column's cells; nothing for no column.
    std::optional<std::size_t> add(std::optional<std::size_t> column) {
        if (!column) return std::nullopt;
        const auto known = std::find(columns_.begin(), columns_.end(), *column);
        if (known != columns_.end()) return std::size_t(known - columns_.begin());
        columns_.push_back(*column);
        return columns_.size() - 1;
    }
    std::span<const std::size_t> columns() const { return columns_; }

private:
    std::vector<std::size_t> columns_;
};

std::string_view cellAt(std::span<const std::string_view> cells, std::optional<std::size_t> place) {
    return place ? cells[*place] : std::string_view();
}

// What the payment pass learns besides the payments.
struct PassFindings {
    std::optional<MonthIndex> endMonth;   // of the latest readable date not after the through month
    std::optional<CalendarDate> lastDate;  // latest readable date of the whole table
    DatedMonths datedMonths;               // every readable date's month
    DataCheckTally tally;
    std::size_t rowsRead = 0;
    UnknownIntervalTally unknownIntervals;
    CurrencyTally currencies;
    std::optional<DateOrderUse> dateOrder;
    RowMeaningCheck meaning;
    // Customers numbered in the order of their first counted payment, and
    // the month of each one's earliest.
    CustomerNumbers customers;
    std::vector<MonthIndex> firstMonths;
    // Set when the pass read dates that could be either way in an order the
    // votes then overturned: the rows must be read again in this one.
    std::optional<ColumnDateOrder> readAgainWith;
};

struct Spread {
    int months;
    IntervalRead read;
};

// The months a counted payment is spread over: those its interval cell
// names; one for less than a month, and for a blank cell. A cell that names
// no period counts as monthly and is listed. Cells come trimmed.
Spread spreadOf(std::string_view interval, std::size_t fileRow, PeriodReader& periods, PassFindings& found) {
    if (interval.empty()) return {1, IntervalRead::blank};
    const std::optional<int> months = periods(interval);
    if (!months) found.unknownIntervals.add(interval, fileRow);
    return {std::max(1, months.value_or(1)), months ? IntervalRead::named : IntervalRead::unknown};
}

// A month to report through must lie within the data's dates: after them it
// would show months with no data as churn, before them nothing at all.
void checkThroughInRange(MonthIndex through, bool lastComplete, PassFindings& found) {
    const auto span = found.datedMonths.span();
    if (!span) return;  // nothing is dated: the caller says there are no payments
    const auto [first, last] = *span;
    const std::string range = "The data runs from " + monthKey(first) + " to " + monthKey(last);
    if (lastComplete && through < first)
        throw AnalysisError(range + " and has no complete month yet: report all months instead.");
    if (through < first || through > last)
        throw AnalysisError(range + ": choose a month in that range to report through, not " + monthKey(through) +
                            ".");
}

// The customers of the rows that count, in file order, in one pass that
// also numbers them; `counted` gets each row as read, in the same order.
// Each other row is left out with the first reason that applies, in the
// order of LeftOutReason.
// Whether dates read in `order` put the month first: an order nothing
// decided reads day first, as dmy does.
bool readsMonthFirst(DateOrder order) { return order == DateOrder::mdy; }

// The order of day and month is decided while the rows are read, with the
// order known beforehand, unless `decided` gives it or a way of ending the
// months reads the dates ahead anyway: a file whose dates all start with a
// year, or agree with that order, is read once.
LargeVector<std::uint32_t> readCountedPayments(const RowSource& rows, const LedgerColumns& columns,
                                               const PaymentReading& reading, PassFindings& found,
                                               LargeVector<CountedRow>& counted,
                                               const std::optional<ColumnDateOrder>& decided) {
    ColumnDateOrder dates;
    std::optional<DateOrderDecision> deciding;
    if (decided)
        dates = *decided;
    else if (columns.date && (reading.throughLastCompleteMonth || reading.throughBeforeFarDates))
        dates = decideDateOrder(rows, *columns.date, reading.dateOrder, reading.layoutDateOrder);
    else if (columns.date)
        dates.order = deciding.emplace(reading.dateOrder, reading.layoutDateOrder).before();
    const DateOrder order = dates.order;
    found.dateOrder = std::move(dates.use);
    // One decimal mark for the whole amount column, so that "1.250" reads alike in every row.
    DecimalMarkVote marks;
    if (columns.amount)
        forEachCell(rows, *columns.amount, [&](std::string_view cell, std::size_t) {
            marks.see(cell);
            return !marks.settled();
        });
    const DecimalMark mark = marks.result();
    const std::optional<MonthIndex> through =
        !columns.date                     ? reading.through
        : reading.throughLastCompleteMonth ? lastCompleteMonth(rows, *columns.date, order)
        : reading.throughBeforeFarDates    ? monthBeforeFarDates(rows, *columns.date, order)
                                           : reading.through;

    CellPlaces places;
    const auto customerAt = places.add(columns.customer);
    const auto customerFallbackAt = places.add(columns.customerFallback);
    const auto dateAt = places.add(columns.date);
    const auto dateFallbackAt = places.add(columns.dateFallback);
    const auto amountAt = places.add(columns.amount);
    const auto intervalAt = places.add(columns.interval);
    const auto currencyAt = places.add(reading.currency);
    const auto statusAt = places.add(columns.status ? columns.status : reading.statusToCheck);
    const auto rowTypeAt = places.add(columns.meaning.rowType);
    const auto recurringAt = places.add(columns.meaning.recurring);
    const auto refundedAt = places.add(columns.meaning.refunded);
    const auto modeAt = places.add(columns.meaning.mode);

    LargeVector<std::uint32_t> customerOf;
    reserveLarge(customerOf, rows.rowsExpected());
    reserveLarge(counted, rows.rowsExpected());
    PeriodReader periods;
    AmountReader amounts(mark);
    TextAnswers<std::optional<CalendarDate>> datesRead;
    DataCheckTally& tally = found.tally;
    RowReadings* const readings = reading.readings;
    if (readings) {
        readings->clear();
        readings->reserve(rows.rowsExpected());
    }
    tally.observe(readings);
    RowMeaning meaning(rows, columns.status, reading.statusToCheck, columns.meaning, reading.counted, mark, tally);
    forEachRow(rows, places.columns(), [&](std::span<const std::string_view> cells, std::size_t fileRow) {
        ++found.rowsRead;
        if (readings) readings->begin(fileRow);
        std::string_view key = cellAt(cells, customerAt);
        const bool fallback = key.empty() && !cellAt(cells, customerFallbackAt).empty();
        if (fallback) key = cells[*customerFallbackAt];
        const std::size_t keyHashed = found.customers.hashOf(key);
        found.customers.prefetch(keyHashed);
        std::string_view dateText = cellAt(cells, dateAt);
        // A year-first date says nothing of the order of day and month, and,
        // often with a time of day that seldom repeats, reads quicker than
        // it is looked up.
        bool yearFirst = startsWithDigitDate(dateText);
        if (deciding && !yearFirst) deciding->see(dateText, fileRow);
        if (dateText.empty()) {
            dateText = cellAt(cells, dateFallbackAt);
            yearFirst = startsWithDigitDate(dateText);
        }
        if (dateText.empty()) {
            tally.leaveOut(LeftOutReason::noDate, fileRow, dateText);
            return true;
        }
        const auto readDate = [order](std::string_view text) { return parseDate(text, order); };
        const auto date = yearFirst ? readDate(dateText) : datesRead(dateText, readDate);
        if (!date) {
            tally.leaveOut(LeftOutReason::badDate, fileRow, dateText);
            return true;
        }
        if (readings) readings->dated(*date);
        if (!found.lastDate || *date > *found.lastDate) found.lastDate = date;
        const MonthIndex month = monthOf(*date);
        found.datedMonths.add(month);
        const bool afterThrough = through && month > *through;
        // A refund or zero row dated later still extends the months shown;
        // a row after the through month is as if absent.
        if (!afterThrough && (!found.endMonth || month > *found.endMonth)) found.endMonth = month;

        const std::string_view amountText = cellAt(cells, amountAt);
        const auto amount = amounts(amountText);
        if (readings && amount) readings->amounted(*amount);
        const std::optional<LeftOutReason> amountProblem =
            amountText.empty() ? LeftOutReason::noAmount
            : !amount          ? LeftOutReason::badAmount
            : *amount == 0     ? LeftOutReason::zeroAmount
            : *amount < 0      ? std::optional(LeftOutReason::negativeAmount)
                               : std::nullopt;
        if (amountProblem) {
            tally.leaveOut(*amountProblem, fileRow, amountText);
            return true;
        }
        const MeaningCells meant{cellAt(cells, statusAt), cellAt(cells, rowTypeAt), cellAt(cells, recurringAt),
                                 cellAt(cells, refundedAt), cellAt(cells, modeAt)};
        const RowMeaning::Verdict verdict = meaning.judge(meant, fileRow, *amount);
        if (verdict.leftOut) return true;
        if (afterThrough) {
            tally.leaveOut(LeftOutReason::afterThrough, fileRow, dateText);
            return true;
        }
        meaning.count(verdict, *amount);

        const std::string_view currency = cellAt(cells, currencyAt);
        tally.count(key, currency);
        found.currencies.add(currency, *amount);
        if (fallback) tally.countCustomerFallback();
        const auto [spread, intervalRead] = spreadOf(cellAt(cells, intervalAt), fileRow, periods, found);
        const auto [customer, isNew] = found.customers.findOrAdd(key, keyHashed);
        if (isNew)
            found.firstMonths.push_back(month);
        else
            found.firstMonths[customer] = std::min(found.firstMonths[customer], month);
        customerOf.push_back(static_cast<std::uint32_t>(customer));
        counted.emplace_back(static_cast<std::uint32_t>(fileRow), *amount, *date, spread, intervalRead);
        if (readings) readings->counted(counted.back(), customer);
        return true;
    });
    if (deciding) {
        ColumnDateOrder votedFor = deciding->decide();
        if (readsMonthFirst(votedFor.order) != readsMonthFirst(order) && deciding->sawEither()) {
            found.readAgainWith = std::move(votedFor);
            return customerOf;
        }
        found.dateOrder = std::move(votedFor.use);
    }
    if (through) {
        checkThroughInRange(*through, reading.throughLastCompleteMonth, found);
        found.endMonth = through;  // the months end at the through month
    }
    // Far dates already left out by the through month need no word.
    if (const auto gap = found.datedMonths.farGap(); gap && !(through && *through < gap->firstAfter))
        tally.noteFarDates(farDatesOf(rows, *columns.date, order, *gap));
    found.meaning = meaning.check();
    return customerOf;
}

// The months a counted row adds to, up to `end`: later ones are never
// reported, and a three-year plan near the end would otherwise cost 36 entries.
int monthsUpTo(const CountedRow& row, MonthIndex end) {
    return std::min(row.spread(), end - monthOf(row.date()) + 1);
}

// The counted rows grouped by customer, each customer's in file order;
// customer c's are grouped[begin[c], begin[c + 1]). `customerOf` names the
// customer of each row of `counted`; both are freed.
LargeVector<CountedRow> rowsByCustomer(LargeVector<std::uint32_t>& customerOf, LargeVector<CountedRow>& counted,
                                       std::size_t customers, std::vector<std::size_t>& begin) {
    begin.assign(customers + 1, 0);
    for (const std::uint32_t customer : customerOf) ++begin[customer + 1];
    for (std::size_t c = 0; c < customers; ++c) begin[c + 1] += begin[c];
    LargeVector<CountedRow> grouped;
    reserveLarge(grouped, counted.size());
    grouped.resize(counted.size());
    std::vector<std::size_t> next(begin.begin(), begin.end() - 1);
    for (std::size_t i = 0; i < counted.size(); ++i) grouped[next[customerOf[i]]++] = counted[i];
    release(counted);
    release(customerOf);
    return grouped;
}

// Each customer's rows spread over their months up to `end`, the
// customer's in file order; customer c's are grouped[begin[c], begin[c + 1]).
LargeVector<MonthRevenue> monthsByCustomer(const LargeVector<CountedRow>& rows,
                                           const std::vector<std::size_t>& rowsBegin, MonthIndex end,
                                           std::vector<std::size_t>& begin) {
    const std::size_t customers = rowsBegin.size() - 1;
    begin.assign(customers + 1, 0);
    for (std::size_t c = 0; c < customers; ++c) {
        begin[c + 1] = begin[c];
        for (std::size_t r = rowsBegin[c]; r < rowsBegin[c + 1]; ++r)
            begin[c + 1] += static_cast<std::size_t>(monthsUpTo(rows[r], end));
    }
    LargeVector<MonthRevenue> grouped;
    reserveLarge(grouped, begin.back());
    grouped.resize(begin.back());
    std::size_t next = 0;
    for (const CountedRow& row : rows) {
        const MonthIndex first = monthOf(row.date());
        for (int l = 0; l < monthsUpTo(row, end); ++l) grouped[next++] = {first + l, row.perMonth()};
    }
    return grouped;
}

}  // namespace

std::string_view PaymentLedger::customerKey(std::size_t customer) const {
    const std::size_t from = customerKeyEnds_[customer];
    return std::string_view(customerText_).substr(from, customerKeyEnds_[customer + 1] - from);
}

std::span<const MonthRevenue> PaymentLedger::revenue(std::size_t customer) const {
    return std::span(revenue_).subspan(revenueBegin_[customer],
                                       revenueBegin_[customer + 1] - revenueBegin_[customer]);
}

double PaymentLedger::mrrIn(std::size_t customer, MonthIndex month) const {
    const auto months = revenue(customer);
    const auto found = std::lower_bound(months.begin(), months.end(), month,
                                        [](const MonthRevenue& r, MonthIndex m) { return r.month < m; });
    return found != months.end() && found->month == month ? found->mrr : 0.0;
}

PaymentLedger readPayments(const RowSource& rows, const LedgerColumns& columns,
                           const PaymentReading& reading) {
    auto found = std::make_unique<PassFindings>();
    LargeVector<CountedRow> counted;
    LargeVector<std::uint32_t> customerOf = readCountedPayments(rows, columns, reading, *found, counted, std::nullopt);
    if (found->readAgainWith) {
        const std::optional<ColumnDateOrder> decided = std::move(found->readAgainWith);
        release(customerOf);
        release(counted);
        found = std::make_unique<PassFindings>();
        customerOf = readCountedPayments(rows, columns, reading, *found, counted, decided);
    }

    PaymentLedger ledger;
    const std::size_t customers = found->customers.count();
    if (customers == 0) {
        DataCheck check = found->tally.finish(found->rowsRead);
        check.rowMeaning = std::move(found->meaning);
        if (found->lastDate) check.lastDate = isoDate(*found->lastDate);
        throw NothingCounted(std::move(check));
    }
    ledger.customerText_ = found->customers.takeText();
    ledger.customerKeyEnds_ = found->customers.takeEnds();
    ledger.firstMonths_ = std::move(found->firstMonths);

    // Each payment spread over its months, as far as the report goes; the
    // rows grouped first, so that the months are made of them alone.
    ledger.rows_ = rowsByCustomer(customerOf, counted, customers, ledger.rowsBegin_);
    std::vector<std::size_t> begin;
    LargeVector<MonthRevenue> grouped = monthsByCustomer(ledger.rows_, ledger.rowsBegin_, *found->endMonth, begin);

    // Per customer: months ascending (stable, so the payments of one month
    // stay in file order), then one entry per month holding their sum in
    // file order, exactly as adding each payment to a running entry would.
    // The sums are written over the grouped entries, never ahead of the
    // one being read.
    ledger.revenueBegin_.reserve(customers + 1);
    ledger.revenueBegin_.assign(1, 0);
    std::size_t written = 0;
    for (std::size_t c = 0; c < customers; ++c) {
        const auto first = grouped.begin() + std::ptrdiff_t(begin[c]);
        const auto last = grouped.begin() + std::ptrdiff_t(begin[c + 1]);
        sortByMonth(first, last);
        for (auto it = first; it != last; ++it) {
            if (written > ledger.revenueBegin_.back() && grouped[written - 1].month == it->month)
                grouped[written - 1].mrr += it->mrr;
            else
                grouped[written++] = *it;
        }
        ledger.revenueBegin_.push_back(written);
    }
    grouped.resize(written);
    ledger.revenue_ = std::move(grouped);

    ledger.startMonth_ = *std::min_element(ledger.firstMonths_.begin(), ledger.firstMonths_.end());
    ledger.endMonth_ = *found->endMonth;
    ledger.lastDate_ = *found->lastDate;
    ledger.dataCheck_ = found->tally.finish(found->rowsRead);
    ledger.dataCheck_.unknownIntervals = found->unknownIntervals.result();
    ledger.dataCheck_.dateOrder = std::move(found->dateOrder);
    found->currencies.finishInto(ledger.dataCheck_);
    ledger.dataCheck_.rowMeaning = std::move(found->meaning);
    return ledger;
}

}  // namespace tallyrise

#include "analysis/payment_ledger.hpp"

#include <algorithm>
#include <functional>
#include <utility>

#include "analysis/amount_parsing.hpp"
#include "analysis/date_parsing.hpp"
#include "analysis/report.hpp"
#include "analysis/row_screening.hpp"
#include "analysis/text_scan.hpp"

namespace tallyrise {
namespace {

// A row that counts: a readable date and an amount above 0.
struct CountedPayment {
    std::string_view key;  // the customer cell
    std::size_t keyHash;
    MonthIndex month;
    double amount;
    bool yearly;
};

// One spread month of one counted payment, in file order.
struct Contribution {
    std::uint32_t customer;
    MonthIndex month;
    double amount;
};

// Whether the text holds "year", "annual" or "12", any case.
bool isYearly(std::string_view text) {
    const auto holdsAt = [&](std::size_t at, std::string_view word) {
        if (text.size() - at < word.size()) return false;
        for (std::size_t i = 0; i < word.size(); ++i)
            if (scan::toLowerAscii(text[at + i]) != word[i]) return false;
        return true;
    };
    for (std::size_t at = 0; at < text.size(); ++at)
        if (holdsAt(at, "year") || holdsAt(at, "annual") || holdsAt(at, "12")) return true;
    return false;
}

// Customer numbers by key, the lookup of every counted row: open addressing
// over a power-of-two table of slots holding a hash and a number. The keys
// are copied back to back into one text in customer order, so comparing a
// key reads nearby memory rather than a random place in the table.
class CustomerNumbers {
public:
    // The customer's number, and whether it is new (it then gets the next number).
    // `hash` is std::hash of the key.
    std::pair<std::uint32_t, bool> findOrAdd(std::string_view key, std::size_t hash) {
        if ((count() + 1) * 2 > slots_.size()) grow();
        for (std::size_t at = hash & mask_;; at = (at + 1) & mask_) {
            Slot& slot = slots_[at];
            if (slot.numberPlusOne == 0) {
                slot = {std::uint32_t(hash), std::uint32_t(count() + 1)};
                text_.append(key);
                ends_.push_back(text_.size());
                return {slot.numberPlusOne - 1, true};
            }
            if (slot.hash == std::uint32_t(hash) && keyOf(slot.numberPlusOne - 1) == key)
                return {slot.numberPlusOne - 1, false};
        }
    }

    // Starts loading the slot where the lookup of a key of this hash begins.
    void prefetch(std::size_t hash) const {
        if (!slots_.empty()) __builtin_prefetch(&slots_[hash & mask_]);
    }

    std::size_t count() const { return ends_.size() - 1; }
    std::string_view keyOf(std::size_t number) const {
        return std::string_view(text_).substr(ends_[number], ends_[number + 1] - ends_[number]);
    }
    // The keys' text, customer after customer, and where each key ends.
    std::string takeText() { return std::move(text_); }
    std::vector<std::size_t> takeEnds() { return std::move(ends_); }

private:
    struct Slot {
        std::uint32_t hash = 0;           // low bits of the key's hash
        std::uint32_t numberPlusOne = 0;  // 0: empty
    };

    void grow() {
        const std::vector<Slot> old =
            std::exchange(slots_, std::vector<Slot>(std::max<std::size_t>(64, slots_.size() * 2)));
        mask_ = slots_.size() - 1;
        for (const Slot& slot : old) {
            if (slot.numberPlusOne == 0) continue;
            std::size_t at = std::hash<std::string_view>()(keyOf(slot.numberPlusOne - 1)) & mask_;
            while (slots_[at].numberPlusOne != 0) at = (at + 1) & mask_;
            slots_[at] = slot;
        }
    }

    std::vector<Slot> slots_;
    std::size_t mask_ = 0;
    std::string text_;
    std::vector<std::size_t> ends_{0};  // key n is text_[ends_[n], ends_[n + 1])
};

// Sorts one customer's months, keeping the payments of a month in file
// order. Most customers have a few dozen entries, often already in order.
void sortByMonth(std::vector<MonthRevenue>::iterator first, std::vector<MonthRevenue>::iterator last) {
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

std::string_view cellOf(const LoadedTable& table, std::size_t row,
                        const std::optional<std::size_t>& column) {
    return column ? table.cell(row, *column) : std::string_view();
}

MonthIndex monthOf(CalendarDate date) { return monthIndex(date.year, date.month); }

// The last month the data covers to its last day: the latest date's own
// month when that date is its last day, else the month before.
std::optional<MonthIndex> lastCompleteMonth(std::span<const std::string_view> dateCells, DateOrder order) {
    std::optional<CalendarDate> latest;
    for (const std::string_view cell : dateCells)
        if (const auto date = parseDate(cell, order); date && (!latest || *date > *latest)) latest = date;
    if (!latest) return std::nullopt;
    return isLastDayOfMonth(*latest) ? monthOf(*latest) : monthOf(*latest) - 1;
}

// What the payment pass learns besides the payments.
struct PassFindings {
    std::optional<MonthIndex> endMonth;   // of the latest readable date not after the through month
    std::optional<CalendarDate> lastDate;  // latest readable date of the whole table
    DataCheckTally tally;
};

// The rows that count, in file order. Each other row is left out with the
// first reason that applies, in the order of LeftOutReason.
std::vector<CountedPayment> readCountedPayments(const LoadedTable& table, const LedgerColumns& columns,
                                                const PaymentReading& reading, PassFindings& found) {
    const std::size_t rows = table.rowCount();
    std::vector<std::string_view> dateCells(rows);
    for (std::size_t r = 0; r < rows; ++r) dateCells[r] = cellOf(table, r, columns.date);
    const DateOrder order = detectDateOrder(dateCells);
    const std::optional<MonthIndex> through =
        reading.throughLastCompleteMonth ? lastCompleteMonth(dateCells, order) : reading.through;
    const std::optional<std::size_t> statusColumn = columns.status ? columns.status : reading.statusToCheck;

    std::vector<CountedPayment> payments;
    payments.reserve(rows);
    DataCheckTally& tally = found.tally;
    for (std::size_t r = 0; r < rows; ++r) {
        const std::string_view dateText = dateCells[r];
        if (dateText.empty()) {
            tally.leaveOut(LeftOutReason::noDate, table.fileRow(r), dateText);
            continue;
        }
        const auto date = parseDate(dateText, order);
        if (!date) {
            tally.leaveOut(LeftOutReason::badDate, table.fileRow(r), dateText);
            continue;
        }
        if (!found.lastDate || *date > *found.lastDate) found.lastDate = date;
        const MonthIndex month = monthOf(*date);
        const bool afterThrough = through && month > *through;
        // A refund or zero row dated later still extends the months shown;
        // a row after the through month is as if absent.
        if (!afterThrough && (!found.endMonth || month > *found.endMonth)) found.endMonth = month;

        const std::string_view amountText = cellOf(table, r, columns.amount);
        const auto amount = parseAmount(amountText);
        const std::optional<LeftOutReason> amountProblem =
            amountText.empty() ? LeftOutReason::noAmount
            : !amount          ? LeftOutReason::badAmount
            : *amount == 0     ? LeftOutReason::zeroAmount
            : *amount < 0      ? std::optional(LeftOutReason::negativeAmount)
                               : std::nullopt;
        if (amountProblem) {
            tally.leaveOut(*amountProblem, table.fileRow(r), amountText);
            continue;
        }
        if (statusColumn) {
            const std::string_view status = table.cell(r, *statusColumn);
            if (meansNotPaid(status)) {
                tally.noteNotPaidStatus(status);
                if (columns.status) {
                    tally.leaveOut(LeftOutReason::notPaid, table.fileRow(r), status);
                    continue;
                }
            }
        }
        if (afterThrough) {
            tally.leaveOut(LeftOutReason::afterThrough, table.fileRow(r), dateText);
            continue;
        }

        const std::string_view key = cellOf(table, r, columns.customer);
        tally.count(key, cellOf(table, r, reading.currency));
        const bool yearly = columns.interval && isYearly(table.cell(r, *columns.interval));
        payments.push_back({key, std::hash<std::string_view>()(key), month, *amount, yearly});
    }
    // The months end at the through month, also when the data ends earlier.
    if (through) found.endMonth = through;
    return payments;
}

// The contributions grouped by customer (a counting sort, so each customer's
// stay in file order); customer c's are grouped[begin[c], begin[c + 1]).
std::vector<MonthRevenue> groupByCustomer(const std::vector<Contribution>& contributions,
                                          std::size_t customers, std::vector<std::size_t>& begin) {
    begin.assign(customers + 1, 0);
    for (const Contribution& c : contributions) ++begin[c.customer + 1];
    for (std::size_t c = 0; c < customers; ++c) begin[c + 1] += begin[c];
    std::vector<MonthRevenue> grouped(contributions.size());
    std::vector<std::size_t> next(begin.begin(), begin.end() - 1);
    for (const Contribution& c : contributions) grouped[next[c.customer]++] = {c.month, c.amount};
    return grouped;
}

}  // namespace

std::string monthKey(MonthIndex month) {
    const int year = month / 12;
    const int number = month % 12 + 1;
    std::string key = std::to_string(year);
    key.push_back('-');
    key.push_back(char('0' + number / 10));
    key.push_back(char('0' + number % 10));
    return key;
}

std::optional<MonthIndex> parseMonthKey(std::string_view key) {
    if (key.size() != 7 || key[4] != '-' || scan::digitRun(key, 0) != 4 || scan::digitRun(key, 5) != 2)
        return std::nullopt;
    const int year = scan::digitsValue(key.substr(0, 4));
    const int month = scan::digitsValue(key.substr(5, 2));
    if (year < 1000 || month < 1 || month > 12) return std::nullopt;
    return monthIndex(year, month);
}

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

PaymentLedger readPayments(const LoadedTable& table, const LedgerColumns& columns,
                           const PaymentReading& reading) {
    PassFindings found;
    std::vector<CountedPayment> payments = readCountedPayments(table, columns, reading, found);

    // Number the customers in the order of their first counted payment and
    // spread each payment over its months. The slot of a payment a few rows
    // ahead is fetched early, as the lookups land at random places.
    PaymentLedger ledger;
    CustomerNumbers customerNumbers;
    std::vector<Contribution> contributions;
    contributions.reserve(payments.size() + payments.size() / 4);
    constexpr std::size_t kLookAhead = 8;
    for (std::size_t i = 0; i < payments.size(); ++i) {
        if (i + kLookAhead < payments.size()) customerNumbers.prefetch(payments[i + kLookAhead].keyHash);
        const CountedPayment& payment = payments[i];
        const auto [customer, isNew] = customerNumbers.findOrAdd(payment.key, payment.keyHash);
        if (isNew)
            ledger.firstMonths_.push_back(payment.month);
        else
            ledger.firstMonths_[customer] = std::min(ledger.firstMonths_[customer], payment.month);

        const int spread = payment.yearly ? 12 : 1;
        const double perMonth = payment.amount / spread;
        for (int l = 0; l < spread; ++l) contributions.push_back({customer, payment.month + l, perMonth});
    }
    payments = {};
    const std::size_t customers = customerNumbers.count();
    if (customers == 0) throw AnalysisError("No payments with a valid date and amount were found.");
    ledger.customerText_ = customerNumbers.takeText();
    ledger.customerKeyEnds_ = customerNumbers.takeEnds();

    std::vector<std::size_t> begin;
    std::vector<MonthRevenue> grouped = groupByCustomer(contributions, customers, begin);
    contributions = {};

    // Per customer: months ascending (stable, so the payments of one month
    // stay in file order), then one entry per month holding their sum in
    // file order, exactly as adding each payment to a running entry would.
    ledger.revenueBegin_.assign(1, 0);
    ledger.revenue_.reserve(grouped.size());
    for (std::size_t c = 0; c < customers; ++c) {
        const auto first = grouped.begin() + std::ptrdiff_t(begin[c]);
        const auto last = grouped.begin() + std::ptrdiff_t(begin[c + 1]);
        sortByMonth(first, last);
        for (auto it = first; it != last; ++it) {
            if (ledger.revenue_.size() > ledger.revenueBegin_.back() &&
                ledger.revenue_.back().month == it->month)
                ledger.revenue_.back().mrr += it->mrr;
            else
                ledger.revenue_.push_back(*it);
        }
        ledger.revenueBegin_.push_back(ledger.revenue_.size());
    }

    ledger.startMonth_ = *std::min_element(ledger.firstMonths_.begin(), ledger.firstMonths_.end());
    ledger.endMonth_ = *found.endMonth;
    ledger.lastDate_ = *found.lastDate;
    ledger.dataCheck_ = found.tally.finish(table.rowCount());
    return ledger;
}

}  // namespace tallyrise

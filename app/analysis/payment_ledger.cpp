#include "analysis/payment_ledger.hpp"

#include <algorithm>
#include <unordered_map>

#include "analysis/amount_parsing.hpp"
#include "analysis/date_parsing.hpp"
#include "analysis/report.hpp"
#include "analysis/text_scan.hpp"

namespace tallyrise {
namespace {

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

std::string_view cellOf(const LoadedTable& table, std::size_t row,
                        const std::optional<std::size_t>& column) {
    return column ? table.cell(row, *column) : std::string_view();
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

PaymentLedger readPayments(const LoadedTable& table, const PaymentColumns& columns) {
    const std::size_t rows = table.rowCount();
    std::vector<std::string_view> dateCells(rows);
    for (std::size_t r = 0; r < rows; ++r) dateCells[r] = cellOf(table, r, columns.date);
    const DateOrder order = detectDateOrder(dateCells);

    PaymentLedger ledger;
    std::unordered_map<std::string_view, std::uint32_t> customerNumbers;
    std::vector<Contribution> contributions;
    contributions.reserve(rows);
    std::optional<MonthIndex> endMonth;

    for (std::size_t r = 0; r < rows; ++r) {
        const auto date = parseDate(dateCells[r], order);
        if (!date) continue;
        const MonthIndex month = monthIndex(date->year, date->month);
        // A refund or zero row dated later still extends the months shown.
        if (!endMonth || month > *endMonth) endMonth = month;

        const auto amount = parseAmount(cellOf(table, r, columns.amount));
        if (!amount || !(*amount > 0)) continue;

        const std::string_view key = cellOf(table, r, columns.customer);
        const auto [entry, isNew] =
            customerNumbers.try_emplace(key, std::uint32_t(ledger.customerKeys_.size()));
        const std::uint32_t customer = entry->second;
        if (isNew) {
            ledger.customerKeys_.push_back(key);
            ledger.firstMonths_.push_back(month);
        } else {
            ledger.firstMonths_[customer] = std::min(ledger.firstMonths_[customer], month);
        }

        const int spread = columns.interval && isYearly(table.cell(r, *columns.interval)) ? 12 : 1;
        const double perMonth = *amount / spread;
        for (int l = 0; l < spread; ++l) contributions.push_back({customer, month + l, perMonth});
    }
    if (ledger.customerKeys_.empty())
        throw AnalysisError("No payments with a valid date and amount were found.");

    // Group the contributions by customer, keeping file order (a counting sort).
    const std::size_t customers = ledger.customerKeys_.size();
    std::vector<std::size_t> begin(customers + 1, 0);
    for (const Contribution& c : contributions) ++begin[c.customer + 1];
    for (std::size_t c = 0; c < customers; ++c) begin[c + 1] += begin[c];
    std::vector<MonthRevenue> grouped(contributions.size());
    {
        std::vector<std::size_t> next(begin.begin(), begin.end() - 1);
        for (const Contribution& c : contributions) grouped[next[c.customer]++] = {c.month, c.amount};
    }
    contributions = {};

    // Per customer: months ascending (stable, so the payments of one month
    // stay in file order), then one entry per month holding their sum in
    // file order, exactly as adding each payment to a running entry would.
    ledger.revenueBegin_.assign(1, 0);
    ledger.revenue_.reserve(grouped.size());
    for (std::size_t c = 0; c < customers; ++c) {
        const auto first = grouped.begin() + std::ptrdiff_t(begin[c]);
        const auto last = grouped.begin() + std::ptrdiff_t(begin[c + 1]);
        const auto byMonth = [](const MonthRevenue& a, const MonthRevenue& b) { return a.month < b.month; };
        if (!std::is_sorted(first, last, byMonth)) std::stable_sort(first, last, byMonth);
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
    ledger.endMonth_ = *endMonth;
    return ledger;
}

}  // namespace tallyrise

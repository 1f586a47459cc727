#include "analysis/plausibility.hpp"

#include <algorithm>
#include <cstddef>
#include <span>

#include "analysis/column_evidence.hpp"

namespace tallyrise {
namespace {

// Below these the shapes below happen by chance in a small file.
constexpr std::size_t kFewestRowsForOneCustomer = 12;
constexpr std::size_t kFewestNotPositiveRows = 10;
constexpr std::size_t kFewestOneRowCustomers = 20;
constexpr MonthIndex kFewestMonthsForOneRowEach = 3;
constexpr std::size_t kFewestBlankCustomerRows = 5;
// A payment this many times the customer's usual one probably pays for
// several months at once.
constexpr double kManyTimesUsual = 6;
// Renewals within this factor of each other are of one price.
constexpr double kSamePrice = 1.1;

std::size_t leftOutFor(const DataCheck& check, LeftOutReason reason) {
    for (const LeftOutRows& rows : check.leftOut)
        if (rows.reason == reason) return rows.count;
    return 0;
}

bool gapsAllWithin(std::span<const MonthRevenue> months, MonthIndex low, MonthIndex high) {
    for (std::size_t m = 1; m < months.size(); ++m) {
        const MonthIndex gap = months[m].month - months[m - 1].month;
        if (gap < low || gap > high) return false;
    }
    return true;
}

// Months with revenue a quarter, a half or a year apart and nothing
// between, or one month many times the customer's usual payment: what
// payments covering several months look like when each counts as one
// month's MRR.
bool paysForSeveralMonths(std::span<const MonthRevenue> months) {
    if (months.size() < 2) return false;
    std::vector<double> amounts;
    amounts.reserve(months.size());
    for (const MonthRevenue& month : months) amounts.push_back(month.mrr);
    const auto [smallest, largest] = std::minmax_element(amounts.begin(), amounts.end());
    // A renewal repeats its price; a shop's repeat buyer spends what they like.
    const bool samePrice = *largest <= kSamePrice * *smallest;
    if (samePrice && (gapsAllWithin(months, 3, 3) || gapsAllWithin(months, 6, 6) || gapsAllWithin(months, 11, 13)))
        return true;
    if (months.size() < 3) return false;
    std::nth_element(amounts.begin(), amounts.begin() + amounts.size() / 2, amounts.end());
    const double usual = amounts[amounts.size() / 2];
    return usual > 0 && *std::max_element(amounts.begin(), amounts.end()) >= kManyTimesUsual * usual;
}

// A column whose cells mostly name a billing period, which the headers did
// not give away ("Product: Pro yearly").
std::optional<std::size_t> columnNamingPeriods(const LoadedTable& head) {
    for (std::size_t c = 0; c < head.columnCount(); ++c) {
        const ColumnCells cells = lookAtCells(head, c);
        if (cells.filled > 0 && 2 * cells.intervalWords > cells.filled && cellsSuit(ColumnRole::interval, cells))
            return c;
    }
    return std::nullopt;
}

Finding findingOf(Severity severity, FindingKind kind, std::vector<FindingArg> args) {
    return {severity, kind, std::move(args)};
}

}  // namespace

std::vector<Finding> plausibilityFindings(const PaymentLedger& ledger, const DataCheck& check, bool intervalChosen,
                                          const LoadedTable& head) {
    std::vector<Finding> findings;
    const std::size_t customers = ledger.customerCount();

    const std::size_t notPositive =
        leftOutFor(check, LeftOutReason::zeroAmount) + leftOutFor(check, LeftOutReason::negativeAmount);
    if (notPositive >= kFewestNotPositiveRows && 2 * notPositive > check.rowsRead)
        findings.push_back(findingOf(Severity::high, FindingKind::amountsMostlyNotPositive,
                                     {{"n", Cell::count(notPositive)}, {"rows", Cell::count(check.rowsRead)}}));

    if (customers == 1 && check.rowsUsed >= kFewestRowsForOneCustomer && !ledger.customerKey(0).empty())
        findings.push_back(findingOf(Severity::high, FindingKind::oneCustomer,
                                     {{"rows", Cell::count(check.rowsUsed)},
                                      {"customer", Cell::plain(std::string(ledger.customerKey(0)))}}));

    if (check.blankCustomer >= kFewestBlankCustomerRows && 10 * check.blankCustomer >= check.rowsUsed &&
        check.blankCustomer < check.rowsUsed)
        findings.push_back(findingOf(Severity::medium, FindingKind::manyWithoutCustomer,
                                     {{"n", Cell::count(check.blankCustomer)}, {"rows", Cell::count(check.rowsUsed)}}));

    if (!intervalChosen) {
        std::size_t paidAgain = 0, severalMonths = 0;
        for (std::size_t c = 0; c < customers; ++c) {
            const auto months = ledger.revenue(c);
            if (months.size() < 2) continue;
            ++paidAgain;
            if (paysForSeveralMonths(months)) ++severalMonths;
        }
        if (severalMonths >= 2 && 10 * severalMonths >= paidAgain) {
            Finding finding = findingOf(Severity::medium, FindingKind::paymentsLookYearly,
                                        {{"n", Cell::count(severalMonths)}, {"of", Cell::count(paidAgain)}});
            if (const auto column = columnNamingPeriods(head)) {
                finding.kind = FindingKind::paymentsLookYearlyColumn;
                finding.args.push_back({"column", Cell::plain(head.headers()[*column])});
                finding.fixColumn = head.keys()[*column];
            }
            findings.push_back(std::move(finding));
        }
    }

    const MonthIndex months = ledger.endMonth() - ledger.startMonth() + 1;
    if (customers >= kFewestOneRowCustomers && check.rowsUsed == customers && months >= kFewestMonthsForOneRowEach)
        findings.push_back(findingOf(Severity::medium, FindingKind::oneRowEach,
                                     {{"n", Cell::count(customers)}, {"months", Cell::count(std::size_t(months))}}));
    return findings;
}

std::optional<ColumnRole> columnToChooseFor(FindingKind kind) {
    switch (kind) {
    case FindingKind::amountsMostlyNotPositive: return ColumnRole::amount;
    case FindingKind::oneCustomer:
    case FindingKind::manyWithoutCustomer: return ColumnRole::customer;
    case FindingKind::paymentsLookYearly:
    case FindingKind::paymentsLookYearlyColumn: return ColumnRole::interval;
    default: return std::nullopt;
    }
}

}  // namespace tallyrise

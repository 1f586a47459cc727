#include "analysis/mrr_engine.hpp"

#include <string>

#include "analysis/number_format.hpp"
#include "analysis/payment_ledger.hpp"
#include "analysis/revenue_movement.hpp"

namespace tallyrise {
namespace {

constexpr const char* kNote =
    "MRR is rebuilt from your payments: monthly payments count for their month, yearly payments "
    "are spread over 12 months. The movement table splits each month into new, expansion, "
    "contraction and churned MRR.";

// Above this average monthly revenue churn the report warns; above the
// lower one the card is amber. Healthy SaaS stays under 2-3%.
constexpr double kHighChurn = 0.05;
constexpr double kElevatedChurn = 0.02;

const LoadedTable& paymentsTable(const TableMap& tables) {
    const auto found = tables.find("pay");
    if (found == tables.end() || !found->second) throw AnalysisError("Add the payments export first.");
    return *found->second;
}

std::string optionValue(const OptionValues& options, const std::string& id) {
    const auto found = options.find(id);
    return found == options.end() ? std::string() : found->second;
}

PaymentColumns chosenColumns(const LoadedTable& table, const OptionValues& options) {
    // Customer, date and amount are required, and the first missing one is named.
    const auto required = [&](const char* id) {
        const std::string key = optionValue(options, id);
        if (key.empty()) throw AnalysisError(std::string("Choose the ") + id + " column.");
        return table.columnIndex(key);
    };
    PaymentColumns columns;
    columns.customer = required("customer");
    columns.date = required("date");
    columns.amount = required("amount");
    if (const std::string interval = optionValue(options, "interval"); !interval.empty())
        columns.interval = table.columnIndex(interval);
    return columns;
}

// Change against the month before in percent with one decimal; empty for
// the first month and after a month without MRR.
std::string growthText(const std::vector<MonthMovement>& movement, std::size_t k) {
    if (k == 0 || movement[k - 1].mrr == 0) return {};
    const double before = movement[k - 1].mrr;
    return formatPercent((movement[k].mrr - before) / before, 1);
}

ResultTable movementTable(const PaymentLedger& ledger, const std::vector<MonthMovement>& movement) {
    ResultTable table{"MRR by month",
                      {"Month", "MRR", "Customers", "New", "Expansion", "Contraction", "Churned",
                       "Growth"},
                      {}};
    table.rows.reserve(movement.size());
    // Newest month first.
    for (std::size_t k = movement.size(); k-- > 0;) {
        const MonthMovement& m = movement[k];
        table.rows.push_back({monthKey(ledger.startMonth() + MonthIndex(k)), formatMoney(m.mrr),
                              std::to_string(m.customers), formatMoney(m.newMrr),
                              formatMoney(m.expansion), formatMoney(m.contraction),
                              formatMoney(m.churned), growthText(movement, k)});
    }
    return table;
}

ResultTable cohortTable(const std::vector<Cohort>& cohorts) {
    ResultTable table{"Cohort retention",
                      {"Cohort", "Customers", "M1", "M2", "M3", "M4", "M5", "M6"},
                      {}};
    table.rows.reserve(cohorts.size());
    for (const Cohort& cohort : cohorts) {
        std::vector<std::string> row{monthKey(cohort.month), std::to_string(cohort.size)};
        for (const auto& retained : cohort.retained)
            row.push_back(retained ? formatPercent(double(*retained) / double(cohort.size), 0)
                                   : std::string());
        table.rows.push_back(std::move(row));
    }
    return table;
}

// Lost MRR (churned and contraction) over the MRR of the month before,
// summed over all months after the first: one ratio of sums.
double averageRevenueChurn(const std::vector<MonthMovement>& movement) {
    double lost = 0, base = 0;
    for (std::size_t k = 1; k < movement.size(); ++k) {
        lost += movement[k].churned + movement[k].contraction;
        base += movement[k - 1].mrr;
    }
    return base != 0 ? lost / base : 0;
}

Tone churnTone(double churn) {
    if (churn > kHighChurn) return Tone::bad;
    if (churn > kElevatedChurn) return Tone::warn;
    return Tone::good;
}

}  // namespace

AnalysisReport analyzePayments(const TableMap& tables, const OptionValues& options) {
    const LoadedTable& table = paymentsTable(tables);
    const PaymentLedger ledger = readPayments(table, chosenColumns(table, options));
    const std::vector<MonthMovement> movement = computeMovement(ledger);
    const double churn = averageRevenueChurn(movement);

    const MonthIndex lastMonth = ledger.endMonth();
    const MonthMovement& last = movement.back();
    const std::string lastGrowth = growthText(movement, movement.size() - 1);

    AnalysisReport report;
    report.cards = {
        {"MRR (" + monthKey(lastMonth) + ")", formatMoney(last.mrr), Tone::good},
        {"ARR", formatMoney(12 * last.mrr), Tone::neutral},
        {"Active customers", std::to_string(last.customers), Tone::neutral},
        {"Avg monthly revenue churn", formatPercent(churn, 1), churnTone(churn)},
        {"ARPA", last.customers > 0 ? formatMoney(last.mrr / double(last.customers)) : "-",
         Tone::neutral},
        {"MoM growth", lastGrowth.empty() ? "-" : lastGrowth, Tone::neutral},
    };
    report.note = kNote;

    if (churn > kHighChurn)
        report.findings.push_back(
            {Severity::high, "Revenue churn is high",
             "On average " + formatPercent(churn, 1) +
                 " of MRR is lost each month to cancellations and downgrades. Healthy SaaS stays "
                 "under 2\u20133%.",
             std::nullopt});
    if (movement.size() >= 2) {
        for (std::size_t c = 0; c < ledger.customerCount(); ++c) {
            const double before = ledger.mrrIn(c, lastMonth - 1);
            if (before > 0 && ledger.mrrIn(c, lastMonth) == 0) {
                const std::string amount = formatMoney(before);
                const std::string customer(ledger.customerKey(c));
                report.findings.push_back({Severity::medium, customer + " stopped paying",
                                           "Was " + amount + " MRR last month.", amount,
                                           FindingKind::customerStoppedPaying, customer});
            }
        }
    }

    report.tables.push_back(movementTable(ledger, movement));
    report.tables.push_back(cohortTable(computeCohorts(ledger)));
    return report;
}

}  // namespace tallyrise

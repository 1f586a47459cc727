#include "analysis/mrr_engine.hpp"

#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "analysis/column_roles.hpp"
#include "analysis/customer_ledger.hpp"
#include "analysis/export_layouts.hpp"
#include "analysis/nothing_counted.hpp"
#include "analysis/payment_ledger.hpp"
#include "analysis/plausibility.hpp"
#include "analysis/retention.hpp"
#include "analysis/revenue_movement.hpp"
#include "analysis/row_screening.hpp"
#include "intake/table_row_source.hpp"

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

// The columns that say what a row is, as the data check lists them.
MeaningColumns meaningColumns(const LoadedTable& table) {
    MeaningColumns columns;
    if (const auto type = describingColumn(table, ColumnRole::rowType)) {
        columns.rowType = type->column;
        columns.rowTypeKnown = type->ofLayout;
    }
    if (const auto recurring = describingColumn(table, ColumnRole::recurring)) {
        columns.recurring = recurring->column;
        if (const ExportLayout* layout = recognizeLayout(table); layout && recurring->ofLayout) {
            columns.recurringWord = layout->recurringWord;
            columns.blankRecurringIsOneOff = layout->blankRecurringIsOneOff;
        }
    }
    if (const auto refunded = describingColumn(table, ColumnRole::refunded)) columns.refunded = refunded->column;
    if (const auto mode = describingColumn(table, ColumnRole::mode)) columns.mode = mode->column;
    return columns;
}

LedgerColumns chosenColumns(const LoadedTable& table, const PaymentColumns& chosen) {
    // A file that holds no payments per customer is named for what it is
    // rather than asked for a customer column it does not have.
    if (chosen.customer.empty())
        if (const ExportLayout* layout = recognizeLayout(table); layout && !layout->notPayments.empty())
            throw AnalysisError(std::string(layout->notPayments));
    // Customer, date and amount are required, and the first missing one is named.
    const auto required = [&](const std::string& key, const char* name) {
        if (key.empty()) throw AnalysisError(std::string("Choose the ") + name + " column.");
        return table.columnIndex(key);
    };
    LedgerColumns columns;
    columns.customer = required(chosen.customer, "customer");
    columns.date = required(chosen.date, "date");
    columns.amount = required(chosen.amount, "amount");
    if (!chosen.interval.empty()) columns.interval = table.columnIndex(chosen.interval);
    if (!chosen.status.empty()) columns.status = table.columnIndex(chosen.status);
    if (columns.customer) columns.customerFallback = customerFallbackColumn(table, *columns.customer);
    if (columns.date) columns.dateFallback = dateFallbackColumn(table, *columns.date);
    columns.meaning = meaningColumns(table);
    return columns;
}

DateOrder dateOrderOf(const std::string& value) {
    if (value.empty()) return DateOrder::automatic;
    if (value == kDayFirst) return DateOrder::dmy;
    if (value == kMonthFirst) return DateOrder::mdy;
    throw AnalysisError("The date order is day first (dmy) or month first (mdy).");
}

PaymentReading readingFor(const LoadedTable& table, const PaymentColumns& chosen,
                          std::optional<std::size_t> amountColumn) {
    const std::string& through = chosen.through;
    PaymentReading reading;
    reading.counted = chosen.counted;
    if (through == kThroughLastCompleteMonth) {
        reading.throughLastCompleteMonth = true;
    } else if (through == kThroughBeforeFarDates) {
        reading.throughBeforeFarDates = true;
    } else if (!through.empty()) {
        reading.through = parseMonthKey(through);
        if (!reading.through) throw AnalysisError("Report through needs a month written as YYYY-MM.");
    }
    // The currency of the amount read, not any currency column: a converted
    // amount is in one currency whatever the currencies charged.
    reading.currency = amountColumn ? currencyColumnFor(table, *amountColumn) : firstColumnWhere(table, isCurrencyKey);
    reading.statusToCheck = firstColumnWhere(table, isStatusKey);
    reading.dateOrder = dateOrderOf(chosen.dateOrder);
    if (const ExportLayout* layout = recognizeLayout(table)) reading.layoutDateOrder = layout->dateOrder;
    return reading;
}

// The data check of the pass, with the month the data stops short in when
// the report ends there.
DataCheck dataCheckOf(const PaymentLedger& ledger) {
    DataCheck check = ledger.dataCheck();
    const CalendarDate last = ledger.lastDate();
    check.lastDate = isoDate(last);
    if (monthIndex(last.year, last.month) == ledger.endMonth() && !isLastDayOfMonth(last))
        check.partialMonth = monthKey(ledger.endMonth());
    return check;
}

// Change against the month before, as a ratio with one decimal shown;
// empty for the first month and after a month without MRR.
Cell growthCell(const std::vector<MonthMovement>& movement, std::size_t k) {
    if (k == 0 || movement[k - 1].mrr == 0) return Cell::empty();
    const double before = movement[k - 1].mrr;
    return Cell::percent((movement[k].mrr - before) / before, 1);
}

ResultTable movementTable(const PaymentLedger& ledger, const std::vector<MonthMovement>& movement) {
    ResultTable table{TableId::mrrByMonth,
                      "MRR by month",
                      {{"month", "Month"},
                       {"mrr", "MRR"},
                       {"customers", "Customers"},
                       {"new", "New"},
                       {"expansion", "Expansion"},
                       {"contraction", "Contraction"},
                       {"churned", "Churned"},
                       {"growth", "Growth"}},
                      {}};
    table.rows.reserve(movement.size());
    // Newest month first.
    for (std::size_t k = movement.size(); k-- > 0;) {
        const MonthMovement& m = movement[k];
        table.rows.push_back({Cell::month(monthKey(ledger.startMonth() + MonthIndex(k))), Cell::money(m.mrr),
                              Cell::count(m.customers), Cell::money(m.newMrr), Cell::money(m.expansion),
                              Cell::money(m.contraction), Cell::money(m.churned), growthCell(movement, k)});
    }
    return table;
}

ResultTable cohortTable(const std::vector<Cohort>& cohorts) {
    ResultTable table{TableId::cohortRetention,
                      "Cohort retention",
                      {{"cohort", "Cohort"},
                       {"customers", "Customers"},
                       {"m1", "M1", "M{n}", 1},
                       {"m2", "M2", "M{n}", 2},
                       {"m3", "M3", "M{n}", 3},
                       {"m4", "M4", "M{n}", 4},
                       {"m5", "M5", "M{n}", 5},
                       {"m6", "M6", "M{n}", 6}},
                      {}};
    table.rows.reserve(cohorts.size());
    for (const Cohort& cohort : cohorts) {
        std::vector<Cell> row{Cell::month(monthKey(cohort.month)), Cell::count(cohort.size)};
        for (const auto& retained : cohort.retained)
            row.push_back(retained ? Cell::percent(double(*retained) / double(cohort.size), 0) : Cell::empty());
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
    // A ratio of sums that are not finite means nothing: it shows "-".
    if (!std::isfinite(lost) || !std::isfinite(base)) return std::numeric_limits<double>::quiet_NaN();
    return base != 0 ? lost / base : 0;
}

Tone churnTone(double churn) {
    if (std::isfinite(churn) && churn > kHighChurn) return Tone::bad;
    if (churn > kElevatedChurn) return Tone::warn;
    return Tone::good;
}

}  // namespace

AnalysisReport analyzePayments(const LoadedTable& table, const PaymentColumns& columns) {
    return analyzePayments(table, TableRowSource(table), columns);
}

AnalysisReport analyzePayments(const LoadedTable& table, const RowSource& rows, const PaymentColumns& columns) {
    const LedgerColumns chosen = chosenColumns(table, columns);
    PaymentLedger ledger = [&] {
        try {
            return readPayments(rows, chosen, readingFor(table, columns, chosen.amount));
        } catch (NothingCounted& nothing) {
            nothing.dataCheck.skippedLines = table.linesAboveHeader();
            throw;
        }
    }();
    const std::vector<MonthMovement> movement = computeMovement(ledger);
    const double churn = averageRevenueChurn(movement);

    const MonthIndex lastMonth = ledger.endMonth();
    const MonthMovement& last = movement.back();
    const Cell lastGrowth = growthCell(movement, movement.size() - 1);

    AnalysisReport report;
    report.cards = {
        {"MRR (" + monthKey(lastMonth) + ")", Cell::money(last.mrr), Tone::good},
        {"ARR", Cell::money(12 * last.mrr), Tone::neutral},
        {"Active customers", Cell::count(last.customers), Tone::neutral},
        {"Avg monthly revenue churn", Cell::percent(churn, 1), std::isfinite(churn) ? churnTone(churn) : Tone::neutral,
         std::isfinite(churn)},
        {"ARPA", Cell::money(last.customers > 0 ? last.mrr / double(last.customers) : kNotGiven), Tone::neutral},
        // Without a month before (or one without MRR) the growth cannot be given.
        {"MoM growth", lastGrowth.kind == CellKind::empty ? Cell::percent(kNotGiven) : lastGrowth, Tone::neutral},
    };
    report.note = kNote;
    report.dataCheck = dataCheckOf(ledger);
    report.dataCheck.skippedLines = table.linesAboveHeader();
    if (report.dataCheck.customerFallbackRows > 0)
        report.dataCheck.customerFallbackHeader = table.headers()[*chosen.customerFallback];

    // An incomplete last month comes first: it explains the findings after it.
    if (report.dataCheck.partialMonth)
        report.findings.push_back({Severity::medium, FindingKind::partialMonth,
                                   {{"date", Cell::plain(report.dataCheck.lastDate)},
                                    {"month", Cell::month(*report.dataCheck.partialMonth)}}});
    // A share, so that each interface language writes and places its percent sign.
    if (std::isfinite(churn) && churn > kHighChurn)
        report.findings.push_back({Severity::high, FindingKind::churnHigh, {{"n", Cell::percent(churn, 1)}}});
    for (Finding& finding : plausibilityFindings(ledger, report.dataCheck, chosen.interval.has_value(), table))
        report.findings.push_back(std::move(finding));
    if (movement.size() >= 2) {
        // Thousands of customers may stop in a large export: the findings
        // are sized once.
        std::vector<std::size_t> stopped;
        for (std::size_t c = 0; c < ledger.customerCount(); ++c)
            if (ledger.mrrIn(c, lastMonth - 1) > 0 && ledger.mrrIn(c, lastMonth) == 0) stopped.push_back(c);
        report.findings.reserve(report.findings.size() + stopped.size());
        for (const std::size_t c : stopped) {
            const Cell amount = Cell::money(ledger.mrrIn(c, lastMonth - 1));
            const std::string customer(shownCustomerKey(ledger.customerKey(c)));
            report.findings.push_back({Severity::medium, FindingKind::customerStoppedPaying,
                                       {{"customer", Cell::plain(customer)}, {"mrr", amount}}, amount, customer});
        }
    }

    report.tables.push_back(movementTable(ledger, movement));
    report.tables.push_back(cohortTable(computeCohorts(ledger)));
    report.tables.push_back(retentionTable(ledger, movement));
    static_assert(kReportTableCount == 3, "the tables above");
    report.customers = customerLedgerOf(std::move(ledger));
    return report;
}

RowsAsRead readRowsAsRead(const LoadedTable& table, const PaymentColumns& columns) {
    return readRowsAsRead(table, TableRowSource(table), columns);
}

RowsAsRead readRowsAsRead(const LoadedTable& head, const RowSource& rows, const PaymentColumns& columns) {
    const LedgerColumns chosen = chosenColumns(head, columns);
    PaymentReading reading = readingFor(head, columns, chosen.amount);
    RowReadings readings;
    reading.readings = &readings;
    RowsAsRead read;
    try {
        const PaymentLedger ledger = readPayments(rows, chosen, reading);
        for (std::size_t c = 0; c < ledger.customerCount(); ++c) {
            read.keyText += ledger.customerKey(c);
            read.keyEnds.push_back(read.keyText.size());
        }
    } catch (const NothingCounted&) {
        // Every row is left out, and the reading says why.
    }
    read.rows = readings.take();
    return read;
}

}  // namespace tallyrise

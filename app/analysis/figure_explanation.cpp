/*
 * Breaks a report figure down into the customers behind it. explainFigure walks the ledger, takes
 * each customer's share from figurePart and adds it up, and only then sorts the list and settles
 * the cents: floating-point sums depend on the order of adding, so sorting first could change the
 * last bits of the total. explainCohort takes the same walk for one cohort cell, picking customers
 * by first month and counting them. customerDetail instead copies one customer's months and hands
 * out a view of its rows, which must not outlive the report.
 */
#include "analysis/figure_explanation.hpp"

#include <algorithm>
#include <array>
#include <utility>

#include "analysis/number_format.hpp"

namespace tallyrise {
namespace {

struct FigureNames {
    Figure figure;
    std::string_view name;
    std::string_view label;
};
// One row per Figure; the array size has to grow with a new row. A size larger than the rows would
// leave blank entries at the end, and figureNamed("") would then return mrr, the enumerator with
// value 0.
constexpr std::array<FigureNames, 11> kNames{{
    {Figure::mrr, "mrr", "MRR"},
    {Figure::customers, "customers", "Customers"},
    {Figure::newMrr, "new", "New"},
    {Figure::expansion, "expansion", "Expansion"},
    {Figure::contraction, "contraction", "Contraction"},
    {Figure::churned, "churned", "Churned"},
    {Figure::firstTime, "first-time", "New (first time)"},
    {Figure::reactivation, "reactivation", "Reactivation"},
    {Figure::startMrr, "start-mrr", "Start MRR"},
    {Figure::logosAtStart, "logos-at-start", "Logos at start"},
    {Figure::logosChurned, "logos-churned", "Logos churned"},
}};

// The MRR a count figure's customer is weighed by: the month before for
// those counted by it.
double weightOf(Figure figure, const CustomerMonth& m) {
    // A churned customer has no MRR left this month, so weighing churned logos by m.mrr would tie
    // them all.
    return figure == Figure::logosAtStart || figure == Figure::logosChurned ? m.before : m.mrr;
}

void sortBySize(Figure figure, std::vector<ExplainedCustomer>& customers) {
    // std::sort does not keep the order of equals, but listedBefore ends on the customer number,
    // which occurs once per list, so the result is repeatable.
    std::sort(customers.begin(), customers.end(),
              [figure](const ExplainedCustomer& a, const ExplainedCustomer& b) { return listedBefore(figure, a, b); });
}

// Rounds each money part to its shown cents, then moves the difference to
// the shown total onto the parts whose rounding moved them most the other way.
void apportionCents(FigureExplanation& out) {
    // Count figures and totals that give no cents leave every shownCents at 0.
    const auto target = moneyCents(out.total);
    if (isCountFigure(out.figure) || !target) return;
    std::int64_t shown = 0;
    for (ExplainedCustomer& c : out.customers) {
        c.shownCents = moneyCents(c.part).value_or(0);
        shown += c.shownCents;
    }
    // Parts 10.004, 10.003 and 5.002 show as 1000, 1000 and 500 cents, 2500 together, while their
    // total 25.009 shows as 2501. The missing cent goes to the first part, whose error of 0.4 is
    // the largest, and it shows 1001.
    std::int64_t missing = *target - shown;
    if (missing == 0 || out.customers.empty()) return;
    // Largest rounding error in the needed direction first.
    std::vector<std::size_t> order(out.customers.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    const auto error = [&](std::size_t i) { return out.customers[i].part * 100 - double(out.customers[i].shownCents); };
    // Parts rounded up have a negative error, so they lead when cents must be taken away. Equal
    // errors keep the list's order, which gives the larger part the cent first.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return missing > 0 ? error(a) > error(b) : error(a) < error(b);
    });
    const std::int64_t step = missing > 0 ? 1 : -1;
    // Moves one cent at a time until the sums agree, starting over at the front if there are more
    // cents than parts. The empty list has already returned, so the modulo never divides by zero.
    for (std::size_t k = 0; missing != 0; k = (k + 1) % order.size()) {
        out.customers[order[k]].shownCents += step;
        missing -= step;
    }
}

}  // namespace

std::string_view figureName(Figure figure) {
    for (const FigureNames& names : kNames)
        if (names.figure == figure) return names.name;
    return "mrr";
}

std::optional<Figure> figureNamed(std::string_view name) {
    for (const FigureNames& names : kNames)
        if (names.name == name) return names.figure;
    // The match is exact, case included. An unknown name gives nothing, where figureName falls
    // back to a valid name.
    return std::nullopt;
}

std::string_view figureLabel(Figure figure) {
    for (const FigureNames& names : kNames)
        if (names.figure == figure) return names.label;
    return "MRR";
}

bool isCountFigure(Figure figure) {
    return figure == Figure::customers || figure == Figure::logosAtStart || figure == Figure::logosChurned;
}

// The same difference of the same two numbers as the report's sums.
std::optional<double> figurePart(Figure figure, const CustomerMonth& m, bool firstMonth) {
    const bool paying = m.mrr > 0;
    // Both movements start from no MRR, so the part is the whole of m.mrr and not a difference.
    const bool freshMrr = m.movement == Movement::newCustomer || m.movement == Movement::reactivation;
    switch (figure) {
    case Figure::mrr: return paying ? std::optional(m.mrr) : std::nullopt;
    case Figure::customers: return paying ? std::optional(1.0) : std::nullopt;
    case Figure::newMrr: return freshMrr ? std::optional(m.mrr) : std::nullopt;
    case Figure::expansion: return m.movement == Movement::expansion ? std::optional(m.mrr - m.before) : std::nullopt;
    // The operands are swapped against expansion to keep the part positive: a drop from 80 to 50
    // gives 30, so larger losses sort first.
    case Figure::contraction:
        return m.movement == Movement::contraction ? std::optional(m.before - m.mrr) : std::nullopt;
    case Figure::churned: return m.movement == Movement::churned ? std::optional(m.before) : std::nullopt;
    case Figure::firstTime:
        return !firstMonth && m.movement == Movement::newCustomer ? std::optional(m.mrr) : std::nullopt;
    case Figure::reactivation: return m.movement == Movement::reactivation ? std::optional(m.mrr) : std::nullopt;
    // Looks at the month before and not at the movement, so customers who then shrink or leave
    // still belong to the starting base. logosAtStart uses the same test and lists the same
    // customers.
    case Figure::startMrr: return !firstMonth && m.before > 0 ? std::optional(m.before) : std::nullopt;
    case Figure::logosAtStart: return !firstMonth && m.before > 0 ? std::optional(1.0) : std::nullopt;
    case Figure::logosChurned:
        return !firstMonth && m.movement == Movement::churned ? std::optional(1.0) : std::nullopt;
    }
    return std::nullopt;
}

bool listedBefore(Figure figure, const ExplainedCustomer& a, const ExplainedCustomer& b) {
    // Count parts are all 1, so the weight decides there. For money it breaks ties: of two
    // expansions by 30, the one reaching 130 comes before the one reaching 80. The comparisons are
    // exact because a tolerance would make the order inconsistent for std::sort.
    if (a.part != b.part) return a.part > b.part;
    if (weightOf(figure, a.month) != weightOf(figure, b.month)) return weightOf(figure, a.month) > weightOf(figure, b.month);
    return a.customer < b.customer;
}

std::optional<FigureExplanation> explainFigure(const AnalysisReport& report, MonthIndex month, Figure figure) {
    const CustomerLedger& ledger = report.customers;
    // A month inside the range in which nobody has a part still gives a result, with total 0 and
    // an empty list.
    if (ledger.customerCount() == 0 || month < ledger.startMonth() || month > ledger.endMonth()) return std::nullopt;
    FigureExplanation out{figure, month, 0, {}};
    const bool firstMonth = month == ledger.startMonth();
    for (std::size_t c = 0; c < ledger.customerCount(); ++c) {
        const auto entry = ledger.monthOf(c, month);
        if (!entry) continue;
        if (const auto part = figurePart(figure, *entry, firstMonth)) {
            out.total += *part;
            out.customers.push_back({c, *part, 0, *entry});
        }
    }
    sortBySize(figure, out.customers);
    apportionCents(out);
    return out;
}

std::optional<FigureExplanation> explainCohort(const AnalysisReport& report, MonthIndex cohort, int monthsAfter) {
    const CustomerLedger& ledger = report.customers;
    const MonthIndex month = cohort + monthsAfter;
    // The cohort needs no check of its own against the end: monthsAfter is not negative, so a
    // month within the report puts the cohort before the end too.
    if (monthsAfter < 0 || monthsAfter > 6 || ledger.customerCount() == 0 || cohort < ledger.startMonth() ||
        month > ledger.endMonth())
        return std::nullopt;
    FigureExplanation out{Figure::customers, month, 0, {}};
    // Tells a cohort that has emptied from one that never existed: four customers who have all
    // left by M3 give a total of 0, a month in which nobody started gives nothing.
    bool anyInCohort = false;
    for (std::size_t c = 0; c < ledger.customerCount(); ++c) {
        if (ledger.firstMonth(c) != cohort) continue;
        anyInCohort = true;
        const auto entry = ledger.monthOf(c, month);
        // An entry can exist for its movement alone, as in the month a customer churns, so its MRR
        // is checked too.
        if (!entry || entry->mrr <= 0) continue;
        out.total += 1;
        out.customers.push_back({c, 1.0, 0, *entry});
    }
    if (!anyInCohort) return std::nullopt;
    sortBySize(Figure::customers, out.customers);
    return out;
}

std::optional<CustomerDetail> customerDetail(const AnalysisReport& report, std::string_view key) {
    const CustomerLedger& ledger = report.customers;
    // The customer without a key goes by the name the lists give it.
    auto customer = ledger.findCustomer(key);
    // Tried only after the exact key, so a customer whose real key equals kNoCustomerName is found
    // first.
    if (!customer && key == kNoCustomerName) customer = ledger.findCustomer("");
    if (!customer) return std::nullopt;
    CustomerDetail detail{*customer, {}, ledger.rows(*customer)};
    detail.months.reserve(ledger.monthCount(*customer));
    for (std::size_t i = 0; i < ledger.monthCount(*customer); ++i) detail.months.push_back(ledger.month(*customer, i));
    return detail;
}

}  // namespace tallyrise

#pragma once
// The English texts of the MRR report that the results view translates: card
// labels, finding titles and details, table titles and columns, and the note.
// Texts that carry a number appear as the catalogs hold them, with "{n}"
// where the number is filled in. The catalog test also reads the texts off a real
// report of the built-in sample, which keeps this list honest.
//
// The first card's label, "MRR (" + month + ")", is not listed: its number is
// the year of a month key, so no single catalog entry could carry it, and
// "MRR" and the month key read the same in every interface language.

#include <array>

namespace tallyrise::testing {

inline constexpr std::array kReportTexts = {
    // cards
    "ARR",
    "Active customers",
    "Avg monthly revenue churn",
    "ARPA",
    "MoM growth",
    // note
    "MRR is rebuilt from your payments: monthly payments count for their month, yearly payments "
    "are spread over 12 months. The movement table splits each month into new, expansion, "
    "contraction and churned MRR.",
    // findings
    "Revenue churn is high",
    "On average {n} of MRR is lost each month to cancellations and downgrades. Healthy SaaS stays "
    "under 2\u20133%.",
    "{customer} stopped paying",
    "{n} customers stopped paying",  // the group of them (groupFindings)
    "Was {mrr} MRR last month.",
    // The incomplete last month: two dates, so named placeholders.
    "Data ends on {date}: {month} is not complete",
    "Its MRR, growth and the customers listed as stopped paying may change once the month is over.",
    // tables
    "MRR by month",
    "Month",
    "MRR",
    "Customers",
    "New",
    "Expansion",
    "Contraction",
    "Churned",
    "Growth",
    "Cohort retention",
    "Cohort",
    "M{n}",
    "Retention by month",
    "Start MRR",
    "Reactivation",
    "Logos at start",
    "Logos churned",
    "Logo churn",
    "Gross MRR churn",
    "Net MRR churn",
    "NRR",
    "GRR",
    "Quick ratio",
    // data check
    "Data check",
    "No date",
    "Unreadable date",
    "No amount",
    "Unreadable amount",
    "Zero amount",
    "Negative amount or refund",
    "Test payment",
    "Type says no sale",
    "Type not known to be a sale",
    "Status says not paid",
    "Status not known to mean paid",
    "One-off sale",
    "After the report's last month",
    // the data check's lists of statuses and row types, and what a value means
    "Statuses",
    "Row types",
    "did not go through",
    "not known to mean paid",
    "no sale",
    "not known to be a sale",
};

}  // namespace tallyrise::testing

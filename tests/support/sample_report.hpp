/*
 * Builds one complete AnalysisReport from literal values: headline cards, a note, findings, three
 * tables and the data check. Nothing is computed here, yet the parts describe the same six months
 * and must agree with each other. The newest month feeds the cards, the movement table feeds the
 * retention table, and the findings repeat figures from both. A change to one amount therefore has
 * to be carried by hand through every part that derives from it.
 */
#pragma once
// The report the built-in sample must give, written out by hand from the
// figures the engine is held to, so these tests do not depend on the engine.

#include "analysis/report.hpp"

namespace tallyrise::test {

// Rates are fractions rounded to three places: June's growth is 250 / 580 = 0.43103, entered as
// 0.431. An exact comparison with an unrounded quotient would fail, while one by written text
// allows for the rounding.
inline AnalysisReport sampleReport() {
    AnalysisReport report;
    // ARR is 830 x 12 = 9960 and ARPA is 830 / 4 = 207.5. The churn is weighted, not a mean of the
    // monthly rates: MRR lost from February to June (250 + 50 + 50 = 350) over the sum of the
    // starting MRRs (2260) gives 0.155.
    report.cards = {
        {"MRR (2026-06)", Cell::money(830), Tone::good},
        {"ARR", Cell::money(9960), Tone::neutral},
        {"Active customers", Cell::count(4), Tone::neutral},
        {"Avg monthly revenue churn", Cell::percent(0.155), Tone::bad, true},
        {"ARPA", Cell::money(207.5), Tone::neutral},
        {"MoM growth", Cell::percent(0.431), Tone::neutral},
    };
    // The pieces join into one string without line breaks, so the space ending each piece keeps
    // the words apart.
    report.note =
        "MRR is rebuilt from your payments: monthly payments count for their month, yearly "
        "payments are spread over 12 months. The movement table splits each month into new, "
        "expansion, contraction and churned MRR.";
    // The churn finding repeats the card's 0.155. Dune's 250 stands twice, as the "mrr" argument
    // and as the finding's amount, and both must change together.
    report.findings = {
        {Severity::medium, FindingKind::partialMonth,
         {{"date", Cell::plain("2026-06-25")}, {"month", Cell::month("2026-06")}}},
        {Severity::high, FindingKind::churnHigh, {{"n", Cell::percent(0.155)}}},
        {Severity::medium, FindingKind::customerStoppedPaying,
         {{"customer", Cell::plain("dune")}, {"mrr", Cell::money(250)}}, Cell::money(250), "dune"},
    };
    // Month rows run newest first, cohorts oldest first, and each row needs one cell per column.
    // June's MRR is 580 + 500 - 250 = 830, and its Start MRR is May's 580. January has no month
    // before it, so its growth is empty and the retention table omits it. May gained no customer,
    // so it has no cohort. A cohort cell is empty once its month lies past June, but 0 when the
    // customers are gone: cora, new in February, is 0 from M2. Quick ratio is kNotGiven where
    // nothing was lost, as in March, but 0.00 in May, where 50 was lost and nothing gained.
    report.tables = {
        {TableId::mrrByMonth,
         "MRR by month",
         {{"month", "Month"}, {"mrr", "MRR"}, {"customers", "Customers"}, {"new", "New"},
          {"expansion", "Expansion"}, {"contraction", "Contraction"}, {"churned", "Churned"},
          {"growth", "Growth"}},
         {
             {Cell::month("2026-06"), Cell::money(830.00), Cell::count(4), Cell::money(500.00),
              Cell::money(0.00), Cell::money(0.00), Cell::money(250.00), Cell::percent(0.431)},
             {Cell::month("2026-05"), Cell::money(580.00), Cell::count(4), Cell::money(0.00),
              Cell::money(0.00), Cell::money(50.00), Cell::money(0.00), Cell::percent(-0.079)},
             {Cell::month("2026-04"), Cell::money(630.00), Cell::count(4), Cell::money(80.00),
              Cell::money(0.00), Cell::money(0.00), Cell::money(50.00), Cell::percent(0.05)},
             {Cell::month("2026-03"), Cell::money(600.00), Cell::count(4), Cell::money(300.00),
              Cell::money(50.00), Cell::money(0.00), Cell::money(0.00), Cell::percent(1.4)},
             {Cell::month("2026-02"), Cell::money(250.00), Cell::count(3), Cell::money(50.00),
              Cell::money(0.00), Cell::money(0.00), Cell::money(0.00), Cell::percent(0.25)},
             {Cell::month("2026-01"), Cell::money(200.00), Cell::count(2), Cell::money(200.00),
              Cell::money(0.00), Cell::money(0.00), Cell::money(0.00), Cell::empty()},
         }},
        {TableId::cohortRetention,
         "Cohort retention",
         {{"cohort", "Cohort"},
          {"customers", "Customers"},
          {"m1", "M1", "M{n}", 1},
          {"m2", "M2", "M{n}", 2},
          {"m3", "M3", "M{n}", 3},
          {"m4", "M4", "M{n}", 4},
          {"m5", "M5", "M{n}", 5},
          {"m6", "M6", "M{n}", 6}},
         {
             {Cell::month("2026-01"), Cell::count(2), Cell::percent(1.0, 0), Cell::percent(1.0, 0),
              Cell::percent(1.0, 0), Cell::percent(1.0, 0), Cell::percent(1.0, 0), Cell::empty()},
             {Cell::month("2026-02"), Cell::count(1), Cell::percent(1.0, 0), Cell::percent(0.0, 0),
              Cell::percent(0.0, 0), Cell::percent(0.0, 0), Cell::empty(), Cell::empty()},
             {Cell::month("2026-03"), Cell::count(1), Cell::percent(1.0, 0), Cell::percent(1.0, 0),
              Cell::percent(0.0, 0), Cell::empty(), Cell::empty(), Cell::empty()},
             {Cell::month("2026-04"), Cell::count(1), Cell::percent(1.0, 0), Cell::percent(1.0, 0),
              Cell::empty(), Cell::empty(), Cell::empty(), Cell::empty()},
             {Cell::month("2026-06"), Cell::count(1), Cell::empty(), Cell::empty(), Cell::empty(),
              Cell::empty(), Cell::empty(), Cell::empty()},
         }},
        // June: fern is new, dune (250) churns; May: dune contracts by 50;
        // April: echo is new, cora (50) churns; March: dune is new, acme
        // expands by 50; February: cora is new.
        {TableId::retentionByMonth,
         "Retention by month",
         {{"month", "Month"}, {"startMrr", "Start MRR"}, {"new", "New"}, {"reactivation", "Reactivation"},
          {"logosAtStart", "Logos at start"}, {"logosChurned", "Logos churned"}, {"logoChurn", "Logo churn"},
          {"grossMrrChurn", "Gross MRR churn"}, {"netMrrChurn", "Net MRR churn"}, {"nrr", "NRR"},
          {"grr", "GRR"}, {"quickRatio", "Quick ratio"}},
         {
             {Cell::month("2026-06"), Cell::money(580.00), Cell::money(500.00), Cell::money(0.00),
              Cell::count(4), Cell::count(1), Cell::percent(0.25), Cell::percent(0.431), Cell::percent(0.431),
              Cell::percent(0.569), Cell::percent(0.569), Cell::ratio(2.00)},
             {Cell::month("2026-05"), Cell::money(630.00), Cell::money(0.00), Cell::money(0.00),
              Cell::count(4), Cell::count(0), Cell::percent(0.0), Cell::percent(0.079), Cell::percent(0.079),
              Cell::percent(0.921), Cell::percent(0.921), Cell::ratio(0.00)},
             {Cell::month("2026-04"), Cell::money(600.00), Cell::money(80.00), Cell::money(0.00),
              Cell::count(4), Cell::count(1), Cell::percent(0.25), Cell::percent(0.083), Cell::percent(0.083),
              Cell::percent(0.917), Cell::percent(0.917), Cell::ratio(1.60)},
             {Cell::month("2026-03"), Cell::money(250.00), Cell::money(300.00), Cell::money(0.00),
              Cell::count(3), Cell::count(0), Cell::percent(0.0), Cell::percent(0.0), Cell::percent(-0.2),
              Cell::percent(1.2), Cell::percent(1.0), Cell::ratio(kNotGiven)},
             {Cell::month("2026-02"), Cell::money(200.00), Cell::money(50.00), Cell::money(0.00),
              Cell::count(2), Cell::count(0), Cell::percent(0.0), Cell::percent(0.0), Cell::percent(0.0),
              Cell::percent(1.0), Cell::percent(1.0), Cell::ratio(kNotGiven)},
         }},
    };
    // Every row counts; the last payment is on 25 June.
    report.dataCheck.rowsRead = 16;
    // Equal to the rows read, so no row counts as left out.
    report.dataCheck.rowsUsed = 16;
    report.dataCheck.lastDate = "2026-06-25";
    // The last payment falls before 30 June, so the month is incomplete; the first finding states
    // the same date and month.
    report.dataCheck.partialMonth = "2026-06";
    // One text fills the first three fields because the sample's headers are spelled like the
    // roles they are matched to.
    for (const char* role : {"customer", "date", "amount", "interval"})
        report.dataCheck.columns.push_back({role, role, role, ColumnReason::header});
    return report;
}

}  // namespace tallyrise::test

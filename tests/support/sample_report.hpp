#pragma once
// The report the built-in sample must give, written out by hand from the
// figures the engine is held to, so these tests do not depend on the engine.

#include "analysis/report.hpp"

namespace tallyrise::test {

inline AnalysisReport sampleReport() {
    AnalysisReport report;
    report.cards = {
        {"MRR (2026-06)", "830.00", Tone::good},
        {"ARR", "9,960.00", Tone::neutral},
        {"Active customers", "4", Tone::neutral},
        {"Avg monthly revenue churn", "15.5%", Tone::bad, true},
        {"ARPA", "207.50", Tone::neutral},
        {"MoM growth", "43.1%", Tone::neutral},
    };
    report.note =
        "MRR is rebuilt from your payments: monthly payments count for their month, yearly "
        "payments are spread over 12 months. The movement table splits each month into new, "
        "expansion, contraction and churned MRR.";
    report.findings = {
        {Severity::medium, "Data ends on 2026-06-25: 2026-06 is not complete",
         "Its MRR, growth and the customers listed as stopped paying may change once the month is over.",
         std::nullopt},
        {Severity::high, "Revenue churn is high",
         "On average 15.5% of MRR is lost each month to cancellations and downgrades. Healthy "
         "SaaS stays under 2\u20133%.",
         std::nullopt},
        {Severity::medium, "dune stopped paying", "Was 250.00 MRR last month.", "250.00",
         FindingKind::customerStoppedPaying, "dune"},
    };
    report.tables = {
        {"MRR by month",
         {"Month", "MRR", "Customers", "New", "Expansion", "Contraction", "Churned", "Growth"},
         {
             {"2026-06", "830.00", "4", "500.00", "0.00", "0.00", "250.00", "43.1%"},
             {"2026-05", "580.00", "4", "0.00", "0.00", "50.00", "0.00", "-7.9%"},
             {"2026-04", "630.00", "4", "80.00", "0.00", "0.00", "50.00", "5.0%"},
             {"2026-03", "600.00", "4", "300.00", "50.00", "0.00", "0.00", "140.0%"},
             {"2026-02", "250.00", "3", "50.00", "0.00", "0.00", "0.00", "25.0%"},
             {"2026-01", "200.00", "2", "200.00", "0.00", "0.00", "0.00", ""},
         }},
        {"Cohort retention",
         {"Cohort", "Customers", "M1", "M2", "M3", "M4", "M5", "M6"},
         {
             {"2026-01", "2", "100%", "100%", "100%", "100%", "100%", ""},
             {"2026-02", "1", "100%", "0%", "0%", "0%", "", ""},
             {"2026-03", "1", "100%", "100%", "0%", "", "", ""},
             {"2026-04", "1", "100%", "100%", "", "", "", ""},
             {"2026-06", "1", "", "", "", "", "", ""},
         }},
        // June: fern is new, dune (250) churns; May: dune contracts by 50;
        // April: echo is new, cora (50) churns; March: dune is new, acme
        // expands by 50; February: cora is new.
        {"Retention by month",
         {"Month", "Start MRR", "New", "Reactivation", "Logos at start", "Logos churned", "Logo churn",
          "Gross MRR churn", "Net MRR churn", "NRR", "GRR", "Quick ratio"},
         {
             {"2026-06", "580.00", "500.00", "0.00", "4", "1", "25.0%", "43.1%", "43.1%", "56.9%", "56.9%", "2.00"},
             {"2026-05", "630.00", "0.00", "0.00", "4", "0", "0.0%", "7.9%", "7.9%", "92.1%", "92.1%", "0.00"},
             {"2026-04", "600.00", "80.00", "0.00", "4", "1", "25.0%", "8.3%", "8.3%", "91.7%", "91.7%", "1.60"},
             {"2026-03", "250.00", "300.00", "0.00", "3", "0", "0.0%", "0.0%", "-20.0%", "120.0%", "100.0%", "-"},
             {"2026-02", "200.00", "50.00", "0.00", "2", "0", "0.0%", "0.0%", "0.0%", "100.0%", "100.0%", "-"},
         }},
    };
    // Every row counts; the last payment is on 25 June.
    report.dataCheck.rowsRead = 16;
    report.dataCheck.rowsUsed = 16;
    report.dataCheck.lastDate = "2026-06-25";
    report.dataCheck.partialMonth = "2026-06";
    for (const char* role : {"customer", "date", "amount", "interval"})
        report.dataCheck.columns.push_back({role, role, role, ColumnReason::header});
    return report;
}

}  // namespace tallyrise::test

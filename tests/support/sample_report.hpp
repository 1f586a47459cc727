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
        {"Avg monthly revenue churn", "15.5%", Tone::bad},
        {"ARPA", "207.50", Tone::neutral},
        {"MoM growth", "43.1%", Tone::neutral},
    };
    report.note =
        "MRR is rebuilt from your payments: monthly payments count for their month, yearly "
        "payments are spread over 12 months. The movement table splits each month into new, "
        "expansion, contraction and churned MRR.";
    report.findings = {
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
    };
    return report;
}

}  // namespace tallyrise::test

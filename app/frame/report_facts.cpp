/*
 * Tallies the findings of a controller's report by severity, as a list of maps that QML can read.
 * Without a controller or a report the list is empty.
 */
#include "frame/report_facts.hpp"

#include <QVariantMap>

#include <algorithm>

namespace tallyrise {

QVariantList ReportFacts::severityCounts(AppController* controller) const {
    QVariantList counts;
    if (!controller || !controller->report()) return counts;
    const auto& findings = controller->report()->findings;
    // The order of kAllSeverities sets the order of the result. Three findings of one severity and
    // none of another give a single entry with count 3.
    for (Severity severity : kAllSeverities) {
        const auto count = std::count_if(findings.begin(), findings.end(),
                                         [severity](const Finding& finding) { return finding.severity == severity; });
        if (count > 0)
            counts.append(QVariantMap{{"severity", QString::fromUtf8(severityName(severity).data(),
                                                                      static_cast<qsizetype>(severityName(severity).size()))},
                                      {"count", static_cast<int>(count)}});
    }
    return counts;
}

}  // namespace tallyrise

/*
 * Derives the groups, the cards and their total from a report and an optional severity. A change
 * of either, or of the number style, ends in showFindings, which filters the findings once and
 * splits them between the group model and the cards. The severity counts come from the whole
 * report, so the filter leaves them alone.
 */
#include "ui/results/findings_view.hpp"

#include "report/finding_groups.hpp"
#include "ui/l10n/localization.hpp"
#include "ui/platform/utf8_text.hpp"

namespace tallyrise {

FindingsView::FindingsView(QObject* parent)
    : QObject(parent), severityCounts_(this), findings_(this), findingGroups_(this) {}

void FindingsView::setReport(const AnalysisReportPtr& report) {
    if (report == report_) return;
    report_ = report;
    severityCounts_.replace(severityCountRecords(report_.get()));
    // A new report is seen whole; without one the filter waits for the next.
    if (report_ && severityFilter_) {
        // Reset here and not through setSeverityFilter, which would build the lists a second time.
        severityFilter_.reset();
        Q_EMIT severityFilterChanged();
    }
    showFindings();
}

void FindingsView::setSeverityFilter(std::optional<Severity> severity) {
    if (severity == severityFilter_) return;
    severityFilter_ = severity;
    Q_EMIT severityFilterChanged();
    showFindings();
}

void FindingsView::toggleSeverity(Severity severity) {
    setSeverityFilter(severityFilter_ == severity ? std::nullopt : std::optional<Severity>(severity));
}

void FindingsView::toggleSeverity(const QString& name) {
    // A name that matches no severity leaves the filter as it is.
    for (Severity severity : kAllSeverities)
        if (toQ(severityName(severity)) == name) return toggleSeverity(severity);
}

std::vector<Finding> FindingsView::visibleFindings() const {
    std::vector<Finding> shown;
    if (!report_) return shown;
    for (const auto& finding : report_->findings)
        if (!severityFilter_ || finding.severity == *severityFilter_) shown.push_back(finding);
    return shown;
}

void FindingsView::showFindings() {
    // The findings of a group are listed in it, not as cards of their own.
    const std::vector<Finding> shown = visibleFindings();
    findingGroups_.setFindings(shown);
    std::vector<const Finding*> singles;
    // The positions and the pointers both refer to `shown`, which must stay unchanged until
    // findingRecords has read them.
    for (const std::size_t at : groupFindings(shown).singles) singles.push_back(&shown[at]);
    findings_.replace(findingRecords(singles, kFindingLimit, shownNumberStyle()));
    // Counted before the limit: 450 single findings give a total of 450, though the limit is 300.
    const int total = static_cast<int>(singles.size());
    if (std::exchange(findingTotal_, total) != total) Q_EMIT findingTotalChanged();
}

void FindingsView::restyle() {
    // Comes first because it forces the groups to be rebuilt; showFindings then finds them
    // unchanged and renews only the cards.
    findingGroups_.restyle(visibleFindings());
    showFindings();
}

QString FindingsView::severityFilterName() const {
    return severityFilter_ ? toQ(severityName(*severityFilter_)) : QString();
}

}  // namespace tallyrise

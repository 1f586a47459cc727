/*
 * Builds the chart model from the current report and answers the property reads from it. A
 * different report or a new number style rebuilds the whole model; without a model the getters
 * give 0 or an empty string.
 */
#include "ui/results/chart_data.hpp"

#include "ui/l10n/localization.hpp"

namespace tallyrise {
namespace {

QString toQ(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

void ChartData::setReport(const AnalysisReportPtr& report) {
    if (report == report_) return;
    report_ = report;
    restyle();
}

void ChartData::restyle() {
    // Read before charts_ is replaced, so availableChanged goes out only when charts appear or
    // vanish.
    const bool wasAvailable = available();
    charts_ = report_ ? chartsForReport(*report_, shownNumberStyle()) : std::nullopt;
    Q_EMIT chartsChanged();
    if (wasAvailable != available()) Q_EMIT availableChanged();
}

int ChartData::monthCount() const { return charts_ ? int(charts_->months.size()) : 0; }

int ChartData::totalMonths() const { return charts_ ? int(charts_->totalMonths) : 0; }

// front() needs a month, so a model that is present must not be empty.
QString ChartData::firstMonth() const { return charts_ ? toQ(charts_->months.front().month) : QString(); }

QString ChartData::latestMonth() const { return charts_ ? toQ(charts_->latest().month) : QString(); }

QString ChartData::latestMrr() const { return charts_ ? toQ(charts_->latest().mrrText) : QString(); }

QString ChartData::partialMonth() const {
    return charts_ && charts_->latestPartial ? toQ(charts_->latest().month) : QString();
}

}  // namespace tallyrise

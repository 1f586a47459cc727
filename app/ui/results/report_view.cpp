/*
 * Hands one report to the cards, charts, data check, findings and tables, and has them all
 * rewritten when the language changes. The report is kept both to recognise it when it is shown
 * again and to format its figures anew.
 */
#include "ui/results/report_view.hpp"

#include "report/partial_month.hpp"
#include "ui/l10n/localization.hpp"
#include "ui/platform/utf8_text.hpp"

namespace tallyrise {
namespace {

PartialMonthView partialMonthView(const AnalysisReport* report) {
    const std::optional<PartialMonth> partial = report ? partialMonthOf(*report, shownNumberStyle()) : std::nullopt;
    if (!partial) return {};
    // The values fill the fields in the order they are declared, so reordering the struct means
    // reordering these.
    return {true, toQ(partial->month), toQ(partial->lastDate), toQ(partial->completeMonth), toQ(partial->completeMrr),
            toQ(partial->completeGrowth)};
}

}  // namespace

ReportView::ReportView(QObject* parent)
    : QObject(parent), cards_(this), charts_(this), dataCheck_(this), findings_(this), tables_(this) {
    connect(&Localization::instance(), &Localization::languageChanged, this, &ReportView::restyle);
}

void ReportView::show(const AnalysisReportPtr& report, const AnalysisReportPtr& failedCheck) {
    // Stands before the early return because the failed check can change while the report stays
    // null.
    dataCheck_.showReport(report ? report : failedCheck);
    if (report == report_) return;
    report_ = report;
    cards_.replace(cardRecords(report_.get(), shownNumberStyle()));
    charts_.setReport(report_);
    findings_.setReport(report_);
    tables_.setReport(report_);
    partialMonth_ = partialMonthView(report_.get());
    Q_EMIT partialMonthChanged();
}

void ReportView::restyle() {
    cards_.replace(cardRecords(report_.get(), shownNumberStyle()));
    // The parts are restyled rather than given the report again: the findings, for one, ignore a
    // report they already hold.
    charts_.restyle();
    dataCheck_.restyle();
    findings_.restyle();
    tables_.restyle();
    partialMonth_ = partialMonthView(report_.get());
    Q_EMIT partialMonthChanged();
}

ReportView::State ReportView::state() const {
    return {findings_.severityFilter(), tables_.selectedTableIndex(), tables_.rowSearch()};
}

void ReportView::restore(const State& state) {
    // Call after show(): a new report clears the severity filter, so one restored earlier would be
    // lost.
    findings_.setSeverityFilter(state.severityFilter);
    tables_.selectTable(state.selectedTableIndex);
    tables_.searchRows(QString::fromStdString(state.rowSearch));
}

}  // namespace tallyrise

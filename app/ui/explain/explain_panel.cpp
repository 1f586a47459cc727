/*
 * Turns a request to open a card, table cell, chart month, finding or customer into levels on a
 * stack, and fills the lists and texts for the level on top. The open methods work out a target,
 * start() empties the stack and push() adds the level and calls show(), which also redraws after a
 * step back, a close or a language change. A level holds what to explain and not the results, so
 * show() works them out again from the current report. showFigures(), showCustomers() and
 * showCustomer() use report() without a check and rely on show() having made it.
 */
#include "ui/explain/explain_panel.hpp"

#include <algorithm>
#include <cstdint>

#include "analysis/month_index.hpp"
#include "analysis/row_screening.hpp"
#include "report/figure_display.hpp"
#include "report/finding_groups.hpp"
#include "ui/l10n/localization.hpp"
#include "ui/platform/utf8_text.hpp"

namespace tallyrise {
namespace {

// In the interface language's number style, like the cards the panel explains.
QString money(double amount) { return toQ(figureForDisplay(Cell::money(amount), shownNumberStyle())); }

// The cast comes before the division, so the cents survive: 12345 gives 123.45, where an integer
// division would give 123.
QString centsText(std::int64_t cents) { return money(double(cents) / 100); }

QString intervalName(IntervalRead read) {
    switch (read) {
    case IntervalRead::blank: return QStringLiteral("blank");
    case IntervalRead::named: return QStringLiteral("named");
    case IntervalRead::unknown: return QStringLiteral("unknown");
    }
    return QStringLiteral("blank");
}

}  // namespace

ExplainPanel::ExplainPanel(QObject* parent)
    : QObject(parent), figures_(this), customers_(this), months_(this), fileRows_(this) {
    // The open level is listed anew in the new language's number style.
    connect(&Localization::instance(), &Localization::languageChanged, this, &ExplainPanel::show);
}

void ExplainPanel::setSession(Session* session) {
    if (session == session_) return;
    // Drops every connection from the old session's analysis to this panel; otherwise a new report
    // in a session no longer shown would still close it.
    if (session_) disconnect(session_->analysis(), nullptr, this, nullptr);
    session_ = session;
    // A new report makes other lists: the panel closes rather than explain old figures.
    if (session_) connect(session_->analysis(), &AnalysisRun::reportChanged, this, &ExplainPanel::close);
    // Closed before the signal goes out, so whatever reacts to the new session finds no level of
    // the old one.
    close();
    Q_EMIT sessionChanged();
}

// Null without a session or before it has a report. session_ is a QPointer and turns null when the
// session is destroyed, so the methods ask here each time instead of keeping the pointer.
const AnalysisReport* ExplainPanel::report() const {
    return session_ && session_->analysis()->report() ? session_->analysis()->report().get() : nullptr;
}

// Names the kind after push() has settled it: a card opened as "figures" with a single figure
// reads "customers" here.
QString ExplainPanel::level() const {
    if (levels_.empty()) return {};
    switch (levels_.back().kind) {
    case Level::figures: return QStringLiteral("figures");
    case Level::customers: return QStringLiteral("customers");
    case Level::customer: return QStringLiteral("customer");
    }
    return {};
}

// The sign is checked before the cast, since -1 would become a huge index. cardTarget() checks the
// upper bound itself.
bool ExplainPanel::cardOpens(int card) const {
    const AnalysisReport* shown = report();
    return shown && card >= 0 && cardTarget(*shown, std::size_t(card)).opens();
}

// Once cardOpens() is true, the report exists and `card` is a valid index, so both are used below
// without another check.
bool ExplainPanel::openCard(int card) {
    if (!cardOpens(card)) return false;
    const AnalysisReport& shown = *report();
    return start({Level::figures, cardTarget(shown, std::size_t(card)), toQ(shown.cards[std::size_t(card)].label)});
}

// The table index is checked here because this method indexes the tables itself; a column past the
// end or the label column 0 is turned down by cellTarget().
bool ExplainPanel::cellOpens(int table, const QString& rowKey, int column) const {
    const AnalysisReport* shown = report();
    if (!shown || table < 0 || std::size_t(table) >= shown->tables.size() || column < 0) return false;
    return cellTarget(*shown, shown->tables[std::size_t(table)].id, rowKey.toStdString(), std::size_t(column)).opens();
}

bool ExplainPanel::openCell(int table, const QString& rowKey, int column) {
    if (!cellOpens(table, rowKey, column)) return false;
    const ResultTable& shown = report()->tables[std::size_t(table)];
    // The column header becomes the title only when the cell opens several figures, as a ratio
    // does. A single figure is titled by its own label in showCustomers().
    return start({Level::figures, cellTarget(*report(), shown.id, rowKey.toStdString(), std::size_t(column)),
                  toQ(shown.columns[std::size_t(column)].header)});
}

bool ExplainPanel::openChartMonth(bool movement, const QString& month, int part) {
    const AnalysisReport* shown = report();
    if (!shown) return false;
    FigureTarget target = chartTarget(*shown, movement, month.toStdString(), part);
    return target.opens() && start({Level::figures, std::move(target), QStringLiteral("Movement by month")});
}

// Needs a session with a report: findingTarget() checks report() before it calls this. The result
// is a reference to the cache, which a later call may refill.
const std::vector<ExplainPanel::SingleFinding>& ExplainPanel::singleFindings() const {
    const FindingsView& findings = *session_->results()->findingsView();
    // Both the report and the filter are part of the cache's key, because a finding's index counts
    // only the findings visible under the current filter.
    if (singlesReport_ != session_->analysis()->report() || singlesFilter_ != findings.severityFilter()) {
        singlesReport_ = session_->analysis()->report();
        singlesFilter_ = findings.severityFilter();
        const std::vector<Finding> visible = findings.visibleFindings();
        singles_.clear();
        for (const std::size_t at : groupFindings(visible).singles)
            singles_.push_back({visible[at].severity, visible[at].kind, visible[at].subject});
        // In the order the list shows them: the most severe first.
        std::stable_sort(singles_.begin(), singles_.end(),
                         [](const SingleFinding& a, const SingleFinding& b) { return a.severity < b.severity; });
    }
    return singles_;
}

// Has three kinds of result: no value when the finding opens nothing, a target with figures, or an
// empty target for a customer who stopped paying, whose key goes to `customer`. findingOpens()
// needs no key and passes null.
std::optional<FigureTarget> ExplainPanel::findingTarget(int finding, std::string* customer) const {
    const AnalysisReport* shown = report();
    if (!shown || finding < 0) return std::nullopt;
    const std::vector<SingleFinding>& singles = singleFindings();
    if (std::size_t(finding) >= singles.size()) return std::nullopt;
    const SingleFinding& found = singles[std::size_t(finding)];
    if (found.kind == FindingKind::churnHigh) return churnFindingTarget(*shown);
    if (found.kind == FindingKind::customerStoppedPaying) {
        if (customer) *customer = found.subject;
        return FigureTarget{};
    }
    return std::nullopt;
}

bool ExplainPanel::findingOpens(int finding) const { return findingTarget(finding, nullptr).has_value(); }

bool ExplainPanel::openFinding(int finding) {
    std::string customer;
    const std::optional<FigureTarget> target = findingTarget(finding, &customer);
    if (!target) return false;
    if (target->opens()) return start({Level::figures, *target, {}});
    return openCustomer(toQ(customer));
}

bool ExplainPanel::openCustomer(const QString& key) {
    const AnalysisReport* shown = report();
    // The key as the lists show it: customerDetail takes "(no customer)" for
    // the rows without one.
    if (!shown || !customerDetail(*shown, key.toStdString())) return false;
    // From a closed panel the customer is the first level, so back() closes it; over an open level
    // it is pushed on top, so back() returns to that level.
    Level level{Level::customer, {}, {}, key.toStdString()};
    return levels_.empty() ? start(std::move(level)) : push(std::move(level));
}

void ExplainPanel::openFigureRow(int row) {
    if (levels_.empty() || levels_.back().kind != Level::figures) return;
    const std::vector<FigureRef>& figures = levels_.back().target.figures;
    if (row < 0 || std::size_t(row) >= figures.size()) return;
    // Must be noted before push(), after which back() is the new level. show() hands it out as
    // returnRow_ once that level is closed.
    levels_.back().openedRow = row;
    // The new level gets its own copy of the figure before push() grows levels_, which may move
    // the levels and leave the `figures` reference dangling.
    push({Level::customers, {{figures[std::size_t(row)]}, std::nullopt}, {}});
}

void ExplainPanel::openCustomerRow(int row) {
    const AnalysisReport* shown = report();
    if (!shown || levels_.empty() || levels_.back().kind != Level::customers) return;
    if (row < 0 || std::size_t(row) >= listedCustomers_.size()) return;
    levels_.back().openedRow = row;
    // The row is only a position in the list; listedCustomers_, filled in the same order by
    // showCustomers(), gives the customer behind it.
    push({Level::customer, {}, {}, std::string(shown->customers.customerKey(listedCustomers_[std::size_t(row)]))});
}

void ExplainPanel::back() {
    if (levels_.empty()) return;
    levels_.pop_back();
    show();
}

void ExplainPanel::close() {
    // Already closed and cleared: returning here avoids a levelChanged signal for nothing.
    if (levels_.empty() && title_.isEmpty()) return;
    levels_.clear();
    show();
}

// Empty for a cohort cell too, whose target has a cohort and no figures.
std::optional<FigureRef> ExplainPanel::shownFigure() const {
    if (levels_.empty() || levels_.back().kind != Level::customers || levels_.back().target.figures.empty())
        return std::nullopt;
    return levels_.back().target.figures.front();
}

bool ExplainPanel::start(Level level) {
    levels_.clear();
    return push(std::move(level));
}

bool ExplainPanel::push(Level level) {
    // A single figure goes straight to its customers.
    if (level.kind == Level::figures && level.target.figures.size() == 1 && !level.target.cohort)
        level.kind = Level::customers;
    // A cohort cell has one list of customers and nothing to choose from, so it skips the choice
    // as well.
    if (level.kind == Level::figures && level.target.cohort) level.kind = Level::customers;
    levels_.push_back(std::move(level));
    show();
    return true;
}

// Resets every text first, so a level that doesn't set one can't show the value of the level
// before. Only the top level's lists are refilled; the others keep their rows until the panel
// closes.
void ExplainPanel::show() {
    title_.clear();
    month_.clear();
    figureText_.clear();
    sumText_.clear();
    firstMonth_.clear();
    countFigure_ = false;
    peakMrr_ = 0;
    // A level just pushed has opened nothing and gives -1; a level come back to still has the row
    // it opened.
    returnRow_ = levels_.empty() ? -1 : levels_.back().openedRow;
    if (levels_.empty() || !report()) {
        levels_.clear();
        listedCustomers_.clear();
        figures_.replace({});
        customers_.replace({});
        months_.replace({});
        fileRows_.replace({});
    } else {
        const Level& top = levels_.back();
        switch (top.kind) {
        case Level::figures: showFigures(top); break;
        case Level::customers: showCustomers(top); break;
        case Level::customer: showCustomer(top); break;
        }
    }
    // Sent last, because every property of the panel's state notifies through this one signal and
    // must be up to date when read.
    Q_EMIT levelChanged();
}

void ExplainPanel::showFigures(const Level& level) {
    const AnalysisReport& shown = *report();
    title_ = level.label;
    // The title line takes the first figure's month, while each row carries its own: a growth
    // lists the MRR of 2026-05 and of 2026-04 under 2026-05.
    month_ = level.target.figures.empty() ? QString() : toQ(monthKey(level.target.figures.front().month));
    std::vector<FigureChoice> rows;
    for (const FigureRef& ref : level.target.figures) {
        const std::optional<FigureExplanation> explained = explainFigure(shown, ref.month, ref.figure);
        const double total = explained ? explained->total : 0;
        rows.push_back({toQ(figureLabel(ref.figure)), toQ(monthKey(ref.month)),
                        isCountFigure(ref.figure) ? QString::number(explained ? explained->customers.size() : 0)
                                                  : money(total)});
    }
    figures_.replace(std::move(rows));
}

void ExplainPanel::showCustomers(const Level& level) {
    const AnalysisReport& shown = *report();
    const FigureTarget& target = level.target;
    std::optional<FigureExplanation> explained;
    bool moneyFigure = false;
    bool newFigure = false;
    if (target.cohort) {
        explained = explainCohort(shown, target.cohort->cohort, target.cohort->monthsAfter);
        title_ = target.cohort->monthsAfter == 0 ? QStringLiteral("Customers")
                                                 : QStringLiteral("M%1").arg(target.cohort->monthsAfter);
        // The month is the cohort's own, not the one reached: cohort 2026-01 three months on shows
        // "M3" with 2026-01.
        month_ = toQ(monthKey(target.cohort->cohort));
    } else {
        const FigureRef& ref = target.figures.front();
        explained = explainFigure(shown, ref.month, ref.figure);
        moneyFigure = !isCountFigure(ref.figure);
        newFigure = ref.figure == Figure::newMrr;
        title_ = toQ(figureLabel(ref.figure));
        month_ = toQ(monthKey(ref.month));
    }
    countFigure_ = !moneyFigure;
    std::vector<ExplainedRow> rows;
    listedCustomers_.clear();
    // Summed as whole cents, so the total is exactly that of the parts listed: 1050 and 995 make
    // 2045, shown as 20.45, with no drift from adding doubles.
    std::int64_t cents = 0;
    if (explained) {
        rows.reserve(explained->customers.size());
        listedCustomers_.reserve(explained->customers.size());
        for (const ExplainedCustomer& customer : explained->customers) {
            cents += customer.shownCents;
            listedCustomers_.push_back(customer.customer);
            // A count's parts are 1 each: the customer's MRR says more.
            const double mrr = customer.month.mrr != 0 ? customer.month.mrr : customer.month.before;
            // In a count, a customer whose MRR is 0 this month shows the amount from before: 0 now
            // and 50 before reads 50. The last field marks reactivations, and only in the new MRR
            // list.
            rows.push_back({toQ(shownCustomerKey(shown.customers.customerKey(customer.customer))),
                            moneyFigure ? centsText(customer.shownCents) : money(mrr),
                            newFigure && customer.month.movement == Movement::reactivation});
        }
    }
    const std::size_t count = explained ? explained->customers.size() : 0;
    figureText_ = moneyFigure ? money(explained ? explained->total : 0) : QString::number(count);
    sumText_ = moneyFigure ? centsText(cents) : QString::number(count);
    customers_.replace(std::move(rows));
}

void ExplainPanel::showCustomer(const Level& level) {
    const AnalysisReport& shown = *report();
    const std::optional<CustomerDetail> detail = customerDetail(shown, level.customerKey);
    title_ = toQ(shownCustomerKey(level.customerKey));
    std::vector<CustomerMonthRow> months;
    std::vector<CountedFileRow> rows;
    if (detail) {
        firstMonth_ = toQ(monthKey(shown.customers.firstMonth(detail->customer)));
        // Every month from its first to its last entry, the months without
        // MRR between them too, so the chart's bars keep the calendar.
        for (std::size_t at = 0; at < detail->months.size(); ++at) {
            const CustomerMonth& entry = detail->months[at];
            // Fills the months strictly between two entries: after 2026-01, an entry for 2026-04
            // first adds 2026-02 and 2026-03 at zero. Neighbouring months add none, and the first
            // entry has no predecessor to look at.
            if (at > 0)
                for (MonthIndex gap = detail->months[at - 1].month + 1; gap < entry.month; ++gap)
                    months.push_back({toQ(monthKey(gap)), money(0), 0, {}});
            months.push_back({toQ(monthKey(entry.month)), money(entry.mrr), entry.mrr, toQ(movementName(entry.movement))});
            peakMrr_ = std::max(peakMrr_, entry.mrr);
        }
        rows.reserve(detail->rows.size());
        for (const CountedRow& row : detail->rows)
            rows.push_back({int(row.fileRow()), money(row.amount()), toQ(isoDate(row.date())),
                            intervalName(row.interval()), row.spread(), money(row.perMonth())});
    }
    // Replaced even when no detail was found, so the lists end up empty instead of keeping another
    // customer's rows.
    months_.replace(std::move(months));
    fileRows_.replace(std::move(rows));
}

}  // namespace tallyrise

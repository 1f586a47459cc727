/*
 * Holds the application's state and turns user actions into changes of it, announced through
 * changed(). Tables come from loadSample or loadFile, options from setOption and the automatic
 * mapping, and run hands copies of both to a background job whose report replaces report_. The
 * jobs use only what they captured, none of the controller's members; the callbacks store the
 * results and clear busy_ before the second changed(). The view methods compute their answers
 * afresh from the report, filter, table choice and search, so there is no cached list to keep in
 * step.
 */
#include "frame/app_controller.hpp"

#include <QDebug>

#include <algorithm>
#include <exception>

#include "analysis/background_run.hpp"
#include "analysis/column_mapping.hpp"
#include "intake/load_table.hpp"
#include "results/finding_groups.hpp"
#include "results/report_numbers.hpp"

namespace tallyrise {
namespace {

QString toQ(std::string_view text) {
    // The length is passed because a string_view need not end in a null character.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string toStd(const QString& text) { return text.toStdString(); }

// The match is exact, including case. An unknown name gives nullopt, which toggleSeverity ignores.
std::optional<Severity> severityFromName(const QString& name) {
    for (Severity severity : kAllSeverities)
        if (toQ(severityName(severity)) == name) return severity;
    return std::nullopt;
}

}  // namespace

AppController::AppController(const ToolDefinition& tool, QObject* parent)
    : AppController(
          tool,
          [](const std::string& bytes, const std::string& fileName) {
              // The size limit belongs to this default loader; a loader passed to the other
              // constructor has to set its own.
              return loadTableFile(bytes, fileName, kUserFileMaxBytes);
          },
          parent) {}

AppController::AppController(const ToolDefinition& tool, TableLoader loader, QObject* parent)
    : QObject(parent), tool_(tool), loader_(std::move(loader)) {
    resetOptions();
    // The report's views follow it; each does nothing while the report stays.
    connect(this, &AppController::changed, this, [this] {
        // This connection is made in the constructor, so it runs before slots connected later: by
        // the time they read the charts, groups or shown table, these already follow the new
        // report.
        charts_.setReport(report_);
        findingGroups_.setFindings(visibleFindings());
        shownTable_.setTable(report_, shownTableIndex());
    });
    // Reordering changes what filteredRowIndices returns, so the screens must read again. It also
    // runs the lambda above, so setTable must not signal a reorder for an unchanged table, or the
    // two would call each other without end.
    connect(&shownTable_, &ShownTable::rowsReordered, this, &AppController::changed);
}

// A tool without slots counts as ready, as all_of is true for an empty range.
bool AppController::isReady() const {
    return std::all_of(tool_.slots.begin(), tool_.slots.end(),
                       [&](const FileSlot& slot) { return loadedTables_.count(slot.id) > 0; });
}

std::vector<std::string> AppController::columnKeysFor(const std::string& slotId) const {
    const auto found = loadedTables_.find(slotId);
    return found == loadedTables_.end() ? std::vector<std::string>{} : found->second->keys();
}

void AppController::setOption(const std::string& optionId, const std::string& value) {
    optionValues_[optionId] = value;
    // The report was computed with the old value and would no longer match the options shown.
    report_.reset();
    Q_EMIT changed();
}

// Emits nothing itself: loadSample and startOver send one changed() when all their changes are in
// place. Only the tool's own options are overwritten; values stored under other ids stay.
void AppController::resetOptions() {
    for (const auto& option : tool_.options) optionValues_[option.id] = option.defaultValue;
}

void AppController::autoMapColumns() { autoMapOptionValues(tool_, loadedTables_, optionValues_); }

void AppController::loadSample() {
    loadedTables_.clear();
    for (const auto& slot : tool_.slots) {
        // Calls loadTableFile directly instead of loader_, so an injected loader never sees the
        // samples.
        loadedTables_[slot.id] = std::make_shared<const LoadedTable>(
            loadTableFile(slot.sampleCsv, "sample-" + slot.id + ".csv"));
    }
    // The defaults must go in before the mapping; the other way round they would overwrite the
    // mapped columns.
    resetOptions();
    autoMapColumns();
    report_.reset();
    errorText_.reset();
    Q_EMIT changed();
}

void AppController::startOver() {
    loadedTables_.clear();
    resetOptions();
    report_.reset();
    errorText_.reset();
    Q_EMIT changed();
}

void AppController::loadFile(std::string bytes, std::string fileName, std::function<void()> onDone) {
    busy_ = true;
    Q_EMIT changed();
    // The job owns the bytes and a copy of the loader, so the worker reads nothing that the
    // controller might change meanwhile.
    std::function<LoadedTablePtr()> job = [bytes = std::move(bytes), fileName = std::move(fileName),
                                           loader = loader_] {
        return std::make_shared<const LoadedTable>(loader(bytes, fileName));
    };
    runInBackground<LoadedTablePtr>(std::move(job), this, [this, onDone](JobOutcome<LoadedTablePtr> outcome) {
        try {
            // The file goes into the first slot, so the tool needs at least one. The right side is
            // evaluated first: if value() throws, no empty entry is created that isReady would
            // count, and the previous table and report stay.
            loadedTables_[tool_.slots.front().id] = outcome.value();
            autoMapColumns();
            errorText_.reset();
            report_.reset();
        } catch (const FileReadError& error) {
            errorText_ = error.message();
        } catch (const std::exception& error) {
            qCritical("Unhandled error while loading a file: %s", error.what());
        } catch (...) {
            qCritical("Unhandled error while loading a file");
        }
        // Cleared before the signal, so that listeners already see the idle state; onDone comes
        // last and finds the views updated.
        busy_ = false;
        Q_EMIT changed();
        if (onDone) onDone();
    });
}

void AppController::run(std::function<void(bool)> onDone) {
    // Copies the map, not the tables: the entries are shared pointers to const tables, so this is
    // cheap, and a file loaded meanwhile replaces an entry in loadedTables_ without touching the
    // job's.
    TableMap tables = loadedTables_;
    OptionValues options = optionValues_;
    busy_ = true;
    Q_EMIT changed();
    std::function<AnalysisReportPtr()> job = [tables = std::move(tables), options = std::move(options),
                                              analyze = tool_.analyze] {
        return std::make_shared<const AnalysisReport>(analyze(tables, options));
    };
    runInBackground<AnalysisReportPtr>(std::move(job), this, [this, onDone](JobOutcome<AnalysisReportPtr> outcome) {
        bool produced = false;
        try {
            report_ = outcome.value();
            // Filter, table choice and search were made for the previous report and could hide
            // rows or findings of the new one. A failed run leaves them as they are.
            severityFilter_.reset();
            selectedTableIndex_ = 0;
            rowSearch_.clear();
            errorText_.reset();
            produced = true;
        } catch (const AnalysisError& error) {
            errorText_ = error.message();
        } catch (const std::exception& error) {
            errorText_ = std::string("Could not analyze these files: ") + error.what();
        } catch (...) {
            errorText_ = "Could not analyze these files: unknown error";
        }
        // Unlike a failed load, a failed run drops the earlier report, so the error text never
        // stands beside old results.
        if (!produced) report_.reset();
        busy_ = false;
        Q_EMIT changed();
        if (onDone) onDone(produced);
    });
}

std::vector<Finding> AppController::visibleFindings() const {
    std::vector<Finding> shown;
    if (!report_) return shown;
    // Copies the matches in report order; without a filter every finding matches.
    for (const auto& finding : report_->findings)
        if (!severityFilter_ || finding.severity == *severityFilter_) shown.push_back(finding);
    return shown;
}

void AppController::toggleSeverityFilter(Severity severity) {
    // Choosing the active severity again switches the filter off; choosing another replaces it, so
    // at most one is active.
    if (severityFilter_ == severity)
        severityFilter_.reset();
    else
        severityFilter_ = severity;
    Q_EMIT changed();
}

void AppController::selectTable(std::optional<int> index) {
    // Stored as given, even when out of range; shownTableIndex clamps it on each read.
    selectedTableIndex_ = index.value_or(0);
    rowSearch_.clear();
    Q_EMIT changed();
}

void AppController::setRowSearch(const std::string& text) {
    rowSearch_ = text;
    Q_EMIT changed();
}

int AppController::shownTableIndex() const {
    if (!report_ || report_->tables.empty()) return -1;
    // With three tables, 5 gives 2 and -4 gives 0. The empty case has to leave earlier, since
    // clamp requires a lower bound not above the upper one.
    return std::clamp(selectedTableIndex_, 0, static_cast<int>(report_->tables.size()) - 1);
}

std::vector<int> AppController::filteredRowIndices() const {
    std::vector<int> indices;
    const int shown = shownTableIndex();
    if (shown < 0) return indices;
    const ResultTable& table = report_->tables[static_cast<std::size_t>(shown)];
    // Query and cells are both lower-cased, so " Foo " finds "seafood". A query of spaces only
    // becomes empty and matches every row.
    const QString query = toQ(rowSearch_).trimmed().toLower();
    for (std::size_t row = 0; row < table.rows.size(); ++row) {
        const auto& cells = table.rows[row];
        const bool matches = query.isEmpty() ||
                             std::any_of(cells.begin(), cells.end(), [&](const std::string& cell) {
                                 return toQ(cell).toLower().contains(query);
                             });
        if (matches) indices.push_back(static_cast<int>(row));
    }
    // Ordering comes after filtering and works on the indices; the report's rows keep their
    // places.
    shownTable_.order(report_, shown, indices);
    return indices;
}

// --- The same for the screens ----------------------------------------------------

QString AppController::errorTextForView() const { return errorText_ ? toQ(*errorText_) : QString(); }

QVariantMap AppController::optionValuesForView() const {
    QVariantMap values;
    for (const auto& [id, value] : optionValues_) values.insert(toQ(id), toQ(value));
    return values;
}

QString AppController::severityFilterName() const {
    // An empty string stands for "no filter".
    return severityFilter_ ? toQ(severityName(*severityFilter_)) : QString();
}

QString AppController::rowSearchForView() const { return toQ(rowSearch_); }

QStringList AppController::columnKeys(const QString& slotId) const {
    QStringList keys;
    for (const auto& key : columnKeysFor(toStd(slotId))) keys.append(toQ(key));
    return keys;
}

QStringList AppController::columnHeaders(const QString& slotId) const {
    QStringList headers;
    const auto found = loadedTables_.find(toStd(slotId));
    if (found != loadedTables_.end())
        for (const auto& header : found->second->headers()) headers.append(toQ(header));
    return headers;
}

QVariantMap AppController::tableInfo(const QString& slotId) const {
    const auto found = loadedTables_.find(toStd(slotId));
    if (found == loadedTables_.end()) return {};
    const LoadedTable& table = *found->second;
    return {{"fileName", toQ(table.fileName())},
            {"sheetName", table.sheetName() ? QVariant(toQ(*table.sheetName())) : QVariant()},
            {"rowCount", static_cast<qulonglong>(table.rowCount())}};
}

void AppController::setOptionValue(const QString& optionId, const QString& value) {
    setOption(toStd(optionId), toStd(value));
}

void AppController::startRun() {
    // run calls this after its closing changed(), so handlers of runFinished find the new report,
    // or the error, in place.
    run([this](bool produced) { Q_EMIT runFinished(produced); });
}

void AppController::toggleSeverity(const QString& name) {
    if (const auto severity = severityFromName(name)) toggleSeverityFilter(*severity);
}

void AppController::chooseTable(int index) { selectTable(index); }

void AppController::searchRows(const QString& text) { setRowSearch(toStd(text)); }

QVariantList AppController::reportCards() const {
    QVariantList cards;
    if (!report_) return cards;
    for (const auto& card : report_->cards)
        cards.append(QVariantMap{{"label", toQ(card.label)},
                                 {"value", toQ(card.value)},
                                 {"tone", toQ(toneName(card.tone))}});
    return cards;
}

QString AppController::reportNote() const { return report_ ? toQ(report_->note) : QString(); }

QVariantList AppController::visibleFindingsForView(int limit) const {
    QVariantList shown;
    const std::vector<Finding> findings = visibleFindings();
    // The singles are positions in the local findings, so both must come from the same list.
    for (const std::size_t at : groupFindings(findings).singles) {
        const Finding& finding = findings[at];
        // A limit of zero or less gives an empty list; visibleFindingCount tells how many there
        // are without the limit.
        if (shown.size() >= limit) break;
        shown.append(QVariantMap{{"severity", toQ(severityName(finding.severity))},
                                 {"title", toQ(finding.title)},
                                 {"detail", toQ(finding.detail)},
                                 {"amount", finding.amount ? QVariant(toQ(*finding.amount)) : QVariant()}});
    }
    return shown;
}

int AppController::visibleFindingCount() const {
    return static_cast<int>(groupFindings(visibleFindings()).singles.size());
}

QVariantList AppController::reportTables() const {
    QVariantList tables;
    if (!report_) return tables;
    for (const auto& table : report_->tables) {
        QStringList columns;
        for (const auto& column : table.columns) columns.append(toQ(column));
        tables.append(QVariantMap{{"title", toQ(table.title)},
                                  {"columns", columns},
                                  {"rowCount", static_cast<int>(table.rows.size())}});
    }
    return tables;
}

QVariantList AppController::filteredRowsForView(int limit) const {
    QVariantList rows;
    const int shown = shownTableIndex();
    if (shown < 0) return rows;
    const ResultTable& table = report_->tables[static_cast<std::size_t>(shown)];
    // The limit cuts the filtered and ordered list, so the first rows of the chosen order are
    // shown, not the first of the report.
    for (int index : filteredRowIndices()) {
        if (rows.size() >= limit) break;
        QStringList cells;
        // Only the shown text is formatted. The search looks at the stored cell, so a query is
        // compared with that form.
        for (const auto& cell : table.rows[static_cast<std::size_t>(index)]) cells.append(toQ(numberForDisplay(cell)));
        rows.append(QVariant(cells));
    }
    return rows;
}

// Counts all matches regardless of a view's limit, and repeats the whole filtering and ordering on
// each call.
int AppController::filteredRowCount() const { return static_cast<int>(filteredRowIndices().size()); }

}  // namespace tallyrise

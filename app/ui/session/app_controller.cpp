/*
 * Holds the whole state of a session (loaded tables, option values, report or error, and the
 * filter, table and search of the view) and feeds it to the screens. Methods change the members
 * first and then call publish, which rebuilds the lists and signals what differs from the state
 * published before. Loads and runs work on copies in the background and come back through
 * callbacks. runSerial_ tells the newest run from dropped ones, and cleared_ holds what startOver
 * removed until it is undone or another action discards it.
 */
#include "ui/session/app_controller.hpp"

#include <QDebug>

#include <algorithm>
#include <exception>

#include "ui/platform/background_run.hpp"
#include "analysis/column_mapping.hpp"
#include "analysis/mrr_engine.hpp"
#include "analysis/nothing_counted.hpp"
#include "analysis/retention.hpp"
#include "intake/load_table.hpp"
#include "report/finding_groups.hpp"
#include "report/partial_month.hpp"

namespace tallyrise {
namespace {

QString toQ(std::string_view text) {
    // The length is passed along because a string_view need not end in a zero byte.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string toStd(const QString& text) { return text.toStdString(); }

// Looks the name up among the texts severityName gives, so the two cannot drift apart; an unknown
// name yields nullopt.
std::optional<Severity> severityFromName(const QString& name) {
    for (Severity severity : kAllSeverities)
        if (toQ(severityName(severity)) == name) return severity;
    return std::nullopt;
}

// Each column's formula in the report's formula list, or an empty text.
QStringList formulasOf(const ResultTable& table) {
    // The formulas are looked up by table id and matched by column id. A column without one still
    // adds an empty text, which keeps the list in step with the columns.
    const auto formulas = columnFormulas(table.id);
    QStringList texts;
    for (const auto& column : table.columns) {
        const auto found = std::find_if(formulas.begin(), formulas.end(),
                                        [&](const ColumnFormula& formula) { return formula.columnId == column.id; });
        texts.append(found == formulas.end() ? QString() : toQ(found->formula));
    }
    return texts;
}

}  // namespace

// Supplies the loader that reads real files, limited to kUserFileMaxBytes; the rest is done by the
// constructor below, which takes whatever loader it is given.
AppController::AppController(const ToolDefinition& tool, QObject* parent)
    : AppController(
          tool,
          [](std::string bytes, const std::string& fileName) {
              return loadOwnedTableFile(std::move(bytes), fileName, kUserFileMaxBytes);
          },
          parent) {}

AppController::AppController(const ToolDefinition& tool, TableLoader loader, QObject* parent)
    : QObject(parent),
      tool_(tool),
      loader_(std::move(loader)),
      fileSlots_(this),
      shownOptions_(this),
      cards_(this),
      severityCounts_(this),
      findings_(this),
      tables_(this),
      rows_(this),
      dataCheck_(this) {
    // One entry list per option, at the same index as in tool_.options. publish relies on that
    // pairing, so the lists have to exist before its first call. They are children of this object
    // and are deleted with it.
    for (std::size_t index = 0; index < tool_.options.size(); ++index)
        optionEntries_.push_back(new OptionEntryList(this));
    resetOptions();
    // A new order changes which rows fall within kRowLimit, so the rows are listed again.
    connect(&shownTable_, &ShownTable::rowsReordered, this, &AppController::publish);
    rerunTimer_.setSingleShot(true);
    rerunTimer_.setInterval(kRerunDelayMs);
    connect(&rerunTimer_, &QTimer::timeout, this, [this] {
        if (isReady()) run();
    });
    // Comes last, when options and lists exist, so the screens find filled lists from the start.
    publish();
}

void AppController::setChoiceStore(ChoiceStore* store) {
    // The remembered choices are replaced as a whole, so the recent files and the theme are
    // announced without comparing. publish then finds out whether columnsRemembered has changed.
    remembered_ = RememberedChoices(store);
    Q_EMIT recentFilesChanged();
    Q_EMIT themeChoiceChanged();
    publish();
}

bool AppController::isReady() const {
    // One missing slot is enough to say no: with two slots and one file loaded the session is not
    // ready.
    return std::all_of(tool_.slots.begin(), tool_.slots.end(),
                       [&](const FileSlot& slot) { return loadedTables_.count(slot.id) > 0; });
}

std::vector<std::string> AppController::columnKeysFor(const std::string& slotId) const {
    const auto found = loadedTables_.find(slotId);
    return found == loadedTables_.end() ? std::vector<std::string>{} : found->second->keys();
}

// Changed options alone do not count; there has to be a table, a report or an error.
bool AppController::canStartOver() const { return !loadedTables_.empty() || report_ || errorText_; }

void AppController::setOption(const QString& optionId, const QString& value) {
    // A new choice ends the chance to undo "Start over", since undoing would overwrite it.
    cleared_.reset();
    const std::string id = toStd(optionId);
    // The value is stored as it comes, without a check against the option's entries.
    optionValues_[id] = toStd(value);
    // A column picked by hand is kept for the next file of this layout.
    const auto option = std::find_if(tool_.options.begin(), tool_.options.end(),
                                     [&](const ToolOption& each) { return each.id == id; });
    if (option != tool_.options.end() && option->kind == OptionKind::column) {
        const QString layout = loadedLayout();
        // The layout is empty until the first slot has a table; a choice made before that is not
        // remembered.
        if (!layout.isEmpty()) remembered_.rememberColumn(layout, id, optionValues_[id]);
    }
    scheduleRerun();
    publish();
}

void AppController::scheduleRerun() {
    // rerunArmed_ becomes true with the first run and false with a new file, the sample or a start
    // over, so changing options before the first run starts nothing.
    if (!rerunArmed_ || !isReady()) return;
    // Back at the choices the shown report was made from: nothing to run,
    // and a run of other choices still under way must not replace it.
    if (report_ && !stale()) {
        rerunTimer_.stop();
        // The run still under way now holds an older number, so its callback reports false and
        // leaves the shown report in place.
        ++runSerial_;
        return;
    }
    // A further change during the pause starts it anew, so quick changes end in one run.
    rerunTimer_.start();
}

void AppController::reportThroughLastCompleteMonth() {
    cleared_.reset();
    optionValues_["through"] = kThroughLastCompleteMonth;
    publish();
    // Runs without the pause, and run stops a timer that may still be counting.
    run();
}

// Reads nothing itself: the path goes out as a file URL in the signal.
void AppController::openRecent(const QString& path) { Q_EMIT recentFileRequested(QUrl::fromLocalFile(path)); }

QString AppController::loadedLayout() const {
    // The first slot's headers stand for the layout, so the tool needs at least one slot. An empty
    // text means that its table is not loaded.
    const auto found = loadedTables_.find(tool_.slots.front().id);
    return found == loadedTables_.end() ? QString() : layoutKeyOf(found->second->headers());
}

bool AppController::columnsRemembered() const {
    const QString layout = loadedLayout();
    return !layout.isEmpty() && !remembered_.columnChoices(layout).empty();
}

// Called after autoMapColumns, so a choice made by hand wins over the automatic one. If the
// remembered column is not in this file, the automatic choice stays.
void AppController::restoreColumnChoices() {
    const auto found = loadedTables_.find(tool_.slots.front().id);
    if (found == loadedTables_.end()) return;
    const auto& keys = found->second->keys();
    for (const auto& [optionId, key] : remembered_.columnChoices(loadedLayout())) {
        // Only a column the file has, or none; a stale entry changes nothing.
        if (key.empty() || std::find(keys.begin(), keys.end(), key) != keys.end()) optionValues_[optionId] = key;
    }
}

void AppController::resetColumnChoices() {
    const QString layout = loadedLayout();
    if (layout.isEmpty()) return;
    remembered_.forgetColumns(layout);
    // The defaults go in before the mapping, so it does not start from the choices just forgotten.
    // Options of other kinds keep their values.
    for (const auto& option : tool_.options)
        if (option.kind == OptionKind::column) optionValues_[option.id] = option.defaultValue;
    autoMapColumns();
    scheduleRerun();
    publish();
}

void AppController::setThemeChoice(const QString& choice) {
    // Choosing the current theme again neither writes nor signals.
    if (choice == themeChoice()) return;
    remembered_.setTheme(choice);
    Q_EMIT themeChoiceChanged();
}

QVariantMap AppController::partialMonth() const {
    // An empty map stands both for no report and for a report without a partial month.
    const std::optional<PartialMonth> partial = report_ ? partialMonthOf(*report_) : std::nullopt;
    if (!partial) return {};
    return {{"month", toQ(partial->month)},
            {"lastDate", toQ(partial->lastDate)},
            {"completeMonth", toQ(partial->completeMonth)},
            {"completeMrr", toQ(partial->completeMrr)},
            {"completeGrowth", toQ(partial->completeGrowth)}};
}

void AppController::resetOptions() {
    // Values of the tool's own options are overwritten; the count options are erased, so they are
    // absent rather than empty.
    for (const auto& option : tool_.options) optionValues_[option.id] = option.defaultValue;
    clearCountedValues();
}

// What one file's data check chose to count means nothing for another file.
void AppController::clearCountedValues() {
    for (const char* id : {kCountStatusOption, kCountTypeOption, kCountOneOffOption}) optionValues_.erase(id);
}

void AppController::countValue(const QString& list, const QString& key, bool counted) {
    if (list == QStringLiteral("oneOff")) {
        // Stored as "1" or an empty text, unlike the two lists below, which hold one value a line.
        optionValues_[kCountOneOffOption] = counted ? "1" : "";
    } else if (list == QStringLiteral("status") || list == QStringLiteral("type")) {
        // A reference into the map, created empty if absent, so assigning to lines at the end
        // updates the option itself.
        std::string& lines = optionValues_[list == QStringLiteral("status") ? kCountStatusOption : kCountTypeOption];
        const std::string value = toStd(key);
        // Keys are folded values, which hold no line break: one a line.
        std::string kept;
        // Copies all lines but the given value. With "active\ntrial\n" and "trial", the line from
        // 0 to 6 is kept, the one from 7 to 12 is dropped, and from becomes 13, the size, which
        // ends the loop.
        for (std::size_t from = 0; from < lines.size();) {
            // Without a further line break find gives npos, and min turns that into the end of the
            // text, so a last line without a break is read too.
            const std::size_t end = std::min(lines.find('\n', from), lines.size());
            if (const std::string line = lines.substr(from, end - from); !line.empty() && line != value)
                kept += line + "\n";
            from = end + 1;
        }
        // The value was taken out above, so adding it cannot list it twice; one already there
        // moves to the end. A value holding a line break is refused, as it would read back as two.
        if (counted && !value.empty() && value.find('\n') == std::string::npos) kept += value + "\n";
        lines = std::move(kept);
    } else {
        // An unknown list name changes nothing and leaves the undo in place.
        return;
    }
    cleared_.reset();
    publish();
}

// Writes into optionValues_ directly and leaves publishing to the caller.
void AppController::autoMapColumns() { autoMapOptionValues(tool_.options, loadedTables_, optionValues_); }

void AppController::setBusy(bool busy, QString loadingFileName) {
    // Counts jobs rather than keeping a flag: if a run ends while a load goes on, the count falls
    // from 2 to 1 and the screen stays busy. Each true needs its false.
    jobsUnderWay_ = std::max(0, jobsUnderWay_ + (busy ? 1 : -1));
    busy_ = jobsUnderWay_ > 0;
    loadingFileName_ = std::move(loadingFileName);
    Q_EMIT busyChanged();
}

void AppController::loadSample() {
    cleared_.reset();
    // Emptied first, so tables of the user's files do not mix with the samples.
    loadedTables_.clear();
    for (const auto& slot : tool_.slots) {
        loadedTables_[slot.id] = std::make_shared<const LoadedTable>(
            loadTableFile(slot.sampleCsv, slot.sampleFileName));
    }
    // Options go back to their defaults before the mapping, so nothing chosen for an earlier file
    // carries over into the sample.
    resetOptions();
    autoMapColumns();
    report_.reset();
    errorText_.reset();
    rerunArmed_ = false;
    rerunTimer_.stop();
    // A run of the earlier tables may still be going; the new number keeps its report from
    // appearing over the sample.
    ++runSerial_;
    failedCheck_.reset();
    publish();
}

void AppController::startOver() {
    // Asked before the members are moved away, because it looks at those very members.
    const bool clearsSomething = canStartOver();
    // An earlier undo is dropped even if there is nothing to clear now.
    cleared_.reset();
    // Tables, report and error are moved. The option values are copied, since resetOptions writes
    // over them, and the filter, table and search stay as they are.
    if (clearsSomething)
        cleared_ = Cleared{std::move(loadedTables_), optionValues_,      std::move(report_),  reportOptions_,
                           std::move(errorText_),   std::move(failedCheck_), severityFilter_, selectedTableIndex_,
                           rowSearch_};
    // Needed after the move, which leaves a map in an unspecified state. The same goes for
    // errorText_ below: an optional that was moved from still counts as holding a value.
    loadedTables_.clear();
    rerunArmed_ = false;
    rerunTimer_.stop();
    ++runSerial_;
    resetOptions();
    report_.reset();
    errorText_.reset();
    failedCheck_.reset();
    publish();
    // Sent after publish, so a slot offering the undo finds the lists already emptied.
    if (clearsSomething) Q_EMIT startedOver();
}

void AppController::undoStartOver() {
    if (!cleared_) return;
    // Taken out before cleared_ is emptied, so an undo works once. A run or load begun after
    // "Start over" has already discarded cleared_, so the state brought back cannot overwrite its
    // result.
    Cleared back = std::move(*cleared_);
    cleared_.reset();
    loadedTables_ = std::move(back.loadedTables);
    optionValues_ = std::move(back.optionValues);
    report_ = std::move(back.report);
    reportOptions_ = std::move(back.reportOptions);
    // Brought back with its report or error, a change runs again as before.
    rerunArmed_ = report_ || back.errorText;
    errorText_ = std::move(back.errorText);
    failedCheck_ = std::move(back.failedCheck);
    severityFilter_ = back.severityFilter;
    selectedTableIndex_ = back.selectedTableIndex;
    rowSearch_ = std::move(back.rowSearch);
    // One publish at the end compares the whole restored state with the empty one, so the screens
    // never see half of it.
    publish();
}

void AppController::loadFile(std::string bytes, std::string fileName, std::function<void()> onDone,
                             const QString& path) {
    cleared_.reset();
    // Uses fileName before the job below moves it away.
    setBusy(true, toQ(fileName));
    // The job owns the bytes and copies of the name and loader, so the worker reads no member of
    // this object.
    std::function<LoadedTablePtr()> job = [bytes = std::move(bytes), fileName = std::move(fileName),
                                           loader = loader_]() mutable {
        return std::make_shared<const LoadedTable>(loader(std::move(bytes), fileName));
    };
    runInBackground<LoadedTablePtr>(std::move(job), this, [this, onDone, path](JobOutcome<LoadedTablePtr> outcome) {
        try {
            // The right side of an assignment is evaluated first (since C++17). A failed load thus
            // throws before operator[] adds an empty entry for the slot, which isReady would count
            // as loaded.
            loadedTables_[tool_.slots.front().id] = outcome.value();
            // Other options keep their values for the new file. Columns are then mapped
            // automatically, and remembered choices are laid over the result, in that order.
            clearCountedValues();
            autoMapColumns();
            restoreColumnChoices();
            errorText_.reset();
            failedCheck_.reset();
            report_.reset();
            rerunArmed_ = false;
            rerunTimer_.stop();
            ++runSerial_;  // a run of the file before must not come back over this one
            remembered_.noteOpened(path);
            // Bytes that came without a path cannot be opened again from a list, so nothing is
            // announced for them.
            if (!path.isEmpty()) Q_EMIT recentFilesChanged();
        } catch (const FileReadError& error) {
            // The tables and the report stay as they were; only the message is new and the old
            // failed check goes.
            errorText_ = error.message();
            failedCheck_.reset();
        } catch (const std::exception& error) {
            qCritical("Unhandled error while loading a file: %s", error.what());
        } catch (...) {
            qCritical("Unhandled error while loading a file");
        }
        // Reached after a failure too: the state is published, the job is taken off the count, and
        // onDone is called in either case.
        publish();
        setBusy(false);
        if (onDone) onDone();
    });
}

void AppController::run() { run(std::function<void(bool)>{}); }

void AppController::run(std::function<void(bool)> onDone) {
    // The run works on copies, so options may change while it goes on. The callback stores the
    // copied options beside the report, which is what a later comparison needs.
    TableMap tables = loadedTables_;
    const OptionValues options = optionValues_;
    cleared_.reset();
    rerunTimer_.stop();
    // From now on a changed option leads to another run by itself.
    rerunArmed_ = true;
    const int serial = ++runSerial_;
    setBusy(true);
    std::function<AnalysisReportPtr()> job = [tables = std::move(tables), options, analyze = tool_.analyze] {
        return std::make_shared<const AnalysisReport>(analyze(tables, options));
    };
    runInBackground<AnalysisReportPtr>(std::move(job), this,
                                       [this, onDone, serial, options](JobOutcome<AnalysisReportPtr> outcome) {
        // A newer run was started meanwhile: its answer is the one to show.
        if (serial != runSerial_) {
            // A dropped run still gives back its busy count and answers its caller, but touches
            // neither report nor error.
            setBusy(false);
            if (onDone) onDone(false);
            return;
        }
        bool produced = false;
        failedCheck_.reset();
        try {
            // If the job failed, value() throws here, before anything is assigned; the old report
            // is then removed after the handlers.
            report_ = outcome.value();
            reportOptions_ = options;
            // The filter, table and search belonged to the report before. They are reset for a new
            // report, while a failed run leaves them as they are.
            severityFilter_.reset();
            selectedTableIndex_ = 0;
            rowSearch_.clear();
            errorText_.reset();
            produced = true;
        } catch (const NothingCounted& nothing) {
            errorText_ = nothing.message();
            // A report holding nothing but the data check, so the check can be shown although
            // there are no figures.
            auto check = std::make_shared<AnalysisReport>();
            check->dataCheck = nothing.dataCheck;
            failedCheck_ = std::move(check);
        } catch (const AnalysisError& error) {
            errorText_ = error.message();
        } catch (const std::exception& error) {
            errorText_ = std::string("Could not analyze these files: ") + error.what();
        } catch (...) {
            errorText_ = "Could not analyze these files: unknown error";
        }
        if (!produced) report_.reset();
        // Published before the busy flag falls and runFinished goes out, so whoever waits for the
        // end finds the new report in place.
        publish();
        setBusy(false);
        Q_EMIT runFinished(produced);
        if (onDone) onDone(produced);
    });
}

// Returns copies in the report's order; without a filter all findings are included.
std::vector<Finding> AppController::visibleFindings() const {
    std::vector<Finding> shown;
    if (!report_) return shown;
    for (const auto& finding : report_->findings)
        if (!severityFilter_ || finding.severity == *severityFilter_) shown.push_back(finding);
    return shown;
}

void AppController::toggleSeverity(Severity severity) {
    // An empty filter equals no severity, so the first call sets it; a second call with the same
    // severity shows all again, and another severity replaces it.
    if (severityFilter_ == severity)
        severityFilter_.reset();
    else
        severityFilter_ = severity;
    publish();
}

void AppController::toggleSeverity(const QString& name) {
    // A name that matches no severity leaves the filter alone.
    if (const auto severity = severityFromName(name)) toggleSeverity(*severity);
}

// The explicit optional picks the other overload; a plain int would call this one again.
void AppController::selectTable(int index) { selectTable(std::optional<int>(index)); }

void AppController::selectTable(std::optional<int> index) {
    // Stored without a range check; shownTableIndex brings it into range when it is read.
    selectedTableIndex_ = index.value_or(0);
    rowSearch_.clear();
    publish();
}

void AppController::searchRows(const QString& text) {
    rowSearch_ = toStd(text);
    publish();
}

int AppController::shownTableIndex() const {
    if (!report_ || report_->tables.empty()) return -1;
    // With 4 tables an index of 9 gives 3 and -2 gives 0. Empty reports have returned above,
    // because clamp must not get an upper bound below 0.
    return std::clamp(selectedTableIndex_, 0, static_cast<int>(report_->tables.size()) - 1);
}

std::vector<int> AppController::filteredRowIndices() const {
    std::vector<int> indices;
    const int shown = shownTableIndex();
    if (shown < 0) return indices;
    const ResultTable& table = report_->tables[static_cast<std::size_t>(shown)];
    // Spaces around the text and its case do not matter; a search of spaces alone matches all
    // rows.
    const QString query = toQ(rowSearch_).trimmed().toLower();
    for (std::size_t row = 0; row < table.rows.size(); ++row) {
        const auto& cells = table.rows[row];
        const bool matches = query.isEmpty() ||
                             std::any_of(cells.begin(), cells.end(), [&](const Cell& cell) {
                                 return toQ(cellText(cell)).toLower().contains(query);
                             });
        if (matches) indices.push_back(static_cast<int>(row));
    }
    // ShownTable leaves the rows alone unless this is the table it holds, so publish calls
    // setTable before it asks for them.
    shownTable_.order(report_, shown, indices);
    return indices;
}

void AppController::publish() {
    // Collects the new state in one value. published_ takes it over before any signal goes out, so
    // a slot that leads to another publish is compared with this state and not with the older one.
    Published now{isReady(),       canStartOver(),     stale(),            columnsRemembered(), errorText_,         optionValues_,     report_,
                  severityFilter_, selectedTableIndex_, shownTableIndex(), shownTableTitle(),
                  shownTableColumns(), shownTableFormulas(), rowSearch_};
    Published before = std::exchange(published_, now);

    fileSlots_.replace(slotRecords(tool_, loadedTables_));
    // The entry lists are filled before optionRecords is given them.
    for (std::size_t index = 0; index < tool_.options.size(); ++index)
        optionEntries_[index]->replace(optionEntries(tool_.options[index], loadedTables_));
    shownOptions_.replace(optionRecords(tool_, loadedTables_, optionEntries_));

    // Null without a report; the record functions below are called all the same, so the lists are
    // replaced in that case too.
    const AnalysisReport* report = report_.get();
    cards_.replace(cardRecords(report));
    severityCounts_.replace(severityCountRecords(report));
    tables_.replace(tableRecords(report));
    charts_.setReport(report_);

    // The findings of a group are listed in it, not as cards of their own.
    const std::vector<Finding> shownFindings = visibleFindings();
    findingGroups_.setFindings(shownFindings);
    // Points into shownFindings, which therefore has to stay unchanged until the records are made.
    std::vector<const Finding*> singles;
    for (const std::size_t at : groupFindings(shownFindings).singles) singles.push_back(&shownFindings[at]);
    findings_.replace(findingRecords(singles, kFindingLimit));
    // Counts the single findings before kFindingLimit cuts the list, so the screen can tell how
    // many there are.
    const int findingTotal = static_cast<int>(singles.size());

    // Before the rows are read: another table starts in its own order.
    shownTable_.setTable(report_, now.shownTableIndex);

    const std::vector<int> shownRows = filteredRowIndices();
    // The report is looked into only when a table is shown; an index of 0 or more implies that
    // there is one.
    rows_.replace(now.shownTableIndex < 0
                      ? std::vector<RowRecord>{}
                      : rowRecords(report->tables[static_cast<std::size_t>(now.shownTableIndex)], shownRows,
                                   kRowLimit));
    const int rowTotal = static_cast<int>(shownRows.size());
    // After a run in which nothing counted, the data check comes from failedCheck_; a real report
    // goes first.
    dataCheck_.showReport(report_ ? report_ : failedCheck_);

    // Both totals are stored before the first signal, so a slot reading them gets the new numbers.
    const bool findingTotalMoved = std::exchange(findingTotal_, findingTotal) != findingTotal;
    const bool rowTotalMoved = std::exchange(rowTotal_, rowTotal) != rowTotal;
    if (before.ready != now.ready) Q_EMIT readyChanged();
    if (before.canStartOver != now.canStartOver) Q_EMIT canStartOverChanged();
    if (before.stale != now.stale) Q_EMIT staleChanged();
    if (before.columnsRemembered != now.columnsRemembered) Q_EMIT columnsRememberedChanged();
    if (before.report != now.report) Q_EMIT reportChanged();
    if (before.errorText != now.errorText) Q_EMIT errorTextChanged();
    if (before.optionValues != now.optionValues) Q_EMIT optionValuesChanged();
    // Compares presence: one report replacing another sends reportChanged but not this.
    if ((before.report != nullptr) != (now.report != nullptr)) Q_EMIT hasReportChanged();
    // The former state still holds its report, so the old note can be read even though report_ has
    // moved on.
    if (note() != (before.report ? toQ(before.report->note) : QString())) Q_EMIT noteChanged();
    if (before.severityFilter != now.severityFilter) Q_EMIT severityFilterChanged();
    if (before.selectedTableIndex != now.selectedTableIndex) Q_EMIT selectedTableIndexChanged();
    if (before.shownTableIndex != now.shownTableIndex) Q_EMIT shownTableIndexChanged();
    if (before.shownTableTitle != now.shownTableTitle) Q_EMIT shownTableTitleChanged();
    if (before.shownTableColumns != now.shownTableColumns) Q_EMIT shownTableColumnsChanged();
    if (before.shownTableFormulas != now.shownTableFormulas) Q_EMIT shownTableFormulasChanged();
    if (before.rowSearch != now.rowSearch) Q_EMIT rowSearchChanged();
    if (findingTotalMoved) Q_EMIT findingTotalChanged();
    if (rowTotalMoved) Q_EMIT rowTotalChanged();
}

// --- The same for the screens ----------------------------------------------------

QString AppController::toolTitle() const { return toQ(tool_.title); }
QString AppController::tagline() const { return toQ(tool_.tagline); }
QString AppController::intro() const { return toQ(tool_.intro); }
QString AppController::runLabel() const { return toQ(tool_.runLabel); }
QString AppController::resultsTitle() const { return toQ(tool_.resultsTitle); }

QString AppController::errorTextForView() const { return errorText_ ? toQ(*errorText_) : QString(); }

// Passes on what is stored, so an erased count option has no entry in the map.
QVariantMap AppController::optionValuesForView() const {
    QVariantMap values;
    for (const auto& [id, value] : optionValues_) values.insert(toQ(id), toQ(value));
    return values;
}

QString AppController::note() const { return report_ ? toQ(report_->note) : QString(); }

QString AppController::severityFilterName() const {
    return severityFilter_ ? toQ(severityName(*severityFilter_)) : QString();
}

QString AppController::rowSearchForView() const { return toQ(rowSearch_); }

QString AppController::shownTableTitle() const {
    // Asks for the index each time, so the title follows a changed report or choice without being
    // stored.
    const int shown = shownTableIndex();
    return shown < 0 ? QString() : toQ(report_->tables[static_cast<std::size_t>(shown)].title);
}

QStringList AppController::shownTableColumns() const {
    QStringList columns;
    const int shown = shownTableIndex();
    if (shown < 0) return columns;
    for (const auto& column : report_->tables[static_cast<std::size_t>(shown)].columns)
        columns.append(toQ(column.header));
    return columns;
}

QStringList AppController::shownTableFormulas() const {
    const int shown = shownTableIndex();
    // An empty list means no table; a table whose columns have no formulas gives a list of empty
    // texts.
    return shown < 0 ? QStringList() : formulasOf(report_->tables[static_cast<std::size_t>(shown)]);
}

}  // namespace tallyrise

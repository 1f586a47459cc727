#include "ui/session/app_controller.hpp"

#include <QDebug>

#include <algorithm>
#include <exception>

#include "ui/platform/background_run.hpp"
#include "analysis/column_mapping.hpp"
#include "analysis/retention.hpp"
#include "ui/models/view_records.hpp"
#include "intake/load_table.hpp"
#include "report/finding_groups.hpp"

namespace tallyrise {
namespace {

QString toQ(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string toStd(const QString& text) { return text.toStdString(); }

std::optional<Severity> severityFromName(const QString& name) {
    for (Severity severity : kAllSeverities)
        if (toQ(severityName(severity)) == name) return severity;
    return std::nullopt;
}

// Each column's formula in the report's formula list, or an empty text.
QStringList formulasOf(const ResultTable& table) {
    const auto formulas = columnFormulas(table.title);
    QStringList texts;
    for (const auto& column : table.columns) {
        const auto found = std::find_if(formulas.begin(), formulas.end(),
                                        [&](const ColumnFormula& formula) { return formula.column == column; });
        texts.append(found == formulas.end() ? QString() : toQ(found->formula));
    }
    return texts;
}

}  // namespace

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
      fileSlots_(records::kSlotRoles, this),
      shownOptions_(records::kOptionRoles, this),
      cards_(records::kCardRoles, this),
      severityCounts_(records::kSeverityCountRoles, this),
      findings_(records::kFindingRoles, this),
      tables_(records::kTableRoles, this),
      rows_(records::kRowRoles, this),
      dataCheck_(this) {
    for (std::size_t index = 0; index < tool_.options.size(); ++index)
        columnChoices_.push_back(new RecordListModel(records::kColumnChoiceRoles, this));
    resetOptions();
    connect(&shownTable_, &ShownTable::rowsReordered, this, [this] { publish(Changed::rows); });
    publish();
}

bool AppController::isReady() const {
    return std::all_of(tool_.slots.begin(), tool_.slots.end(),
                       [&](const FileSlot& slot) { return loadedTables_.count(slot.id) > 0; });
}

std::vector<std::string> AppController::columnKeysFor(const std::string& slotId) const {
    const auto found = loadedTables_.find(slotId);
    return found == loadedTables_.end() ? std::vector<std::string>{} : found->second->keys();
}

bool AppController::canStartOver() const { return !loadedTables_.empty() || report_ || errorText_; }

void AppController::setOption(const QString& optionId, const QString& value) {
    cleared_.reset();
    abandonRun();
    optionValues_[toStd(optionId)] = toStd(value);
    report_.reset();
    publish();
    notifyBusy();
}

void AppController::resetOptions() {
    for (const auto& option : tool_.options) optionValues_[option.id] = option.defaultValue;
}

void AppController::autoMapColumns() { autoMapOptionValues(tool_.options, loadedTables_, optionValues_); }

void AppController::notifyBusy() {
    const bool busyNow = busy();
    const QString fileName = loadingFileName();
    if (busyNow == notifiedBusy_ && fileName == notifiedFileName_) return;
    notifiedBusy_ = busyNow;
    notifiedFileName_ = fileName;
    Q_EMIT busyChanged();
}

void AppController::loadSample() {
    cleared_.reset();
    abandonLoad();
    abandonRun();
    loadedTables_.clear();
    for (const auto& slot : tool_.slots) {
        loadedTables_[slot.id] = std::make_shared<const LoadedTable>(
            loadTableFile(slot.sampleCsv, slot.sampleFileName));
    }
    resetOptions();
    autoMapColumns();
    report_.reset();
    errorText_.reset();
    publish();
    notifyBusy();
}

void AppController::startOver() {
    const bool clearsSomething = canStartOver();
    cleared_.reset();
    abandonLoad();
    abandonRun();
    if (clearsSomething)
        cleared_ = Cleared{std::move(loadedTables_), optionValues_,   std::move(report_), std::move(errorText_),
                           severityFilter_,         selectedTableIndex_, rowSearch_};
    loadedTables_.clear();
    resetOptions();
    report_.reset();
    errorText_.reset();
    publish();
    notifyBusy();
    if (clearsSomething) Q_EMIT startedOver();
}

void AppController::undoStartOver() {
    if (!cleared_) return;
    Cleared back = std::move(*cleared_);
    cleared_.reset();
    abandonLoad();
    abandonRun();
    loadedTables_ = std::move(back.loadedTables);
    optionValues_ = std::move(back.optionValues);
    report_ = std::move(back.report);
    errorText_ = std::move(back.errorText);
    severityFilter_ = back.severityFilter;
    selectedTableIndex_ = back.selectedTableIndex;
    rowSearch_ = std::move(back.rowSearch);
    publish();
    notifyBusy();
}

void AppController::loadFile(std::string bytes, std::string fileName, std::function<void()> onDone) {
    cleared_.reset();
    const std::uint64_t request = pendingLoad_ = ++requestCount_;
    loadingFileName_ = toQ(fileName);
    notifyBusy();
    std::function<LoadedTablePtr()> job = [bytes = std::move(bytes), fileName = std::move(fileName),
                                           loader = loader_]() mutable {
        return std::make_shared<const LoadedTable>(loader(std::move(bytes), fileName));
    };
    runInBackground<LoadedTablePtr>(std::move(job), this, [this, onDone, request](JobOutcome<LoadedTablePtr> outcome) {
        if (request != pendingLoad_) {
            if (onDone) onDone();
            return;
        }
        abandonLoad();
        try {
            loadedTables_[tool_.slots.front().id] = outcome.value();
            abandonRun();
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
        publish();
        notifyBusy();
        if (onDone) onDone();
    });
}

void AppController::run() { run(std::function<void(bool)>{}); }

void AppController::run(std::function<void(bool)> onDone) {
    TableMap tables = loadedTables_;
    OptionValues options = optionValues_;
    cleared_.reset();
    const std::uint64_t request = pendingRun_ = ++requestCount_;
    notifyBusy();
    std::function<AnalysisReportPtr()> job = [tables = std::move(tables), options = std::move(options),
                                              analyze = tool_.analyze] {
        return std::make_shared<const AnalysisReport>(analyze(tables, options));
    };
    const auto finish = [this, onDone, request](JobOutcome<AnalysisReportPtr> outcome) {
        if (request != pendingRun_) {
            Q_EMIT runFinished(false);
            if (onDone) onDone(false);
            return;
        }
        abandonRun();
        bool produced = false;
        try {
            report_ = outcome.value();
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
        if (!produced) report_.reset();
        publish();
        notifyBusy();
        Q_EMIT runFinished(produced);
        if (onDone) onDone(produced);
    };
    runInBackground<AnalysisReportPtr>(std::move(job), this, finish);
}

std::vector<Finding> AppController::visibleFindings() const {
    std::vector<Finding> shown;
    if (!report_) return shown;
    for (const auto& finding : report_->findings)
        if (!severityFilter_ || finding.severity == *severityFilter_) shown.push_back(finding);
    return shown;
}

void AppController::toggleSeverity(Severity severity) {
    if (severityFilter_ == severity)
        severityFilter_.reset();
    else
        severityFilter_ = severity;
    publish(Changed::findings);
}

void AppController::toggleSeverity(const QString& name) {
    if (const auto severity = severityFromName(name)) toggleSeverity(*severity);
}

void AppController::selectTable(int index) { selectTable(std::optional<int>(index)); }

void AppController::selectTable(std::optional<int> index) {
    selectedTableIndex_ = index.value_or(0);
    rowSearch_.clear();
    publish(Changed::rows);
}

void AppController::searchRows(const QString& text) {
    rowSearch_ = toStd(text);
    publish(Changed::rows);
}

int AppController::shownTableIndex() const {
    if (!report_ || report_->tables.empty()) return -1;
    return std::clamp(selectedTableIndex_, 0, static_cast<int>(report_->tables.size()) - 1);
}

std::vector<int> AppController::filteredRowIndices() const {
    std::vector<int> indices;
    const int shown = shownTableIndex();
    if (shown < 0) return indices;
    const ResultTable& table = report_->tables[static_cast<std::size_t>(shown)];
    const QString query = toQ(rowSearch_).trimmed().toLower();
    for (std::size_t row = 0; row < table.rows.size(); ++row) {
        const auto& cells = table.rows[row];
        const bool matches = query.isEmpty() ||
                             std::any_of(cells.begin(), cells.end(), [&](const std::string& cell) {
                                 return toQ(cell).toLower().contains(query);
                             });
        if (matches) indices.push_back(static_cast<int>(row));
    }
    shownTable_.order(report_, shown, indices);
    return indices;
}

void AppController::publish(Changed changed) {
    Published now{isReady(),       canStartOver(),     errorText_,         optionValues_,     report_,
                  severityFilter_, selectedTableIndex_, shownTableIndex(), shownTableTitle(),
                  shownTableColumns(), shownTableFormulas(), rowSearch_};
    Published before = std::exchange(published_, now);
    const bool everything = changed == Changed::everything;
    const AnalysisReport* report = report_.get();

    if (everything) {
        fileSlots_.replace(records::slots(tool_, loadedTables_));
        for (std::size_t index = 0; index < tool_.options.size(); ++index)
            columnChoices_[index]->replace(records::columnChoices(tool_.options[index], loadedTables_));
        shownOptions_.replace(records::options(tool_, loadedTables_, columnChoices_));

        cards_.replace(records::cards(report));
        severityCounts_.replace(records::severityCounts(report));
        tables_.replace(records::tables(report));
        charts_.setReport(report_);
    }

    int findingTotal = findingTotal_;
    if (everything || changed == Changed::findings) {
        // The findings of a group are listed in it, not as cards of their own.
        const std::vector<Finding> shownFindings = visibleFindings();
        findingGroups_.setFindings(shownFindings);
        std::vector<const Finding*> singles;
        for (const std::size_t at : groupFindings(shownFindings).singles) singles.push_back(&shownFindings[at]);
        findings_.replace(records::findings(singles, kFindingLimit, report ? &report->dataCheck : nullptr));
        findingTotal = static_cast<int>(singles.size());
    }

    int rowTotal = rowTotal_;
    if (everything || changed == Changed::rows) {
        // Before the rows are read: another table starts in its own order.
        shownTable_.setTable(report_, now.shownTableIndex);

        const std::vector<int> shownRows = filteredRowIndices();
        rows_.replace(now.shownTableIndex < 0
                          ? records::Records{}
                          : records::rows(report->tables[static_cast<std::size_t>(now.shownTableIndex)],
                                          shownRows, kRowLimit));
        rowTotal = static_cast<int>(shownRows.size());
    }
    if (everything) dataCheck_.showReport(report_);

    const bool findingTotalMoved = std::exchange(findingTotal_, findingTotal) != findingTotal;
    const bool rowTotalMoved = std::exchange(rowTotal_, rowTotal) != rowTotal;
    if (before.ready != now.ready) Q_EMIT readyChanged();
    if (before.canStartOver != now.canStartOver) Q_EMIT canStartOverChanged();
    if (before.errorText != now.errorText) Q_EMIT errorTextChanged();
    if (before.optionValues != now.optionValues) Q_EMIT optionValuesChanged();
    if ((before.report != nullptr) != (now.report != nullptr)) Q_EMIT hasReportChanged();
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
    const int shown = shownTableIndex();
    return shown < 0 ? QString() : toQ(report_->tables[static_cast<std::size_t>(shown)].title);
}

QStringList AppController::shownTableColumns() const {
    QStringList columns;
    const int shown = shownTableIndex();
    if (shown < 0) return columns;
    for (const auto& column : report_->tables[static_cast<std::size_t>(shown)].columns) columns.append(toQ(column));
    return columns;
}

QStringList AppController::shownTableFormulas() const {
    const int shown = shownTableIndex();
    return shown < 0 ? QStringList() : formulasOf(report_->tables[static_cast<std::size_t>(shown)]);
}

}  // namespace tallyrise

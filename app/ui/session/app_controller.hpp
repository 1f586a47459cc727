#pragma once
// The one observable state object of the application: the table loaded into
// each file slot, the option values, the busy flag, the last report, the error
// text and the view state of the results. Every user action that changes data
// goes through one of its operations. Each datum is a property with its own
// notify signal, emitted when the datum changed (busyChanged when the busy
// flag or the loading file's name moves); the lists are models that reset
// only when their records changed.
//
// Loads and runs may overlap. Each request gets the next number of one
// counter and its result is taken only while it is still the pending request
// of its kind: a later load, the sample, Start over and its undo abandon a
// pending load; any change of the tables or options abandons a pending run,
// whose report would describe other inputs. An abandoned request finishes on
// its worker and its result is dropped; the busy flag follows the pending
// requests only.

#include <QObject>
#include <QStringList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "analysis/report.hpp"
#include "ui/models/data_check_model.hpp"
#include "ui/models/record_list_model.hpp"
#include "analysis/tool_definition.hpp"
#include "ui/results/chart_data.hpp"
#include "ui/results/finding_groups_model.hpp"
#include "ui/results/shown_table.hpp"

namespace tallyrise {

class AppController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application has exactly one controller")

    // The tool's texts, in the source language; screens translate them.
    Q_PROPERTY(QString toolTitle READ toolTitle CONSTANT)
    Q_PROPERTY(QString tagline READ tagline CONSTANT)
    Q_PROPERTY(QString intro READ intro CONSTANT)
    Q_PROPERTY(QString runLabel READ runLabel CONSTANT)
    Q_PROPERTY(QString resultsTitle READ resultsTitle CONSTANT)
    // The screens show at most this many findings and rows.
    Q_PROPERTY(int findingLimit READ findingLimit CONSTANT)
    Q_PROPERTY(int rowLimit READ rowLimit CONSTANT)

    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    // The name of the file being read; empty while idle or running.
    Q_PROPERTY(QString loadingFileName READ loadingFileName NOTIFY busyChanged)
    // Whether "Start over" has anything to clear: a table, a report or an error.
    Q_PROPERTY(bool canStartOver READ canStartOver NOTIFY canStartOverChanged)
    Q_PROPERTY(bool ready READ isReady NOTIFY readyChanged)
    Q_PROPERTY(QString errorText READ errorTextForView NOTIFY errorTextChanged)
    Q_PROPERTY(QVariantMap optionValues READ optionValuesForView NOTIFY optionValuesChanged)
    Q_PROPERTY(bool hasReport READ hasReport NOTIFY hasReportChanged)
    Q_PROPERTY(QString note READ note NOTIFY noteChanged)
    Q_PROPERTY(QString severityFilter READ severityFilterName NOTIFY severityFilterChanged)
    Q_PROPERTY(int selectedTableIndex READ selectedTableIndex NOTIFY selectedTableIndexChanged)
    // The selected table after clamping, or -1 without tables.
    Q_PROPERTY(int shownTableIndex READ shownTableIndex NOTIFY shownTableIndexChanged)
    // The title and the column names of the shown table; empty without tables.
    Q_PROPERTY(QString shownTableTitle READ shownTableTitle NOTIFY shownTableTitleChanged)
    Q_PROPERTY(QStringList shownTableColumns READ shownTableColumns NOTIFY shownTableColumnsChanged)
    // Each column's formula in the source language, "" for a column without
    // one; the printable report lists the same formulas under its table.
    Q_PROPERTY(QStringList shownTableFormulas READ shownTableFormulas NOTIFY shownTableFormulasChanged)
    Q_PROPERTY(QString rowSearch READ rowSearchForView NOTIFY rowSearchChanged)
    // All findings the filter lets through outside the finding groups and all
    // rows the search matches, beyond the limits the models stop at.
    Q_PROPERTY(int findingTotal READ findingTotal NOTIFY findingTotalChanged)
    Q_PROPERTY(int rowTotal READ rowTotal NOTIFY rowTotalChanged)

    // The lists; each model's roles are listed in ui/models/view_records.hpp.
    Q_PROPERTY(tallyrise::RecordListModel* fileSlots READ fileSlots CONSTANT)
    Q_PROPERTY(tallyrise::RecordListModel* shownOptions READ shownOptions CONSTANT)
    Q_PROPERTY(tallyrise::RecordListModel* cards READ cards CONSTANT)
    Q_PROPERTY(tallyrise::RecordListModel* severityCounts READ severityCounts CONSTANT)
    Q_PROPERTY(tallyrise::RecordListModel* findings READ findings CONSTANT)
    Q_PROPERTY(tallyrise::RecordListModel* tables READ tables CONSTANT)
    Q_PROPERTY(tallyrise::RecordListModel* rows READ rows CONSTANT)
    // The charts of the report.
    Q_PROPERTY(tallyrise::ChartData* charts READ charts CONSTANT)
    // The groups of the findings the filter lets through; `findings` leaves
    // their members out.
    Q_PROPERTY(tallyrise::FindingGroupsModel* findingGroups READ findingGroups CONSTANT)
    // The shown table's number columns, heat map, order and copying; its
    // order is the order of `rows`.
    Q_PROPERTY(tallyrise::ShownTable* shownTable READ shownTable CONSTANT)
    // The data check of the report, following it.
    Q_PROPERTY(tallyrise::DataCheckModel* dataCheck READ dataCheck CONSTANT)

public:
    // Reads a picked file's bytes into a table; loadOwnedTableFile in the
    // app (the table keeps the bytes and views its cells in them), a
    // controllable fake in tests.
    using TableLoader = std::function<LoadedTable(std::string bytes, const std::string& fileName)>;

    static constexpr int kFindingLimit = 300;
    static constexpr int kRowLimit = 200;

    explicit AppController(const ToolDefinition& tool, QObject* parent = nullptr);
    AppController(const ToolDefinition& tool, TableLoader loader, QObject* parent = nullptr);

    // --- Fields ---------------------------------------------------------------
    const ToolDefinition& tool() const { return tool_; }
    const TableMap& loadedTables() const { return loadedTables_; }
    const OptionValues& optionValues() const { return optionValues_; }
    const AnalysisReportPtr& report() const { return report_; }
    const std::optional<std::string>& errorText() const { return errorText_; }
    bool busy() const { return pendingLoad_ != 0 || pendingRun_ != 0; }
    bool canStartOver() const;
    const std::optional<Severity>& severityFilter() const { return severityFilter_; }
    int selectedTableIndex() const { return selectedTableIndex_; }
    const std::string& rowSearch() const { return rowSearch_; }
    bool isReady() const;
    bool hasReport() const { return report_ != nullptr; }
    int shownTableIndex() const;
    std::vector<std::string> columnKeysFor(const std::string& slotId) const;
    std::vector<Finding> visibleFindings() const;
    // The shown table's rows the search matches, in the chosen order.
    std::vector<int> filteredRowIndices() const;

    // --- Operations -------------------------------------------------------------
    Q_INVOKABLE void setOption(const QString& optionId, const QString& value);
    Q_INVOKABLE void loadSample();
    // Clears everything; startedOver() follows when something was cleared,
    // and undoStartOver() brings it back until the next change.
    Q_INVOKABLE void startOver();
    Q_INVOKABLE void undoStartOver();
    // Reads the file on a worker; calls onDone (if any) once the load is
    // taken (after the notifications) or dropped.
    void loadFile(std::string bytes, std::string fileName, std::function<void()> onDone = {});
    // Analyses copies of the tables and options on a worker; runFinished(produced)
    // follows, then onDone (if any) with the same answer (false for a run
    // that was abandoned).
    Q_INVOKABLE void run();
    void run(std::function<void(bool)> onDone);
    Q_INVOKABLE void toggleSeverity(const QString& severityName);
    void toggleSeverity(Severity severity);
    // No index selects the first table.
    Q_INVOKABLE void selectTable(int index);
    void selectTable(std::optional<int> index);
    Q_INVOKABLE void searchRows(const QString& text);

    // --- The same for the screens ------------------------------------------------
    QString toolTitle() const;
    QString tagline() const;
    QString intro() const;
    QString runLabel() const;
    QString resultsTitle() const;
    int findingLimit() const { return kFindingLimit; }
    int rowLimit() const { return kRowLimit; }
    QString errorTextForView() const;
    QString loadingFileName() const { return pendingLoad_ != 0 ? loadingFileName_ : QString(); }
    QVariantMap optionValuesForView() const;
    QString note() const;
    QString severityFilterName() const;
    QString rowSearchForView() const;
    QString shownTableTitle() const;
    QStringList shownTableColumns() const;
    QStringList shownTableFormulas() const;
    int findingTotal() const { return findingTotal_; }
    int rowTotal() const { return rowTotal_; }
    RecordListModel* fileSlots() { return &fileSlots_; }
    RecordListModel* shownOptions() { return &shownOptions_; }
    RecordListModel* cards() { return &cards_; }
    RecordListModel* severityCounts() { return &severityCounts_; }
    RecordListModel* findings() { return &findings_; }
    RecordListModel* tables() { return &tables_; }
    RecordListModel* rows() { return &rows_; }
    ChartData* charts() { return &charts_; }
    FindingGroupsModel* findingGroups() { return &findingGroups_; }
    ShownTable* shownTable() { return &shownTable_; }
    DataCheckModel* dataCheck() { return &dataCheck_; }

Q_SIGNALS:
    void busyChanged();
    void canStartOverChanged();
    void startedOver();
    void readyChanged();
    void errorTextChanged();
    void optionValuesChanged();
    void hasReportChanged();
    void noteChanged();
    void severityFilterChanged();
    void selectedTableIndexChanged();
    void shownTableIndexChanged();
    void shownTableTitleChanged();
    void shownTableColumnsChanged();
    void shownTableFormulasChanged();
    void rowSearchChanged();
    void findingTotalChanged();
    void rowTotalChanged();
    void runFinished(bool produced);

private:
    // What the screens saw after the previous operation, to notify only what changed.
    struct Published {
        bool ready = false;
        bool canStartOver = false;
        std::optional<std::string> errorText;
        OptionValues optionValues;
        AnalysisReportPtr report;
        std::optional<Severity> severityFilter;
        int selectedTableIndex = 0;
        int shownTableIndex = -1;
        QString shownTableTitle;
        QStringList shownTableColumns;
        QStringList shownTableFormulas;
        std::string rowSearch;
    };

    void resetOptions();
    void autoMapColumns();
    // Emits busyChanged when busy() or loadingFileName() moved since the last time.
    void notifyBusy();
    // Lets the pending load or run finish on its worker with its result dropped.
    void abandonLoad() { pendingLoad_ = 0; }
    void abandonRun() { pendingRun_ = 0; }
    // What an operation can have changed: everything, only the severity
    // filter (the findings), or only the shown table's choice, search or order
    // (its rows).
    enum class Changed { everything, findings, rows };
    // Brings the models that `changed` touches up to date with the fields, and
    // emits the notify signal of each property that changed. A row search
    // re-filters the shown table alone; it does not rebuild the cards, charts
    // and findings.
    void publish(Changed changed = Changed::everything);

    const ToolDefinition tool_;  // a copy, so no caller has to outlive the controller
    TableLoader loader_;
    TableMap loadedTables_;
    OptionValues optionValues_;
    AnalysisReportPtr report_;
    std::optional<std::string> errorText_;
    // The last request number given out, and the numbers of the load and the
    // run whose results still count (0: none).
    std::uint64_t requestCount_ = 0;
    std::uint64_t pendingLoad_ = 0;
    std::uint64_t pendingRun_ = 0;
    QString loadingFileName_;
    // What the last busyChanged told.
    bool notifiedBusy_ = false;
    QString notifiedFileName_;
    std::optional<Severity> severityFilter_;
    int selectedTableIndex_ = 0;
    std::string rowSearch_;

    // What "Start over" cleared, kept until the next change of data.
    struct Cleared {
        TableMap loadedTables;
        OptionValues optionValues;
        AnalysisReportPtr report;
        std::optional<std::string> errorText;
        std::optional<Severity> severityFilter;
        int selectedTableIndex = 0;
        std::string rowSearch;
    };
    std::optional<Cleared> cleared_;

    Published published_;
    int findingTotal_ = 0;
    int rowTotal_ = 0;
    RecordListModel fileSlots_;
    RecordListModel shownOptions_;
    std::vector<RecordListModel*> columnChoices_;  // children of this object
    RecordListModel cards_;
    RecordListModel severityCounts_;
    RecordListModel findings_;
    RecordListModel tables_;
    RecordListModel rows_;
    ChartData charts_;
    FindingGroupsModel findingGroups_;
    ShownTable shownTable_{[this] { return filteredRowIndices(); }};
    DataCheckModel dataCheck_;
};

}  // namespace tallyrise

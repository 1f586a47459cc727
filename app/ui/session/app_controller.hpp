#pragma once
// The one observable state object of the application: the table loaded into
// each file slot, the option values, the busy flag, the last report, the error
// text and the view state of the results. Every user action that changes data
// goes through one of its operations. Each datum is a property with its own
// notify signal, emitted when the datum changed (busyChanged at the start and
// at the end of every load and run); the lists are models that reset only
// when their records changed.

#include <QObject>
#include <QStringList>
#include <QTimer>
#include <QUrl>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "analysis/report.hpp"
#include "ui/models/data_check_model.hpp"
#include "ui/models/input_records.hpp"
#include "ui/models/report_records.hpp"
#include "ui/session/remembered_choices.hpp"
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
    // The shown report was made from other choices than the current ones; a
    // new run follows by itself, and the view dims the old figures till then.
    Q_PROPERTY(bool stale READ stale NOTIFY staleChanged)
    // When the report ends in a month that is not over: {month, lastDate,
    // completeMonth, completeMrr, completeGrowth}, the last three from the
    // month before it ("" without one). Empty otherwise.
    Q_PROPERTY(QVariantMap partialMonth READ partialMonth NOTIFY reportChanged)
    // The files opened last, newest first (paths).
    Q_PROPERTY(QStringList recentFiles READ recentFiles NOTIFY recentFilesChanged)
    // The loaded file's layout has column choices made by hand and kept.
    Q_PROPERTY(bool columnsRemembered READ columnsRemembered NOTIFY columnsRememberedChanged)
    // "system", "light" or "dark", kept across runs.
    Q_PROPERTY(QString themeChoice READ themeChoice WRITE setThemeChoice NOTIFY themeChoiceChanged)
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

    // The lists; each record type declares its roles (ui/models/*_records.hpp).
    Q_PROPERTY(tallyrise::ViewList* fileSlots READ fileSlots CONSTANT)
    Q_PROPERTY(tallyrise::ViewList* shownOptions READ shownOptions CONSTANT)
    Q_PROPERTY(tallyrise::ViewList* cards READ cards CONSTANT)
    Q_PROPERTY(tallyrise::ViewList* severityCounts READ severityCounts CONSTANT)
    Q_PROPERTY(tallyrise::ViewList* findings READ findings CONSTANT)
    Q_PROPERTY(tallyrise::ViewList* tables READ tables CONSTANT)
    Q_PROPERTY(tallyrise::ViewList* rows READ rows CONSTANT)
    // The charts of the report.
    Q_PROPERTY(tallyrise::ChartData* charts READ charts CONSTANT)
    // The groups of the findings the filter lets through; `findings` leaves
    // their members out.
    Q_PROPERTY(tallyrise::FindingGroupsModel* findingGroups READ findingGroups CONSTANT)
    // The shown table's number columns, heat map, order and copying; its
    // order is the order of `rows`.
    Q_PROPERTY(tallyrise::ShownTable* shownTable READ shownTable CONSTANT)
    // The data check of the report, following it; after a run in which no
    // row counted, the check of that run.
    Q_PROPERTY(tallyrise::DataCheckModel* dataCheck READ dataCheck CONSTANT)

public:
    // Reads a picked file's bytes into a table; loadOwnedTableFile in the
    // app (the table keeps the bytes and views its cells in them), a
    // controllable fake in tests.
    using TableLoader = std::function<LoadedTable(std::string bytes, const std::string& fileName)>;

    static constexpr int kFindingLimit = 300;
    static constexpr int kRowLimit = 200;
    // The pause after the last change before the analysis runs again, so
    // typing a month runs once.
    static constexpr int kRerunDelayMs = 400;

    explicit AppController(const ToolDefinition& tool, QObject* parent = nullptr);
    AppController(const ToolDefinition& tool, TableLoader loader, QObject* parent = nullptr);

    // Where recent files, column choices and the theme are kept; without a
    // store (the default) nothing is kept. The store outlives the controller.
    void setChoiceStore(ChoiceStore* store);

    // --- Fields ---------------------------------------------------------------
    const ToolDefinition& tool() const { return tool_; }
    const TableMap& loadedTables() const { return loadedTables_; }
    const OptionValues& optionValues() const { return optionValues_; }
    const AnalysisReportPtr& report() const { return report_; }
    const std::optional<std::string>& errorText() const { return errorText_; }
    bool busy() const { return busy_; }
    bool canStartOver() const;
    const std::optional<Severity>& severityFilter() const { return severityFilter_; }
    int selectedTableIndex() const { return selectedTableIndex_; }
    const std::string& rowSearch() const { return rowSearch_; }
    bool isReady() const;
    bool hasReport() const { return report_ != nullptr; }
    bool stale() const { return report_ && reportOptions_ != optionValues_; }
    QVariantMap partialMonth() const;
    QStringList recentFiles() const { return remembered_.recentFiles(); }
    bool columnsRemembered() const;
    QString themeChoice() const { return remembered_.theme(); }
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
    // Reads the file on a worker; calls onDone (if any) after the second
    // notification. A file read from `path` joins the recent files.
    void loadFile(std::string bytes, std::string fileName, std::function<void()> onDone = {},
                  const QString& path = {});
    // Analyses copies of the tables and options on a worker; runFinished(produced)
    // follows, then onDone (if any) with the same answer. Only the newest run
    // is shown: an older one that ends later calls onDone(false) and nothing else.
    Q_INVOKABLE void run();
    void run(std::function<void(bool)> onDone);
    Q_INVOKABLE void toggleSeverity(const QString& severityName);
    void toggleSeverity(Severity severity);
    // No index selects the first table.
    Q_INVOKABLE void selectTable(int index);
    void selectTable(std::optional<int> index);
    Q_INVOKABLE void searchRows(const QString& text);
    // Sets "Report through" to the last complete month and runs at once.
    Q_INVOKABLE void reportThroughLastCompleteMonth();
    // Asks the window to read a recent file (recentFileRequested).
    Q_INVOKABLE void openRecent(const QString& path);
    // Forgets the kept column choices of the loaded layout and chooses anew.
    Q_INVOKABLE void resetColumnChoices();
    void setThemeChoice(const QString& choice);
    // Counts the rows of a status or row type that would be left out
    // (list "status" or "type", the value's folded key from the data check),
    // or one-off sales as recurring revenue (list "oneOff"); `counted`
    // false takes that back. The report shown stays until the next run.
    Q_INVOKABLE void countValue(const QString& list, const QString& key, bool counted);

    // --- The same for the screens ------------------------------------------------
    QString toolTitle() const;
    QString tagline() const;
    QString intro() const;
    QString runLabel() const;
    QString resultsTitle() const;
    int findingLimit() const { return kFindingLimit; }
    int rowLimit() const { return kRowLimit; }
    QString errorTextForView() const;
    QString loadingFileName() const { return loadingFileName_; }
    QVariantMap optionValuesForView() const;
    QString note() const;
    QString severityFilterName() const;
    QString rowSearchForView() const;
    QString shownTableTitle() const;
    QStringList shownTableColumns() const;
    QStringList shownTableFormulas() const;
    int findingTotal() const { return findingTotal_; }
    int rowTotal() const { return rowTotal_; }
    RecordList<SlotRecord>* fileSlots() { return &fileSlots_; }
    RecordList<OptionRecord>* shownOptions() { return &shownOptions_; }
    RecordList<CardRecord>* cards() { return &cards_; }
    RecordList<SeverityCountRecord>* severityCounts() { return &severityCounts_; }
    RecordList<FindingRecord>* findings() { return &findings_; }
    RecordList<TableRecord>* tables() { return &tables_; }
    RecordList<RowRecord>* rows() { return &rows_; }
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
    void staleChanged();
    void reportChanged();
    void recentFilesChanged();
    void columnsRememberedChanged();
    void themeChoiceChanged();
    void recentFileRequested(const QUrl& file);

private:
    // What the screens saw after the previous operation, to notify only what changed.
    struct Published {
        bool ready = false;
        bool canStartOver = false;
        bool stale = false;
        bool columnsRemembered = false;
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
    void clearCountedValues();
    void autoMapColumns();
    // The layout name of the loaded payments table; empty without one.
    QString loadedLayout() const;
    void restoreColumnChoices();
    // Runs again after the pause once a run was asked for since the file came in.
    void scheduleRerun();
    void setBusy(bool busy, QString loadingFileName = {});
    // Brings every property and model up to date with the fields and emits
    // the notify signal of each property that changed.
    void publish();

    const ToolDefinition tool_;  // a copy, so no caller has to outlive the controller
    TableLoader loader_;
    TableMap loadedTables_;
    OptionValues optionValues_;
    AnalysisReportPtr report_;
    OptionValues reportOptions_;  // the choices report_ was made from
    std::optional<std::string> errorText_;
    // While errorText_ is the message of a run in which no row counted: a
    // report holding only that run's data check.
    AnalysisReportPtr failedCheck_;
    bool busy_ = false;
    int jobsUnderWay_ = 0;  // loads and runs; busy while any is
    int runSerial_ = 0;     // the newest run's number; older answers are dropped
    bool rerunArmed_ = false;
    QTimer rerunTimer_;
    RememberedChoices remembered_;
    QString loadingFileName_;
    std::optional<Severity> severityFilter_;
    int selectedTableIndex_ = 0;
    std::string rowSearch_;

    // What "Start over" cleared, kept until the next change of data.
    struct Cleared {
        TableMap loadedTables;
        OptionValues optionValues;
        AnalysisReportPtr report;
        OptionValues reportOptions;
        std::optional<std::string> errorText;
        AnalysisReportPtr failedCheck;
        std::optional<Severity> severityFilter;
        int selectedTableIndex = 0;
        std::string rowSearch;
    };
    std::optional<Cleared> cleared_;

    Published published_;
    int findingTotal_ = 0;
    int rowTotal_ = 0;
    RecordList<SlotRecord> fileSlots_;
    RecordList<OptionRecord> shownOptions_;
    std::vector<OptionEntryList*> optionEntries_;  // children of this object
    RecordList<CardRecord> cards_;
    RecordList<SeverityCountRecord> severityCounts_;
    RecordList<FindingRecord> findings_;
    RecordList<TableRecord> tables_;
    RecordList<RowRecord> rows_;
    ChartData charts_;
    FindingGroupsModel findingGroups_;
    ShownTable shownTable_{[this] { return filteredRowIndices(); }};
    DataCheckModel dataCheck_;
};

}  // namespace tallyrise

#pragma once
// The one observable state object of the application: the table loaded into
// each file slot, the option values, the busy flag, the last report, the error
// text and the view state of the results. Every user action that changes data
// goes through one of its operations; after each change it emits changed()
// exactly once (loadFile and run: once when they start and once when they end).

#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "analysis/report.hpp"
#include "frame/tool_definition.hpp"
#include "results/chart_data.hpp"
#include "results/finding_groups_model.hpp"
#include "results/shown_table.hpp"

namespace tallyrise {

class AppController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application has exactly one controller")

    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    Q_PROPERTY(bool ready READ isReady NOTIFY changed)
    Q_PROPERTY(QString errorText READ errorTextForView NOTIFY changed)
    Q_PROPERTY(QVariantMap optionValues READ optionValuesForView NOTIFY changed)
    Q_PROPERTY(bool hasReport READ hasReport NOTIFY changed)
    Q_PROPERTY(QString severityFilter READ severityFilterName NOTIFY changed)
    Q_PROPERTY(int selectedTableIndex READ selectedTableIndex NOTIFY changed)
    Q_PROPERTY(QString rowSearch READ rowSearchForView NOTIFY changed)
    // The charts of the report, kept current by the controller.
    Q_PROPERTY(tallyrise::ChartData* charts READ charts CONSTANT)
    // The groups of the visible findings; visibleFindingsForView leaves their members out.
    Q_PROPERTY(tallyrise::FindingGroupsModel* findingGroups READ findingGroups CONSTANT)
    // The shown table's number columns, heat map, order and copying; its
    // order applies to filteredRowIndices.
    Q_PROPERTY(tallyrise::ShownTable* shownTable READ shownTable CONSTANT)

public:
    // Reads a picked file's bytes into a table; loadTableFile in the app, a
    // controllable fake in tests.
    using TableLoader = std::function<LoadedTable(const std::string& bytes, const std::string& fileName)>;

    explicit AppController(const ToolDefinition& tool, QObject* parent = nullptr);
    AppController(const ToolDefinition& tool, TableLoader loader, QObject* parent = nullptr);

    // --- Fields ---------------------------------------------------------------
    const ToolDefinition& tool() const { return tool_; }
    const TableMap& loadedTables() const { return loadedTables_; }
    const OptionValues& optionValues() const { return optionValues_; }
    const AnalysisReportPtr& report() const { return report_; }
    const std::optional<std::string>& errorText() const { return errorText_; }
    bool busy() const { return busy_; }
    const std::optional<Severity>& severityFilter() const { return severityFilter_; }
    int selectedTableIndex() const { return selectedTableIndex_; }
    const std::string& rowSearch() const { return rowSearch_; }

    // --- Operations -------------------------------------------------------------
    Q_INVOKABLE bool isReady() const;
    std::vector<std::string> columnKeysFor(const std::string& slotId) const;
    void setOption(const std::string& optionId, const std::string& value);
    void resetOptions();
    void autoMapColumns();
    Q_INVOKABLE void loadSample();
    Q_INVOKABLE void startOver();
    // Reads the file on a worker; calls onDone (if any) after the second notification.
    void loadFile(std::string bytes, std::string fileName, std::function<void()> onDone = {});
    // Analyses copies of the tables and options on a worker; onDone receives
    // whether a report was produced.
    void run(std::function<void(bool)> onDone = {});
    std::vector<Finding> visibleFindings() const;
    void toggleSeverityFilter(Severity severity);
    void selectTable(std::optional<int> index);
    void setRowSearch(const std::string& text);
    std::vector<int> filteredRowIndices() const;

    // --- The same for the screens ------------------------------------------------
    bool hasReport() const { return report_ != nullptr; }
    QString errorTextForView() const;
    QVariantMap optionValuesForView() const;
    QString severityFilterName() const;
    QString rowSearchForView() const;
    Q_INVOKABLE QStringList columnKeys(const QString& slotId) const;
    Q_INVOKABLE QStringList columnHeaders(const QString& slotId) const;
    // {fileName, sheetName, rowCount} of the slot's table, or an empty map.
    Q_INVOKABLE QVariantMap tableInfo(const QString& slotId) const;
    Q_INVOKABLE void setOptionValue(const QString& optionId, const QString& value);
    // Starts a run; runFinished(produced) follows.
    Q_INVOKABLE void startRun();
    Q_INVOKABLE void toggleSeverity(const QString& severityName);
    Q_INVOKABLE void chooseTable(int index);
    Q_INVOKABLE void searchRows(const QString& text);
    // Report contents as plain values: cards [{label, value, tone}], findings
    // [{severity, title, detail, amount}] (those not in a finding group),
    // tables [{title, columns, rowCount}].
    Q_INVOKABLE QVariantList reportCards() const;
    Q_INVOKABLE QString reportNote() const;
    Q_INVOKABLE QVariantList visibleFindingsForView(int limit) const;
    Q_INVOKABLE int visibleFindingCount() const;
    Q_INVOKABLE QVariantList reportTables() const;
    // Index of the shown table after clamping, or -1 without tables.
    Q_INVOKABLE int shownTableIndex() const;
    Q_INVOKABLE QVariantList filteredRowsForView(int limit) const;
    Q_INVOKABLE int filteredRowCount() const;
    ChartData* charts() { return &charts_; }
    FindingGroupsModel* findingGroups() { return &findingGroups_; }
    ShownTable* shownTable() { return &shownTable_; }

Q_SIGNALS:
    void changed();
    void runFinished(bool produced);

private:
    const ToolDefinition tool_;  // a copy, so no caller has to outlive the controller
    TableLoader loader_;
    TableMap loadedTables_;
    OptionValues optionValues_;
    AnalysisReportPtr report_;
    std::optional<std::string> errorText_;
    bool busy_ = false;
    std::optional<Severity> severityFilter_;
    int selectedTableIndex_ = 0;
    std::string rowSearch_;
    ChartData charts_;
    FindingGroupsModel findingGroups_;
    ShownTable shownTable_{[this] { return filteredRowIndices(); }};
};

}  // namespace tallyrise

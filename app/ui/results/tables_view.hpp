#pragma once
// The tables part of the results view: the table choice, the shown table's
// title, columns and formulas, the row search and the matching rows up to a
// limit, in the order ShownTable keeps. A search re-filters the shown table's
// rows and nothing else of the view.

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <string>
#include <vector>

#include "analysis/report.hpp"
#include "ui/models/report_records.hpp"
#include "ui/results/shown_table.hpp"

namespace tallyrise {

class TablesView : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the results view")

    // The screen lists at most this many rows.
    Q_PROPERTY(int rowLimit READ rowLimit CONSTANT)
    Q_PROPERTY(int selectedTableIndex READ selectedTableIndex NOTIFY selectedTableIndexChanged)
    // The selected table after clamping, or -1 without tables.
    Q_PROPERTY(int shownTableIndex READ shownTableIndex NOTIFY shownTableChanged)
    // The title and the column names of the shown table in the source
    // language; empty without tables. A numbered column's name is its text
    // with "{n}" ("M{n}"), its number under "n" in shownTableColumnValues,
    // which holds one placeholder object per column ({} for a plain name).
    Q_PROPERTY(QString shownTableTitle READ shownTableTitle NOTIFY shownTableChanged)
    Q_PROPERTY(QStringList shownTableColumns READ shownTableColumns NOTIFY shownTableChanged)
    Q_PROPERTY(QVariantList shownTableColumnValues READ shownTableColumnValues NOTIFY shownTableChanged)
    // Each column's formula in the source language, "" for a column without
    // one; the printable report lists the same formulas under its table.
    Q_PROPERTY(QStringList shownTableFormulas READ shownTableFormulas NOTIFY shownTableChanged)
    Q_PROPERTY(QString rowSearch READ rowSearchForView NOTIFY rowSearchChanged)
    // All rows the search matches, beyond the limit.
    Q_PROPERTY(int rowTotal READ rowTotal NOTIFY rowTotalChanged)
    Q_PROPERTY(tallyrise::ViewList* tables READ tables CONSTANT)
    Q_PROPERTY(tallyrise::ViewList* rows READ rows CONSTANT)
    // The shown table's number columns, heat map, order and copying; its
    // order is the order of `rows`.
    Q_PROPERTY(tallyrise::ShownTable* shownTable READ shownTable CONSTANT)

public:
    static constexpr int kRowLimit = 200;

    explicit TablesView(QObject* parent = nullptr);

    // Shows the tables of `report` from the first one, with no search.
    void setReport(const AnalysisReportPtr& report);
    // Lists the rows anew, their figures in the interface language's style,
    // and matches the search against them as shown.
    void restyle() { listRows(); }
    // No index selects the first table; another table starts with no search.
    Q_INVOKABLE void selectTable(int index);
    void selectTable(std::optional<int> index);
    Q_INVOKABLE void searchRows(const QString& text);

    const AnalysisReportPtr& report() const { return report_; }
    // The shown table, or none without tables.
    const ResultTable* shownResultTable() const;
    int selectedTableIndex() const { return selectedTableIndex_; }
    int shownTableIndex() const;
    const std::string& rowSearch() const { return rowSearch_; }
    // The shown table's rows the search matches, in the chosen order.
    const std::vector<int>& filteredRowIndices() const { return filteredRows_; }

    int rowLimit() const { return kRowLimit; }
    QString shownTableTitle() const;
    QStringList shownTableColumns() const;
    QVariantList shownTableColumnValues() const;
    QStringList shownTableFormulas() const;
    QString rowSearchForView() const;
    int rowTotal() const { return static_cast<int>(filteredRows_.size()); }
    RecordList<TableRecord>* tables() { return &tables_; }
    RecordList<RowRecord>* rows() { return &rows_; }
    ShownTable* shownTable() { return &shownTable_; }

Q_SIGNALS:
    void selectedTableIndexChanged();
    void shownTableChanged();
    void rowSearchChanged();
    void rowTotalChanged();

private:
    // Shows the selected table of the report with an empty search.
    void showTable(int selectedIndex, bool newReport);
    void setRowSearch(std::string text);
    // Filters and orders the shown table's rows and lists the first of them.
    void listRows();

    AnalysisReportPtr report_;
    int selectedTableIndex_ = 0;
    std::string rowSearch_;
    std::vector<int> filteredRows_;
    RecordList<TableRecord> tables_;
    RecordList<RowRecord> rows_;
    ShownTable shownTable_;
};

}  // namespace tallyrise

#pragma once
// How the shown result table reads like a spreadsheet: which columns hold
// numbers (aligned right), whether it is the cohort heat map and the level of
// each of its shares, the order chosen by clicking a column header, and the
// tab-separated text Ctrl+C copies.
//
// The order belongs to one table of one report: choosing another table or a
// new report shows the report's own order again.

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <vector>

#include "analysis/report.hpp"

namespace tallyrise {

class ShownTable : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the tables view")

    // The column the rows are ordered by, or -1 for the report's order.
    Q_PROPERTY(int sortColumn READ sortColumn NOTIFY sortChanged)
    Q_PROPERTY(bool descending READ descending NOTIFY sortChanged)
    // One entry per column: whether its cells are numbers.
    Q_PROPERTY(QList<bool> numberColumns READ numberColumns NOTIFY tableChanged)
    // Whether the table is the cohort retention, shown as a heat map.
    Q_PROPERTY(bool heatMap READ heatMap NOTIFY tableChanged)
    // The shares each heat level stands for, lowest first: "0–49%" ... "90–100%".
    Q_PROPERTY(QStringList heatRanges READ heatRanges NOTIFY heatRangesChanged)

public:
    explicit ShownTable(QObject* parent = nullptr);

    // Follows the shown table; a different one starts in the report's order.
    void setTable(const AnalysisReportPtr& report, int tableIndex);
    // Puts `rows` (positions in table `tableIndex` of `report`) in the chosen
    // order; leaves them as they are for any other table.
    void order(const AnalysisReportPtr& report, int tableIndex, std::vector<int>& rows) const;
    // The positions, in the table, of the rows the view lists (matching the
    // search, in the shown order), for copying.
    void setListedRows(std::vector<int> rows) { listedRows_ = std::move(rows); }

    int sortColumn() const { return sortColumn_; }
    bool descending() const { return descending_; }
    QList<bool> numberColumns() const { return numberColumns_; }
    bool heatMap() const { return heatMap_; }
    QStringList heatRanges() const;

    // Orders by the column, ascending; the same column again reverses the
    // order. Numbers compare by value, text as people read it ("cus_9"
    // before "cus_10"); blank cells stay last either way.
    Q_INVOKABLE void sortBy(int column);
    // Copies to the clipboard, as tab-separated lines, the shown rows from
    // `first` to `last` (positions in the listed order, either way round);
    // with first < 0, the whole table as listed (every matching row, not only
    // those drawn) under its header row. Numbers keep the report's "-" so a
    // spreadsheet reads them as numbers. Returns the number of rows copied.
    Q_INVOKABLE int copyRows(int first, int last) const;

Q_SIGNALS:
    void sortChanged();
    void tableChanged();
    // sortBy changed the order: the listed rows must be read again.
    void rowsReordered();
    // The interface language changed how the shares are written.
    void heatRangesChanged();

private:
    const ResultTable* table() const;

    std::vector<int> listedRows_;
    AnalysisReportPtr report_;
    int tableIndex_ = -1;
    int sortColumn_ = -1;
    bool descending_ = false;
    QList<bool> numberColumns_;
    bool heatMap_ = false;
};

}  // namespace tallyrise

/*
 * Turns a report and three choices (table, search text, sort order) into the rows on screen. Table
 * changes go through showTable, which passes the table to shownTable_ before listRows runs,
 * because listRows asks shownTable_ to order the rows it has filtered. The result is kept as
 * positions in the table, and rows_ receives records for the first kRowLimit of them. Titles,
 * columns and formulas are read from the report on request, through shownResultTable.
 */
#include "ui/results/tables_view.hpp"

#include <algorithm>

#include "analysis/retention.hpp"
#include "ui/l10n/localization.hpp"
#include "ui/platform/utf8_text.hpp"

namespace tallyrise {

TablesView::TablesView(QObject* parent) : QObject(parent), tables_(this), rows_(this), shownTable_(this) {
    connect(&shownTable_, &ShownTable::rowsReordered, this, &TablesView::listRows);
}

// Compares pointers, so the same report given again keeps the table choice, the search and the
// order.
void TablesView::setReport(const AnalysisReportPtr& report) {
    if (report == report_) return;
    report_ = report;
    tables_.replace(tableRecords(report_.get()));
    // A new report starts at its first table; without one the choice and
    // the search stay for undoing "Start over".
    if (report_) {
        showTable(0, true);
        return;
    }
    shownTable_.setTable(report_, -1);
    listRows();
    Q_EMIT shownTableChanged();
}

void TablesView::selectTable(int index) { selectTable(std::optional<int>(index)); }

void TablesView::selectTable(std::optional<int> index) { showTable(index.value_or(0), false); }

void TablesView::showTable(int selectedIndex, bool newReport) {
    // setReport has already replaced report_ by now, so for a new report both indexes come from
    // the new tables and may be equal. The newReport flag makes shownTableChanged go out even
    // then.
    const int shownBefore = shownTableIndex();
    const bool selectionMoved = std::exchange(selectedTableIndex_, selectedIndex) != selectedIndex;
    // A new report or another table starts in the report's own order.
    shownTable_.setTable(report_, shownTableIndex());
    // Emptied before listRows, which filters by rowSearch_; the other way round the new table
    // would be filtered by the old search.
    setRowSearch({});
    listRows();
    if (selectionMoved) Q_EMIT selectedTableIndexChanged();
    if (newReport || shownTableIndex() != shownBefore) Q_EMIT shownTableChanged();
}

void TablesView::searchRows(const QString& text) {
    setRowSearch(text.toStdString());
    listRows();
}

void TablesView::setRowSearch(std::string text) {
    if (text == rowSearch_) return;
    rowSearch_ = std::move(text);
    Q_EMIT rowSearchChanged();
}

const ResultTable* TablesView::shownResultTable() const {
    const int shown = shownTableIndex();
    // Points into report_, so it is good for as long as that report is held.
    return shown < 0 ? nullptr : &report_->tables[static_cast<std::size_t>(shown)];
}

int TablesView::shownTableIndex() const {
    if (!report_ || report_->tables.empty()) return -1;
    // The stored choice may lie outside the report: with 3 tables a choice of 7 shows table 2, and
    // -4 shows table 0. The empty case has to leave earlier, since clamp needs its upper bound not
    // to be below 0.
    return std::clamp(selectedTableIndex_, 0, static_cast<int>(report_->tables.size()) - 1);
}

void TablesView::listRows() {
    std::vector<int> indices;
    const ResultTable* table = shownResultTable();
    if (table) {
        const QString query = toQ(rowSearch_).trimmed().toLower();
        // The search reads the figures as shown, with the minus typed on a
        // keyboard: "9.960" finds 9960 in German.
        const NumberStyle& style = shownNumberStyle();
        for (std::size_t row = 0; row < table->rows.size(); ++row) {
            const auto& cells = table->rows[row];
            const bool matches = query.isEmpty() || std::any_of(cells.begin(), cells.end(), [&](const Cell& cell) {
                                     return toQ(cellText(cell, style)).toLower().contains(query);
                                 });
            if (matches) indices.push_back(static_cast<int>(row));
        }
        // Ordered before rowRecords cuts the list, so the limit keeps the first rows of the chosen
        // order and not of the report's.
        shownTable_.order(report_, shownTableIndex(), indices);
    }
    rows_.replace(table ? rowRecords(*table, indices, kRowLimit, shownNumberStyle()) : std::vector<RowRecord>{});
    // Passed as a copy, because indices is moved into filteredRows_ below.
    shownTable_.setListedRows(indices);
    // Compares counts: going from 12 matches to 12 others sends no rowTotalChanged.
    const bool totalMoved = indices.size() != filteredRows_.size();
    filteredRows_ = std::move(indices);
    if (totalMoved) Q_EMIT rowTotalChanged();
}

QString TablesView::shownTableTitle() const {
    const ResultTable* table = shownResultTable();
    return table ? toQ(table->title) : QString();
}

QStringList TablesView::shownTableColumns() const {
    QStringList columns;
    if (const ResultTable* table = shownResultTable())
        for (const auto& column : table->columns)
            columns.append(toQ(column.numberedHeader.empty() ? std::string_view(column.header) : column.numberedHeader));
    return columns;
}

QVariantList TablesView::shownTableColumnValues() const {
    QVariantList values;
    if (const ResultTable* table = shownResultTable())
        for (const auto& column : table->columns)
            values.append(column.numberedHeader.empty() ? QVariantMap() : QVariantMap{{"n", column.headerNumber}});
    return values;
}

// Each column's formula in the report's formula list, or an empty text.
QStringList TablesView::shownTableFormulas() const {
    QStringList texts;
    const ResultTable* table = shownResultTable();
    if (!table) return texts;
    // One text is added per column, empty where no formula has its id, so positions agree with
    // shownTableColumns.
    const auto formulas = columnFormulas(table->id);
    for (const auto& column : table->columns) {
        const auto found = std::find_if(formulas.begin(), formulas.end(),
                                        [&](const ColumnFormula& formula) { return formula.columnId == column.id; });
        texts.append(found == formulas.end() ? QString() : toQ(found->formula));
    }
    return texts;
}

QString TablesView::rowSearchForView() const { return toQ(rowSearch_); }

}  // namespace tallyrise

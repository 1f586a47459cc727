/*
 * Tracks which table of a report is shown and by which column it is ordered, and copies listed
 * rows as tab-separated text. sortBy only records the choice and signals it; the ordering itself
 * happens when order() is given a list of row indices, which it rearranges without touching the
 * table. copyRows goes by listedRows_, so its arguments are positions in that list, not row
 * indices of the table.
 */
#include "ui/results/shown_table.hpp"

#include <QClipboard>
#include <QGuiApplication>

#include <algorithm>
#include <optional>

#include "report/figure_display.hpp"
#include "ui/l10n/localization.hpp"
#include "ui/models/retention_bands.hpp"
#include "ui/results/natural_order.hpp"

namespace tallyrise {
namespace {

QString toQ(const std::string& text) { return QString::fromStdString(text); }

// The value a figure stands for, as it is shown: money, a share or a count.
std::optional<double> numberOf(const Cell& cell) {
    // Cells without a number are compared by their text in order().
    if (!isFigure(cell)) return std::nullopt;
    return shownNumber(cell);
}

// A cell as one field of a tab-separated line: tabs and line breaks would
// start another field or line, so they become spaces.
QString field(const std::string& cell) {
    QString text = toQ(cell);
    for (QChar& c : text)
        if (c == u'\t' || c == u'\n' || c == u'\r') c = u' ';
    return text;
}

QString line(const std::vector<std::string>& cells) {
    QStringList fields;
    for (const std::string& cell : cells) fields << field(cell);
    return fields.join(u'\t');
}

}  // namespace

ShownTable::ShownTable(QObject* parent) : QObject(parent) {
    // The ranges are texts in the language's number style, so a new language makes them out of
    // date.
    connect(&Localization::instance(), &Localization::languageChanged, this, &ShownTable::heatRangesChanged);
}

const ResultTable* ShownTable::table() const {
    // Null without a report or with an index outside its tables, which the callers check. The
    // pointer is into the report, so it is looked up at each use and not stored.
    if (!report_ || tableIndex_ < 0 || tableIndex_ >= int(report_->tables.size())) return nullptr;
    return &report_->tables[std::size_t(tableIndex_)];
}

void ShownTable::setTable(const AnalysisReportPtr& report, int tableIndex) {
    if (report == report_ && tableIndex == tableIndex_) return;
    report_ = report;
    tableIndex_ = tableIndex;
    // Cleared first, so that without a table no number columns and no heat map remain from the
    // last one.
    numberColumns_.clear();
    heatMap_ = false;
    if (const ResultTable* shown = table()) {
        for (const bool number : figureColumns(*shown, shown->rows.size())) numberColumns_ << number;
        heatMap_ = shown->id == TableId::cohortRetention;
    }
    Q_EMIT tableChanged();
    // A column number belongs to the table it was chosen in, so the sort does not carry over to
    // the next.
    if (sortColumn_ != -1 || descending_) {
        sortColumn_ = -1;
        descending_ = false;
        Q_EMIT sortChanged();
    }
}

void ShownTable::sortBy(int column) {
    const ResultTable* shown = table();
    if (!shown || column < 0 || column >= int(shown->columns.size())) return;
    // Read before sortColumn_ changes: the same column flips the direction, another one starts
    // ascending.
    descending_ = column == sortColumn_ ? !descending_ : false;
    sortColumn_ = column;
    Q_EMIT sortChanged();
    Q_EMIT rowsReordered();
}

void ShownTable::order(const AnalysisReportPtr& report, int tableIndex, std::vector<int>& rows) const {
    const ResultTable* shown = table();
    // sortColumn_ refers to the table shown here, so the rows of any other report or table stay as
    // they came.
    if (!shown || sortColumn_ < 0 || report != report_ || tableIndex != tableIndex_) return;
    const auto column = std::size_t(sortColumn_);
    // Each row's key read once: its number, or its text.
    struct Key {
        bool blank;
        std::optional<double> number;
        QString text;
    };
    // Indexed by row number and sized for the whole table, though only the rows passed in are
    // filled: for rows 7 and 2, just keys[7] and keys[2]. Each index in `rows` must therefore lie
    // within the table.
    std::vector<Key> keys(shown->rows.size());
    for (const int row : rows) {
        const Cell& cell = shown->rows[std::size_t(row)][column];
        keys[std::size_t(row)] = {cell.kind == CellKind::empty, numberOf(cell), toQ(cellText(cell))};
    }
    // -1, 0, 1 as a comes before, with or after b in ascending order; numbers before text.
    const auto compare = [&](const Key& a, const Key& b) {
        if (a.number && b.number) return a.number < b.number ? -1 : *a.number > *b.number ? 1 : 0;
        // Only one of the two is a number here. In descending order this turns round as well, and
        // text comes before numbers.
        if (a.number || b.number) return a.number ? -1 : 1;
        return naturalCompare(a.text, b.text);
    };
    std::stable_sort(rows.begin(), rows.end(), [&](int left, int right) {
        const Key &a = keys[std::size_t(left)], &b = keys[std::size_t(right)];
        // Tested before the direction, so blanks end up last either way: 5, blank, 12 becomes 5,
        // 12, blank ascending and 12, 5, blank descending.
        if (a.blank != b.blank) return b.blank;
        const int order = compare(a, b);
        // Equal keys give false in both directions, so the stable sort leaves ties in the order
        // they arrived.
        return descending_ ? order > 0 : order < 0;
    });
}

QStringList ShownTable::heatRanges() const { return retentionBandRanges(shownNumberStyle()); }

int ShownTable::copyRows(int first, int last) const {
    const ResultTable* shown = table();
    if (!shown) return 0;
    const std::vector<int>& listed = listedRows_;
    QStringList lines;
    // A negative `first` asks for the whole list with its headers, and `last` is then ignored.
    if (first < 0) {
        lines << line(columnHeaders(*shown));
        for (const int row : listed) lines << line(rowTexts(shown->rows[std::size_t(row)]));
    } else {
        // The ends may come in either order and reach past the list: first 5 and last 2 with four
        // listed rows copy positions 2 and 3.
        const int from = std::max(0, std::min(first, last));
        const int to = std::min(int(listed.size()) - 1, std::max(first, last));
        for (int at = from; at <= to; ++at) lines << line(rowTexts(shown->rows[std::size_t(listed[std::size_t(at)])]));
    }
    // A range that meets no listed row leaves the clipboard as it was.
    if (first >= 0 && lines.isEmpty()) return 0;
    QGuiApplication::clipboard()->setText(lines.join(u'\n') + u'\n');
    // The header line is not counted: ten listed rows copied with headers return 10.
    return first < 0 ? int(listed.size()) : int(lines.size());
}

}  // namespace tallyrise

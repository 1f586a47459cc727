/*
 * Serves the verify table cell by cell from a shared reading and its table. Columns 0 to 3 answer
 * from the reading and the later ones from the file, whose column is the view's less
 * kReadingColumns. A view row is a position in the reading until a search, and from then on an
 * index into shown_. show() ends any search, so filter() has to be called again after it to keep
 * one.
 */
#include "ui/models/rows_as_read_model.hpp"

#include <algorithm>
#include <string_view>

#include "analysis/customer_ledger.hpp"
#include "analysis/month_index.hpp"
#include "analysis/number_format.hpp"
#include "analysis/text_scan.hpp"
#include "report/data_check_text.hpp"
#include "ui/l10n/localization.hpp"
#include "ui/platform/utf8_text.hpp"

namespace tallyrise {
namespace {

// Whether `text` holds `needle`, which is folded already.
bool holds(std::string_view text, const std::string& needle) {
    if (needle.size() > text.size()) return false;
    // Only the text is folded while comparing, so a needle with a capital ASCII letter would never
    // match.
    return std::search(text.begin(), text.end(), needle.begin(), needle.end(),
                       [](char a, char b) { return scan::toLowerAscii(a) == b; }) != text.end();
}

std::string monthText(CalendarDate date) { return monthKey(monthIndex(date.year, date.month)); }

}  // namespace

QHash<int, QByteArray> RowsAsReadColumn::roleNames() {
    return {{TitleRole, "title"}, {FileColumnRole, "fileColumn"}, {ChosenRole, "chosen"}, {ChosenAsRole, "chosenAs"}};
}

QVariant RowsAsReadColumn::data(int role) const {
    switch (role) {
    case TitleRole: return title;
    case FileColumnRole: return fileColumn;
    case ChosenRole: return chosen;
    case ChosenAsRole: return chosenAs;
    }
    return {};
}

void RowsAsReadModel::show(std::shared_ptr<const RowsAsRead> read, LoadedTablePtr table, std::vector<bool> chosen) {
    beginResetModel();
    read_ = std::move(read);
    table_ = std::move(table);
    chosen_ = std::move(chosen);
    // The old positions belong to the previous reading and could lie beyond the end of the new
    // one, so the search ends together with it.
    searching_ = false;
    shown_.clear();
    endResetModel();
}

// Without a reading both rowCount() and columnCount() are 0, so the view has no cell left to ask
// for.
void RowsAsReadModel::clear() { show(nullptr, nullptr, {}); }

void RowsAsReadModel::filter(const QString& needle, std::vector<std::string> readingTexts) {
    const std::string folded = needle.toLower().toStdString();
    // Gives matches() a text for the counted reading and for each reason, however many the caller
    // passed. An added text is empty and can't match, because the needle is not empty when rows
    // are searched.
    readingTexts.resize(1 + std::size(kAllLeftOutReasons));
    std::vector<std::uint32_t> shown;
    if (!folded.empty() && read_) {
        for (std::size_t i = 0; i < read_->rows.size(); ++i)
            if (matches(i, folded, readingTexts)) shown.push_back(std::uint32_t(i));
    }
    beginResetModel();
    // Follows the needle and not the number of hits, so a search that finds nothing shows no rows
    // instead of all of them.
    searching_ = !folded.empty();
    shown_ = std::move(shown);
    endResetModel();
}

bool RowsAsReadModel::matches(std::size_t index, const std::string& needle,
                              const std::vector<std::string>& readingTexts) const {
    const RowReading& row = read_->rows[index];
    const auto reason = row.reason();
    // Place 0 is the counted reading, so a reason is shifted by one: the reason with value 2 uses
    // readingTexts[3].
    const std::string& reading = readingTexts[reason ? 1 + std::size_t(*reason) : 0];
    if (reading.find(needle) != std::string::npos) return true;
    if (const auto date = row.date(); date && holds(monthText(*date), needle)) return true;
    if (row.counted() && holds(read_->customerKey(row.customer()), needle)) return true;
    // The reading has a row of the table for each of its own, in order.
    if (!table_ || index >= table_->rowCount()) return false;
    const RowCells cells = table_->cells(index);
    for (std::size_t c = 0; c < table_->columnCount(); ++c)
        if (holds(cells[c], needle)) return true;
    return false;
}

int RowsAsReadModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid() || !read_) return 0;
    return int(searching_ ? shown_.size() : read_->rows.size());
}

int RowsAsReadModel::columnCount(const QModelIndex& parent) const {
    if (parent.isValid() || !read_) return 0;
    return kReadingColumns + int(table_ ? table_->columnCount() : 0);
}

const RowReading& RowsAsReadModel::readingAt(int row) const {
    // Relies on the caller for a row in range and a reading that is set; data() makes sure of both
    // with checkIndex(), as rowCount() is 0 without a reading.
    return read_->rows[searching_ ? shown_[std::size_t(row)] : std::size_t(row)];
}

QHash<int, QByteArray> RowsAsReadModel::roleNames() const {
    return {{Qt::DisplayRole, "display"}, {CountedRole, "counted"},     {ChosenRole, "chosen"},
            {SpreadRole, "spread"},       {PerMonthRole, "perMonth"},   {LastMonthRole, "lastMonth"},
            {CustomerRole, "customer"}};
}

QVariant RowsAsReadModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
    const RowReading& row = readingAt(index.row());
    const int column = index.column();
    // Bound for every row, but the roles below read it only once counted() holds.
    const CountedRow& counted = row.countedRow();
    switch (role) {
    case CountedRole: return row.counted();
    case ChosenRole:
        // View column 6 is file column 2 and reads chosen_[2]. The reading's own columns, and file
        // columns without a flag, count as not chosen.
        return column >= kReadingColumns && std::size_t(column - kReadingColumns) < chosen_.size() &&
               chosen_[std::size_t(column - kReadingColumns)];
    case SpreadRole: return row.counted() ? counted.spread() : 0;
    case PerMonthRole: return row.counted() ? toQ(formatMoney(counted.perMonth(), shownNumberStyle())) : QString();
    case LastMonthRole:
        // The first month is part of the spread, hence the less one: 3 months from 2024-11 end in
        // 2025-01, and a spread of 1 ends in the month it starts.
        return row.counted() ? toQ(monthKey(monthIndex(counted.date().year, counted.date().month) +
                                            MonthIndex(counted.spread() - 1)))
                             : QString();
    case CustomerRole: return row.counted() ? toQ(shownCustomerKey(read_->customerKey(row.customer()))) : QString();
    case Qt::DisplayRole: break;
    default: return {};
    }
    switch (column) {
    case 0: return qulonglong(row.fileRow());
    case 1: return row.reason() ? toQ(leftOutReasonLabel(*row.reason())) : QString();
    case 2: return row.amount() ? toQ(formatMoney(*row.amount(), shownNumberStyle())) : QString();
    case 3: return row.date() ? toQ(monthText(*row.date())) : QString();
    default: break;
    }
    // The table is addressed by position in the reading, so a search hit has to be mapped back
    // first. With shown_ holding 4 and 9, view row 1 reads table row 9.
    const std::size_t position = searching_ ? shown_[std::size_t(index.row())] : std::size_t(index.row());
    if (!table_ || position >= table_->rowCount()) return QString();
    return toQ(table_->cell(position, std::size_t(column - kReadingColumns)));
}

}  // namespace tallyrise

#pragma once
// The verify view's table: every row of the file with its reading first (row
// number, counted or left out and why, amount and month as read), then the
// file's own cells. It reads the reading and the table as they are, cell by
// cell as the view asks, so a file of 200,000 rows costs no copy; a search
// keeps the positions of the rows it matches.

#include <QAbstractTableModel>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "analysis/row_reading.hpp"
#include "intake/loaded_table.hpp"
#include "ui/models/view_list.hpp"

namespace tallyrise {

// One column of the table: the reading's ("Row", "Reading", "Amount as
// read", "Month as read", in the source language) or the file's (its
// header), with the label of the option that chose it ("" for none).
struct RowsAsReadColumn {
    enum Role { TitleRole = Qt::UserRole + 1, FileColumnRole, ChosenRole, ChosenAsRole };
    QString title;
    bool fileColumn = false;
    bool chosen = false;
    QString chosenAs;

    static QHash<int, QByteArray> roleNames();
    QVariant data(int role) const;
    bool operator==(const RowsAsReadColumn&) const = default;
};

// The columns the reading comes first with.
inline constexpr int kReadingColumns = 4;

class RowsAsReadModel : public QAbstractTableModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the verify view")

public:
    // Display: the row number, the reason's label ("" when counted), the
    // amount as the report writes money ("" when not read), the month
    // (YYYY-MM, "" when not read), then the file's cell. The others are the same for
    // every cell of a row, but Chosen, which is its column's.
    enum Role { CountedRole = Qt::UserRole + 1, ChosenRole, SpreadRole, PerMonthRole, LastMonthRole, CustomerRole };

    using QAbstractTableModel::QAbstractTableModel;

    // Shows `read`, the reading of `table`'s rows, with the columns chosen
    // marked (one flag per column of the table); every row until a search.
    void show(std::shared_ptr<const RowsAsRead> read, LoadedTablePtr table, std::vector<bool> chosen);
    void clear();
    // Shows the rows whose reading as shown, month, customer or a file cell
    // holds `needle` (case ignored; in the file's cells ASCII case only);
    // every row for "". `readingTexts` are the readings as the view shows
    // them, lower-cased: the counted one first, then one per LeftOutReason.
    void filter(const QString& needle, std::vector<std::string> readingTexts);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    const RowsAsRead* reading() const { return read_.get(); }
    std::size_t totalRows() const { return read_ ? read_->rows.size() : 0; }

private:
    const RowReading& readingAt(int row) const;
    bool matches(std::size_t index, const std::string& needle, const std::vector<std::string>& readingTexts) const;

    std::shared_ptr<const RowsAsRead> read_;
    LoadedTablePtr table_;
    std::vector<bool> chosen_;
    bool searching_ = false;
    std::vector<std::uint32_t> shown_;  // positions in the reading, when searching
};

}  // namespace tallyrise

#pragma once
// A table straight from a sheet's rows: the first non-blank row is the
// header, unless it is a report's title above the real header
// (findHeaderAmong): the first rows are then held until the header is
// found. Cells are copied once, trimmed, into the table; the builder bounds
// their text before copying it, and the header's text is bounded before it is.

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "intake/header_row.hpp"
#include "intake/loaded_table.hpp"
#include "intake/table_builder.hpp"
#include "intake/xlsx_sheet_rows.hpp"

namespace tallyrise {

class SheetTableSink : public RowSink {
public:
    // Stores the first `storedRows` data rows; the rest are checked against
    // the table's limits only, so the table of a sheet's first rows refuses
    // it exactly as its whole table would.
    static constexpr std::size_t kAllRows = ~std::size_t{0};
    explicit SheetTableSink(std::size_t storedRows = kAllRows) : storedRows_(storedRows) {}

    void row(std::size_t number, std::span<const SheetCell> cells) override;
    void restart() override;
    void expectSheetBytes(std::size_t bytes) override { sheetBytes_ = bytes; }
    // Throws FileReadError when no data row was read.
    LoadedTable finish(const std::string& fileName, std::string sheetName);

    // After finish: the non-blank rows up to the header's, the data rows
    // after it, and the sheet rows above the header the file's row numbers
    // leave out.
    std::size_t rowsUpToHeader() const { return rowsUpToHeader_; }
    std::size_t dataRows() const { return rows_ - rowsUpToHeader_; }
    std::size_t linesAboveHeader() const { return linesAboveHeader_; }
    // Whether every row it stores has come.
    bool holdsAllStored() const { return builder_ && builder_->rowCount() >= storedRows_; }

private:
    // A row seen before the header is known, its text copied.
    struct HeldRow {
        std::size_t number;
        std::vector<std::pair<std::size_t, std::string>> cells;  // column, trimmed text
        RowShape shape;
    };

    void hold(std::size_t number, std::span<const SheetCell> cells);
    // Builds the table with held row `header` as its header: the rows above
    // it are left out (and counted when they are more than blank rows), the
    // rows below it become its first data rows.
    void startAt(std::size_t header);
    void addRow(std::size_t number, std::span<const SheetCell> cells);

    std::size_t storedRows_;
    std::size_t rows_ = 0;  // non-blank rows, the header included
    std::size_t rowsUpToHeader_ = 0;
    std::size_t sheetBytes_ = 0;
    std::size_t linesAboveHeader_ = 0;  // sheet rows above the header, when a title was among them
    std::vector<HeldRow> held_;         // the first rows, while the header is not known
    std::size_t heldText_ = 0;          // their text, bounded as the table's is
    std::optional<TableBuilder> builder_;
};

}  // namespace tallyrise

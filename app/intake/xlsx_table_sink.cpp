#include "intake/xlsx_table_sink.hpp"

#include <iterator>

#include "intake/intake_failure.hpp"
#include "intake/xlsx_reader.hpp"

namespace tallyrise {

void SheetTableSink::row(std::size_t number, std::span<const SheetCell> cells) {
    if (isBlankRow(cells)) return;
    if (++rows_ > kMaxWorkbookRows) throw intakeError(IntakeFailure::tooManyRows);
    if (builder_) return addRow(number, cells);
    hold(number, cells);
    std::vector<RowShape> shapes;
    for (const HeldRow& held : held_) shapes.push_back(held.shape);
    if (const auto header = findHeaderAmong(shapes)) {
        startAt(*header);
    } else if (held_.size() >= kHeaderSearchLines) {
        startAt(0);
    }
}

void SheetTableSink::restart() {
    rows_ = 0;
    rowsUpToHeader_ = 0;
    linesAboveHeader_ = 0;
    held_.clear();
    heldText_ = 0;
    builder_.reset();
}

LoadedTable SheetTableSink::finish(const std::string& fileName, std::string sheetName) {
    if (!builder_ && !held_.empty()) startAt(0);
    if (!builder_ || builder_->rowCount() == 0) throw intakeError(IntakeFailure::noDataRows);
    LoadedTable table = builder_->finish(fileName, std::move(sheetName));
    table.setLinesAboveHeader(linesAboveHeader_);
    return table;
}

void SheetTableSink::hold(std::size_t number, std::span<const SheetCell> cells) {
    // The held rows become the table's first rows, so their text
    // together is bounded as the table's: a few rows of one huge shared
    // string must not be copied again and again before the header is found.
    for (const SheetCell& cell : cells) {
        if (cell.trimmed.size() > kMaxTableText - heldText_) throw intakeError(IntakeFailure::tooMuchText);
        heldText_ += cell.trimmed.size();
    }
    HeldRow held{number, {}, {}};
    std::vector<std::string_view> fields(cells.back().column + 1);
    for (const SheetCell& cell : cells) {
        held.cells.emplace_back(cell.column, std::string(cell.trimmed));
        fields[cell.column] = cell.trimmed;
    }
    held.shape = rowShape(fields);
    held_.push_back(std::move(held));
}

void SheetTableSink::startAt(std::size_t header) {
    const HeldRow& top = held_[header];
    std::vector<std::string> headers(top.cells.back().first + 1);
    for (const auto& [column, text] : top.cells) headers[column] = text;
    // A typical cell takes some 32 bytes of XML with its reference
    // and style, and 8 bytes of text; a sheet unlike that only costs
    // the buffers' regrowth. The first rows alone need no room ahead.
    const std::size_t sheetBytes = storedRows_ == kAllRows ? sheetBytes_ : 0;
    builder_.emplace(headers, sheetBytes / 4, sheetBytes / 32);
    builder_->storeRowsUpTo(storedRows_);
    rowsUpToHeader_ = header + 1;
    // Rows are numbered from the header as row 1, as in a text file; the
    // table adds the lines above when it names a row.
    if (header > 0) linesAboveHeader_ = top.number - 1;
    std::vector<HeldRow> rest(std::make_move_iterator(held_.begin() + std::ptrdiff_t(header) + 1),
                              std::make_move_iterator(held_.end()));
    held_.clear();
    for (const HeldRow& row : rest) {
        builder_->setNextFileRow(row.number - linesAboveHeader_);
        for (const auto& [column, text] : row.cells) builder_->addCellAt(column, text);
        if (const auto failure = TableBuilder::failureOf(builder_->endRow())) throw intakeError(*failure);
    }
}

void SheetTableSink::addRow(std::size_t number, std::span<const SheetCell> cells) {
    builder_->setNextFileRow(number - linesAboveHeader_);
    for (const SheetCell& cell : cells) builder_->addCellAt(cell.column, cell.trimmed);
    if (const auto failure = TableBuilder::failureOf(builder_->endRow())) throw intakeError(*failure);
}

}  // namespace tallyrise

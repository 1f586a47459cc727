#include "intake/xlsx_row_source.hpp"

#include <algorithm>
#include <limits>
#include <new>
#include <utility>

#include "intake/intake_failure.hpp"
#include "intake/table_row_source.hpp"
#include "intake/xlsx_reader.hpp"
#include "intake/xlsx_sheet_stream.hpp"

namespace tallyrise {
namespace {

// A row that holds a cell takes at least "<row><c><v>0</v></c></row>".
constexpr std::size_t kSmallestRowBytes = 26;

// Thrown by the sink to end a reading the visitor stopped.
struct ReadingStopped {};

// Skips the rows up to the header, then hands each non-blank row's
// asked-for cells to the visitor, after the table's limits passed it
// when there is a check.
class PassSink final : public RowSink {
public:
    PassSink(std::size_t width, std::size_t rowsUpToHeader, std::size_t linesAboveHeader,
             std::span<const std::size_t> columns, RowVisitor& visitor, SheetTableSink* check)
        : skip_(rowsUpToHeader),
          linesAboveHeader_(linesAboveHeader),
          placeOf_(width, kNotAsked),
          cells_(columns.size()),
          visitor_(visitor),
          check_(check) {
        for (std::size_t i = 0; i < columns.size(); ++i)
            if (placeOf_[columns[i]] == kNotAsked) placeOf_[columns[i]] = i;
        // A column asked for twice gets the cell in each of its places.
        for (std::size_t i = 0; i < columns.size(); ++i)
            if (placeOf_[columns[i]] != i) repeats_.emplace_back(placeOf_[columns[i]], i);
    }

    void row(std::size_t number, std::span<const SheetCell> cells) override {
        if (check_) check_->row(number, cells);
        if (isBlankRow(cells)) return;
        if (skip_ > 0) {
            --skip_;
            return;
        }
        std::fill(cells_.begin(), cells_.end(), std::string_view());
        for (const SheetCell& cell : cells)
            if (cell.column < placeOf_.size() && placeOf_[cell.column] != kNotAsked)
                cells_[placeOf_[cell.column]] = cell.trimmed;
        for (const auto& [from, to] : repeats_) cells_[to] = cells_[from];
        ++handedOn_;
        if (!visitor_.row(cells_, fileRow(number))) throw ReadingStopped{};
    }

    // The stream gave up: the rows handed on stay, as the table's first rows.
    void restart() override {}

    std::size_t handedOn() const { return handedOn_; }

private:
    static constexpr std::size_t kNotAsked = ~std::size_t{0};

    // As the table numbers its rows: counted from the header as row 1 and
    // kept in 32 bits, with the lines above the header added back.
    std::size_t fileRow(std::size_t number) const {
        const std::size_t fromHeader = number - linesAboveHeader_;
        return linesAboveHeader_ + std::min<std::size_t>(fromHeader, std::numeric_limits<std::uint32_t>::max());
    }

    std::size_t skip_;
    std::size_t linesAboveHeader_;
    std::vector<std::size_t> placeOf_;  // by column: its place among the cells handed over
    std::vector<std::pair<std::size_t, std::size_t>> repeats_;
    std::vector<std::string_view> cells_;
    RowVisitor& visitor_;
    SheetTableSink* check_;
    std::size_t handedOn_ = 0;
};

// Hands the rows after the first `skip` on.
class SkippingVisitor final : public RowVisitor {
public:
    SkippingVisitor(std::size_t skip, RowVisitor& visitor) : skip_(skip), visitor_(visitor) {}
    bool row(std::span<const std::string_view> cells, std::size_t fileRow) override {
        if (skip_ == 0) return visitor_.row(cells, fileRow);
        --skip_;
        return true;
    }

private:
    std::size_t skip_;
    RowVisitor& visitor_;
};

}  // namespace

XlsxRowSource::XlsxRowSource(OpenedSheet sheet, std::uint64_t extractedBefore, std::vector<std::string> headers,
                             const SheetTableSink& head, bool readWhole, const FileBytes& file, std::string fileName)
    : sheet_(std::move(sheet)),
      entry_(sheet_.zip.entries.at(sheet_.partName)),
      extractedBefore_(extractedBefore),
      headers_(std::move(headers)),
      rowsUpToHeader_(head.rowsUpToHeader()),
      // Room untouched costs address space only, so the sheet's size bounds it.
      rowsExpected_(readWhole ? head.dataRows()
                              : std::min<std::uint64_t>(kMaxWorkbookRows, entry_.declaredSize / kSmallestRowBytes)),
      linesAboveHeader_(head.linesAboveHeader()),
      file_(file),
      fileName_(std::move(fileName)),
      checked_(readWhole) {}

void XlsxRowSource::readRows(std::span<const std::size_t> columns, RowVisitor& visitor) const {
    if (table_) return TableRowSource(*table_).readRows(columns, visitor);
    // Every row goes through the table's limits until a reading went through them all.
    std::optional<SheetTableSink> check;
    if (!checked_) check.emplace(0);
    PassSink sink(headers_.size(), rowsUpToHeader_, linesAboveHeader_, columns, visitor, check ? &*check : nullptr);
    SheetRowReader reader(sheet_.context, sink);
    reader.readDatesIn(columns);
    sheet_.zip.extractedTotal = extractedBefore_;
    try {
        if (readSheetStreamed(sheet_.zip, entry_, reader)) {
            checked_ = true;
            file_.releasePages(storedBytes(sheet_.zip, entry_));
            return;
        }
    } catch (const ReadingStopped&) {
        return;
    }
    // What the stream read, it read as the table does: the table's rows
    // start with those handed on.
    SkippingVisitor rest(sink.handedOn(), visitor);
    TableRowSource(table()).readRows(columns, rest);
}

void XlsxRowSource::settle() const {
    if (checked_ || table_) return;
    forEachRow(*this, {}, [](std::span<const std::string_view>, std::size_t) { return true; });
}

const LoadedTable& XlsxRowSource::table() const {
    sheet_.zip.extractedTotal = extractedBefore_;
    // Out of memory is a failed load, as for the table loaded first.
    try {
        SheetTableSink whole;
        readSheetRows(sheet_, whole, SheetReading::scanned);
        return table_.emplace(whole.finish(fileName_, sheet_.sheetName));
    } catch (const std::bad_alloc&) {
        throw intakeError(IntakeFailure::notEnoughMemory);
    }
}

}  // namespace tallyrise

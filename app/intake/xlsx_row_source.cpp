#include "intake/xlsx_row_source.hpp"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <utility>

#include "intake/xlsx_sheet_stream.hpp"

namespace tallyrise {
namespace {

// Thrown by the sink to end a reading the visitor stopped.
struct ReadingStopped {};

// Skips the rows up to the header, then hands each non-blank row's
// asked-for cells to the visitor.
class PassSink final : public RowSink {
public:
    PassSink(std::size_t width, std::size_t rowsUpToHeader, std::size_t linesAboveHeader,
             std::span<const std::size_t> columns, RowVisitor& visitor)
        : skip_(rowsUpToHeader),
          linesAboveHeader_(linesAboveHeader),
          placeOf_(width, kNotAsked),
          cells_(columns.size()),
          visitor_(visitor) {
        for (std::size_t i = 0; i < columns.size(); ++i)
            if (placeOf_[columns[i]] == kNotAsked) placeOf_[columns[i]] = i;
        // A column asked for twice gets the cell in each of its places.
        for (std::size_t i = 0; i < columns.size(); ++i)
            if (placeOf_[columns[i]] != i) repeats_.emplace_back(placeOf_[columns[i]], i);
    }

    void row(std::size_t number, std::span<const SheetCell> cells) override {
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
        if (!visitor_.row(cells_, fileRow(number))) throw ReadingStopped{};
    }

    // Rows already handed on cannot be taken back: a sheet that read whole
    // once reads whole again.
    void restart() override { throw std::logic_error("The worksheet read differently the second time."); }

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
};

}  // namespace

XlsxRowSource::XlsxRowSource(OpenedSheet sheet, std::uint64_t extractedBefore, std::vector<std::string> headers,
                             const SheetTableSink& head, const FileBytes& file)
    : sheet_(std::move(sheet)),
      entry_(sheet_.zip.entries.at(sheet_.partName)),
      extractedBefore_(extractedBefore),
      headers_(std::move(headers)),
      rowsUpToHeader_(head.rowsUpToHeader()),
      dataRows_(head.dataRows()),
      linesAboveHeader_(head.linesAboveHeader()),
      file_(file) {}

void XlsxRowSource::readRows(std::span<const std::size_t> columns, RowVisitor& visitor) const {
    PassSink sink(headers_.size(), rowsUpToHeader_, linesAboveHeader_, columns, visitor);
    SheetRowReader reader(sheet_.context, sink);
    reader.readDatesIn(columns);
    sheet_.zip.extractedTotal = extractedBefore_;
    try {
        readSheetStreamed(sheet_.zip, entry_, reader);
    } catch (const ReadingStopped&) {
        return;
    }
    file_.releasePages(storedBytes(sheet_.zip, entry_));
}

}  // namespace tallyrise

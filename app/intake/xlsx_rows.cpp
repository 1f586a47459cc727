#include "intake/xlsx_rows.hpp"

#include <new>
#include <utility>

#include "intake/intake_failure.hpp"
#include "intake/xlsx_sheet_stream.hpp"

namespace tallyrise {
namespace {

// Thrown by the sink to end the reading once the first rows are held.
struct HeadRead {};

// The table of the sheet's first rows, the reading stopped after them.
class HeadSink final : public SheetTableSink {
public:
    using SheetTableSink::SheetTableSink;
    void row(std::size_t number, std::span<const SheetCell> cells) override {
        SheetTableSink::row(number, cells);
        if (holdsAllStored()) throw HeadRead{};
    }
};

}  // namespace

XlsxRows::XlsxRows(FileBytes bytes, const std::string& fileName, std::size_t headRows) : bytes_(std::move(bytes)) {
    // Out of memory is a failed load, as for the table.
    try {
        open(fileName, headRows);
    } catch (const std::bad_alloc&) {
        throw intakeError(IntakeFailure::notEnoughMemory);
    }
}

void XlsxRows::open(const std::string& fileName, std::size_t headRows) {
    OpenedSheet sheet = openFirstSheet(bytes_.view());
    if (const auto entry = sheet.zip.entries.find(sheet.partName); entry != sheet.zip.entries.end()) {
        const std::uint64_t extractedBefore = sheet.zip.extractedTotal;
        HeadSink first(headRows);
        SheetRowReader reader(sheet.context, first);
        bool readWhole = false;
        bool read = true;
        try {
            readWhole = read = readSheetStreamed(sheet.zip, entry->second, reader);
        } catch (const HeadRead&) {
        }
        if (read) {
            head_.emplace(first.finish(fileName, sheet.sheetName));
            scan_.emplace(std::move(sheet), extractedBefore, head_->headers(), first, readWhole, bytes_, fileName);
            return;
        }
    }
    // The whole reading, as the table's when the stream gives up.
    SheetTableSink whole;
    readSheetRows(sheet, whole, SheetReading::scanned);
    head_.emplace(whole.finish(fileName, std::move(sheet.sheetName)));
    table_.emplace(*head_);
}

const RowSource& XlsxRows::rows() const {
    if (scan_) return *scan_;
    return *table_;
}

void XlsxRows::settle() const {
    if (scan_) scan_->settle();
}

}  // namespace tallyrise

#include "intake/xlsx_rows.hpp"

#include <new>
#include <utility>

#include "intake/intake_failure.hpp"
#include "intake/xlsx_sheet_stream.hpp"

namespace tallyrise {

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
        SheetTableSink first(headRows);
        first.expectSheetBytes(entry->second.declaredSize);
        SheetRowReader reader(sheet.context, first);
        if (readSheetStreamed(sheet.zip, entry->second, reader)) {
            head_.emplace(first.finish(fileName, sheet.sheetName));
            scan_.emplace(std::move(sheet), extractedBefore, head_->headers(), first, bytes_);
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

}  // namespace tallyrise

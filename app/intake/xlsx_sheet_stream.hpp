#pragma once
// Reading a worksheet's rows while its part is decoded, a window at a time:
// a large sheet is then never held whole, and each batch of rows is scanned
// while its bytes are still in the cache.
//
// This is the way the rows of a sheet in the plain form workbook writers
// use are read; it reads them exactly as reading the whole part would.
// Anything else (a row the scan leaves to the parser, malformed text, a
// sheet part that is not deflated or does not decode cleanly, a refusal)
// gives the sheet to the whole reading, which then decides on it alone.

#include <cstddef>

#include "intake/xlsx_sheet_rows.hpp"
#include "intake/zip_container.hpp"

namespace tallyrise {

struct SheetStreamSizes {
    std::size_t window = std::size_t{256} << 10;     // decoded bytes held at a time
    std::size_t batchBytes = std::size_t{64} << 10;  // at least this much is scanned at a time
};

// Reads the rows of the worksheet stored as `entry` into the reader's sink
// as the entry is decoded. Returns true when it read them all, having
// counted the part's size in zip.extractedTotal; false, with the reader
// restarted, when the whole reading must read the sheet. Throws
// FileReadError as readEntry does when the entry cannot be reached.
bool readSheetStreamed(ZipContainer& zip, const ZipEntryInfo& entry, SheetRowReader& reader,
                       const SheetStreamSizes& sizes = {});

}  // namespace tallyrise

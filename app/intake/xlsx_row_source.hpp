#pragma once
// A workbook's rows handed straight from the sheet, as it is inflated and
// scanned a window at a time, to a row pass, with no table built: only the
// cells of the columns asked for are kept, for the length of a row, and
// date serials are written out as dates in those columns only. The rows
// are the ones the sheet's table holds: those after the header, blank ones
// left out, numbered as the table numbers them.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "base/file_bytes.hpp"
#include "intake/row_source.hpp"
#include "intake/xlsx_table_sink.hpp"
#include "intake/xlsx_workbook.hpp"

namespace tallyrise {

class XlsxRowSource final : public RowSource {
public:
    // `sheet` is one whose rows the stream read whole into `head`, its
    // archive having decoded `extractedBefore` bytes before them; reading
    // it again reads the same rows. `file` holds the workbook's bytes: a
    // reading that goes through the whole sheet lets the pages of its
    // stored bytes go, which the pass's own memory may then take.
    XlsxRowSource(OpenedSheet sheet, std::uint64_t extractedBefore, std::vector<std::string> headers,
                  const SheetTableSink& head, const FileBytes& file);

    const std::vector<std::string>& headers() const override { return headers_; }
    std::size_t rowsExpected() const override { return dataRows_; }
    // Inflates the sheet again from its start. Throws as the first reading
    // would have, which it never does for a sheet read once.
    void readRows(std::span<const std::size_t> columns, RowVisitor& visitor) const override;

private:
    // Each reading counts its bytes in the archive, from where it was.
    mutable OpenedSheet sheet_;
    ZipEntryInfo entry_;
    std::uint64_t extractedBefore_;
    std::vector<std::string> headers_;
    std::size_t rowsUpToHeader_;
    std::size_t dataRows_;
    std::size_t linesAboveHeader_;
    const FileBytes& file_;
};

}  // namespace tallyrise

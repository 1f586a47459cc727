#pragma once
// A workbook's rows handed straight from the sheet, as it is inflated and
// scanned a window at a time, to a row pass, with no table built: only the
// cells of the columns asked for are kept, for the length of a row, and
// date serials are written out as dates in those columns only. The rows
// are the ones the sheet's table holds: those after the header, blank ones
// left out, numbered as the table numbers them.
//
// The first reading that goes through the whole sheet also checks every
// row against the table's limits, so the sheet is inflated once for a
// report. Where the stream gives up partway (a row left to the parser, a
// refusal, a part that does not end cleanly), the sheet's table decides:
// its error stands, or the reading goes on from the table's rows, which
// are the rows already handed on and then the rest.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/file_bytes.hpp"
#include "intake/loaded_table.hpp"
#include "intake/row_source.hpp"
#include "intake/xlsx_table_sink.hpp"
#include "intake/xlsx_workbook.hpp"

namespace tallyrise {

class XlsxRowSource final : public RowSource {
public:
    // `sheet` is one whose first rows the stream read into `head` (all of
    // them when `readWhole`), its archive having decoded `extractedBefore`
    // bytes before them. `file` holds the workbook's bytes: a reading that
    // goes through the whole sheet lets the pages of its stored bytes go,
    // which the pass's own memory may then take.
    XlsxRowSource(OpenedSheet sheet, std::uint64_t extractedBefore, std::vector<std::string> headers,
                  const SheetTableSink& head, bool readWhole, const FileBytes& file, std::string fileName);

    const std::vector<std::string>& headers() const override { return headers_; }
    std::size_t rowsExpected() const override { return rowsExpected_; }
    // Inflates the sheet again from its start. Throws FileReadError as the
    // sheet's table would, before the row it refuses is handed on.
    void readRows(std::span<const std::size_t> columns, RowVisitor& visitor) const override;
    // Reads the rest of the sheet when no reading went through it, so that
    // a refusal in its later rows comes before an error found from its
    // first ones, as it does for the table. Throws FileReadError.
    void settle() const;

private:
    // The table the sheet's rows make, read whole: the stream gave up.
    const LoadedTable& table() const;

    // Each reading counts its bytes in the archive, from where it was.
    mutable OpenedSheet sheet_;
    ZipEntryInfo entry_;
    std::uint64_t extractedBefore_;
    std::vector<std::string> headers_;
    std::size_t rowsUpToHeader_;
    std::size_t rowsExpected_;
    std::size_t linesAboveHeader_;
    const FileBytes& file_;
    std::string fileName_;
    mutable bool checked_;  // a reading went through the whole sheet
    mutable std::optional<LoadedTable> table_;
};

}  // namespace tallyrise

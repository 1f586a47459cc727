#pragma once
// A delimited file's records handed straight from the scan to a row pass,
// with no table built: only the cells of the columns asked for are kept,
// for the length of a row. The rows are the ones a table of the same text
// would hold: the first non-blank record is the header, cells are trimmed,
// and a record with only blank cells is left out but keeps its row number.
// The table's limits are not checked here: a file that could pass them is
// read as a table (DelimitedRows).

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "base/file_bytes.hpp"
#include "intake/row_source.hpp"

namespace tallyrise {

class CsvRowSource final : public RowSource {
public:
    // `text` from the header's line on, which must outlive the source;
    // `headers` the header's cells, trimmed; `linesAboveHeader` the lines
    // before `text` that the file's row numbers count. When `text` is a
    // slice of `file`, each reading lets the pages it has gone past go, so
    // that a mapped file is never held whole while the pass's own memory grows.
    CsvRowSource(std::string_view text, std::vector<std::string> headers, std::size_t linesAboveHeader,
                 const FileBytes* file = nullptr);

    const std::vector<std::string>& headers() const override { return headers_; }
    std::size_t rowsExpected() const override;
    void readRows(std::span<const std::size_t> columns, RowVisitor& visitor) const override;

private:
    std::string_view text_;
    char delimiter_;
    std::vector<std::string> headers_;
    std::size_t linesAboveHeader_;
    const FileBytes* file_;
};

}  // namespace tallyrise

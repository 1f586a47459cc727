#include "intake/delimited_rows.hpp"

#include <cstring>
#include <utility>

#include "intake/csv_reader.hpp"
#include "intake/csv_table.hpp"
#include "intake/header_row.hpp"
#include "intake/load_table.hpp"
#include "intake/table_builder.hpp"

namespace tallyrise {
namespace {

// Whether no row of the text can pass a table limit. Every data record but
// a blank last one ends with a line feed after the header's, quoted ones
// counted too, so the line feeds bound the rows; every stored cell holds a
// byte of the text.
bool withinTableLimits(std::string_view text, std::size_t columns) {
    // memchr finds them many bytes at a time; lines are a hundred bytes or so.
    std::size_t rows = 0;
    for (const char* p = text.data(); const void* feed = std::memchr(p, '\n', std::size_t(text.data() + text.size() - p));) {
        ++rows;
        p = static_cast<const char*>(feed) + 1;
    }
    if (!text.empty() && text.back() == '\n') --rows;
    return rows + 1 <= kMaxCsvRecords && rows * columns <= kMaxTableGrid && text.size() <= kMaxTableCells &&
           text.size() <= kMaxTableText;
}

}  // namespace

DelimitedRows::DelimitedRows(FileBytes bytes, const std::string& fileName, std::size_t headRows,
                             std::size_t maxBytes)
    : bytes_(std::move(bytes)), decoded_(decodeText(bytes_.view())) {
    const HeaderRowStart header = findHeaderRow(decoded_.text());
    const std::string_view text = decoded_.text().substr(header.offset);
    head_.emplace(readCsvHead(text, fileName, headRows));
    if (withinTableLimits(text, head_->columnCount())) {
        head_->setLinesAboveHeader(header.lines);
        scan_.emplace(text, head_->headers(), header.lines, &bytes_);
        return;
    }
    decoded_ = DecodedText::viewing({});
    head_.emplace(loadOwnedTableFile(std::move(bytes_), fileName, maxBytes));
    table_.emplace(*head_);
}

const RowSource& DelimitedRows::rows() const {
    if (scan_) return *scan_;
    return *table_;
}

}  // namespace tallyrise

#pragma once
// Reading the rows of a parsed worksheet (or of one batch of its rows) into
// cells, by the structure a worksheet has: rows directly below sheetData,
// cells directly below a row, a value (v) or inline string (is) directly
// below a cell, and an inline string's t elements directly below it or its
// runs. Any of these elements anywhere else below sheetData makes the sheet
// invalid; the check is part of the one pass over the rows. Batches of rows
// in the plain form workbook writers use are scanned from their text
// instead of parsed (xlsx_row_scan.cpp), to the same cells.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "intake/xlsx_shared_strings.hpp"

namespace tallyrise {

// What the sheet's cells need from the other parts.
struct CellContext {
    bool uses1904 = false;
    SharedStrings sharedStrings;
    std::vector<bool> dateStyles;  // by cell-format index

    bool isDateStyle(std::int64_t style) const {
        return style >= 0 && static_cast<std::uint64_t>(style) < dateStyles.size() &&
               dateStyles[static_cast<std::size_t>(style)];
    }
};

// One cell of a row as read: its column, its text, and that text trimmed.
struct SheetCell {
    std::size_t column;
    std::string_view text;
    std::string_view trimmed;
};

// Whether a row holds only blank cells: such a row is left out.
inline bool isBlankRow(std::span<const SheetCell> cells) {
    return std::all_of(cells.begin(), cells.end(), [](const SheetCell& cell) { return cell.trimmed.empty(); });
}

// Receives the rows of a sheet in document order, each with its number in
// the sheet. The views are valid during the call only.
class RowSink {
public:
    virtual ~RowSink() = default;
    // A row's cells in ascending column order, at least one; a later cell at
    // the position of an earlier one has replaced it. Blank rows come too.
    // `number` is the row's "r" attribute, or the one after the previous row
    // when it has none (or one that names no row).
    virtual void row(std::size_t number, std::span<const SheetCell> cells) = 0;
    // Forgets every row: the sheet is read again from its start.
    virtual void restart() = 0;
    // The size of the sheet's XML, told before its rows come: a hint for
    // sizing buffers once.
    virtual void expectSheetBytes(std::size_t) {}
};

class XmlCursor;  // the scanner's place in a batch's text

class SheetRowReader {
public:
    SheetRowReader(const CellContext& context, RowSink& sink) : context_(context), sink_(sink) {}

    // Reads the rows among the children of `parent` (the sheetData element,
    // or a batch of its content) into the sink, after the first `skip`
    // elements (rows scanRows read). Returns false at the first element
    // where a worksheet cannot have it.
    bool readRowsBelow(pugi::xml_node parent, std::size_t skip = 0);

    // Scans the rows of `text` (a batch of sheetData's content, as prepared
    // for parsing) straight into the sink, without a tree, as long as they
    // keep to the plain form workbook writers use: unprefixed row, c, v, f,
    // is and t elements, whitespace between them, no comments, entities or
    // other markup. Returns true when it read the whole text. Otherwise
    // `rowsRead` rows were read, and the text must be parsed (whole, so that
    // the parser decides on all of it) and read by readRowsBelow after
    // them. What it reads, it reads exactly as readRowsBelow reads the same
    // rows, and only text the parser accepts passes it. When the sink
    // refuses a row (a FileReadError), the scan stops there with the error
    // in `refusal`: it stands only if the text parses, as it would have been
    // found after the text was parsed.
    bool scanRows(std::string_view text, std::size_t& rowsRead, std::exception_ptr& refusal);
    // Date-formatted cells stand for their date only in these columns; in
    // the others they keep the serial number as written (every column
    // until this is called). A pass that reads a few columns then never
    // writes out the dates of the rest.
    void readDatesIn(std::span<const std::size_t> columns);
    // Forgets every row read: the sheet is read again from its start.
    void restart() {
        rowNumber_ = 0;
        sink_.restart();
    }

private:
    // A cell read but not yet handed on: its text is a view (`text`) or a
    // range of scratch_, which may still grow.
    struct PendingCell {
        std::size_t column;
        std::string_view text;         // when not in scratch_
        std::size_t scratchBegin = 0;  // when in scratch_
        std::size_t scratchEnd = 0;
        bool inScratch = false;
        // A shared string's index, looked up when the row is handed on:
        // meanwhile its entry comes into the cache.
        std::size_t sharedString = kNoSharedString;
        // A number in a date format: its date is written when the row is
        // handed on, in the columns that read dates.
        bool dateStyled = false;
    };
    static constexpr std::size_t kNoSharedString = static_cast<std::size_t>(-1);

    // The attributes a cell is read by.
    struct CellAttributes {
        std::string_view reference;  // "r"
        std::string_view type;       // "t"
        std::string_view style;      // "s"
    };

    bool readRow(pugi::xml_node row);
    bool readCell(pugi::xml_node cell, std::size_t& position);
    // Starts a row: its number from its "r" attribute, no cells yet.
    void beginRow(std::string_view numberAttribute);
    // The column of a cell, from its reference or the running position.
    static std::size_t cellColumn(const CellAttributes& attributes, std::size_t& position);
    // Adds the cell whose content was read: `read` holds the first value's
    // text (hasValue), or an inline string's text in scratch_ from
    // read.scratchBegin on.
    void addCell(const CellAttributes& attributes, const PendingCell& read, bool hasValue);
    // Appends the date a serial in a date-formatted cell stands for to
    // scratch_; false when it stands for none.
    bool appendDate(std::string_view serial);
    bool readsDatesIn(std::size_t column) const {
        return dateColumns_.empty() || (column < dateColumns_.size() && dateColumns_[column]);
    }
    std::string_view textOf(const PendingCell& cell) const {
        return cell.inScratch ? std::string_view(scratch_).substr(cell.scratchBegin, cell.scratchEnd - cell.scratchBegin)
                              : cell.text;
    }
    void handOnRow();
    bool scanRow(XmlCursor& cursor);
    bool scanCell(XmlCursor& cursor, std::size_t& position);

    const CellContext& context_;
    RowSink& sink_;
    std::vector<PendingCell> pending_;  // the current row's cells, in document order
    std::string scratch_;               // texts the current row's cells build
    std::vector<SheetCell> cells_;      // the row as handed on
    std::size_t rowNumber_ = 0;         // the current row's number in the sheet
    std::vector<bool> dateColumns_;     // by column, where dates are read; empty: everywhere
    std::string lastSerial_;            // the last date serial read, and its date
    std::string lastDate_;
    bool lastDateValid_ = false;
};

}  // namespace tallyrise

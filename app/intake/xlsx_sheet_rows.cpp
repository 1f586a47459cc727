#include "intake/xlsx_sheet_rows.hpp"

#include <algorithm>
#include <optional>

#include "base/text_rules.hpp"
#include "intake/xlsx_cells.hpp"
#include "intake/xlsx_xml.hpp"

namespace tallyrise {
namespace {

// The elements whose place in a worksheet is fixed.
bool isSheetStructure(std::string_view local) {
    return local == "row" || local == "c" || local == "v" || local == "is" || local == "t";
}

// Whether an element the reader does not read (a row's or a cell's
// extension list, a formula) is free of rows, cells, values and texts.
bool holdsNoStructure(pugi::xml_node element) {
    return !isSheetStructure(localName(element.name())) && appendLeafText(element, nullptr, isSheetStructure);
}

}  // namespace

bool SheetRowReader::readRowsBelow(pugi::xml_node parent, std::size_t skip) {
    for (pugi::xml_node node = parent.first_child(); node; node = node.next_sibling()) {
        if (node.type() != pugi::node_element) continue;
        if (skip > 0) {
            --skip;
            continue;
        }
        if (localName(node.name()) == "row") {
            if (!readRow(node)) return false;
        } else if (!holdsNoStructure(node)) {
            return false;
        }
    }
    return true;
}

void SheetRowReader::beginRow(std::string_view numberAttribute) {
    constexpr std::int64_t kLargestRowNumber = 1'048'576;  // as in spreadsheet programs
    const std::optional<std::int64_t> number = parseInteger(numberAttribute);
    rowNumber_ = number && *number >= 1 && *number <= kLargestRowNumber ? static_cast<std::size_t>(*number)
                                                                         : rowNumber_ + 1;
    pending_.clear();
    scratch_.clear();
}

bool SheetRowReader::readRow(pugi::xml_node row) {
    beginRow(row.attribute("r").value());
    // Cells without a reference take the position after the previous cell.
    std::size_t position = 0;
    for (pugi::xml_node node = row.first_child(); node; node = node.next_sibling()) {
        if (node.type() != pugi::node_element) continue;
        if (localName(node.name()) == "c") {
            if (!readCell(node, position)) return false;
        } else if (!holdsNoStructure(node)) {
            return false;
        }
    }
    if (!pending_.empty()) handOnRow();
    return true;
}

std::size_t SheetRowReader::cellColumn(const CellAttributes& attributes, std::size_t& position) {
    if (std::optional<std::size_t> column = columnIndexFromReference(attributes.reference)) position = *column;
    return position++;
}

bool SheetRowReader::readCell(pugi::xml_node cell, std::size_t& position) {
    CellAttributes attributes;
    for (pugi::xml_attribute attribute = cell.first_attribute(); attribute; attribute = attribute.next_attribute()) {
        const char* name = attribute.name();
        if (name[0] == '\0' || name[1] != '\0') continue;
        std::string_view* slot = name[0] == 'r' ? &attributes.reference
                                 : name[0] == 't' ? &attributes.type
                                 : name[0] == 's' ? &attributes.style
                                                  : nullptr;
        // The first of duplicate attributes counts, as a lookup by name finds it.
        if (slot != nullptr && slot->data() == nullptr) *slot = attribute.value();
    }
    const std::size_t column = cellColumn(attributes, position);
    const bool inlineCell = attributes.type == "inlineStr";

    // One pass over the cell's children: the first value, the inline
    // strings' text when the cell is one, and the check of everything else.
    PendingCell read{column, {}, scratch_.size(), 0, false};
    pugi::xml_node value;
    for (pugi::xml_node node = cell.first_child(); node; node = node.next_sibling()) {
        if (node.type() != pugi::node_element) continue;
        const std::string_view local = localName(node.name());
        if (local == "is") {
            if (!appendRichText(node, inlineCell ? &scratch_ : nullptr, isSheetStructure)) return false;
        } else if (local == "v" && !value && !inlineCell) {
            value = node;
            if (!node.first_child()) {
                read.text = node.value();
            } else {
                read.scratchBegin = scratch_.size();
                if (!appendLeafText(node, &scratch_, isSheetStructure)) return false;
                read.scratchEnd = scratch_.size();
                read.inScratch = true;
            }
        } else if (local == "v" ? !appendLeafText(node, nullptr, isSheetStructure) : !holdsNoStructure(node)) {
            return false;
        }
    }
    addCell(attributes, read, static_cast<bool>(value));
    return true;
}

void SheetRowReader::addCell(const CellAttributes& attributes, const PendingCell& read, bool hasValue) {
    const std::size_t column = read.column;
    const std::string_view type = attributes.type;
    // Cells past column XFD are ignored once checked.
    if (column >= kMaxColumns) return;

    if (type == "inlineStr") {
        pending_.push_back({column, {}, read.scratchBegin, scratch_.size(), true});
        return;
    }
    // The value's text, wherever it is held.
    const std::string_view text = read.inScratch ? std::string_view(scratch_).substr(
                                                       read.scratchBegin, read.scratchEnd - read.scratchBegin)
                                                 : read.text;
    if (type == "e") {
        pending_.push_back({column, {}, 0, 0, false});
    } else if (type == "b") {
        pending_.push_back({column, hasValue && text == "1" ? "TRUE" : "FALSE", 0, 0, false});
    } else if (type == "s") {
        const std::optional<std::int64_t> index = hasValue ? parseInteger(trimText(text)) : std::nullopt;
        const SharedStrings& strings = context_.sharedStrings;
        if (!index || *index < 0 || static_cast<std::uint64_t>(*index) >= strings.size()) {
            pending_.push_back({column, {}, 0, 0, false});
        } else {
            const auto i = static_cast<std::size_t>(*index);
            strings.prefetch(i);
            pending_.push_back({column, {}, 0, 0, false, i});
        }
    } else {
        // Numbers keep the text stored in the file; only date formats change it.
        const std::optional<std::int64_t> style = text.empty() ? std::nullopt : parseInteger(attributes.style);
        PendingCell& cell = pending_.emplace_back(read);
        cell.dateStyled = style && context_.isDateStyle(*style);
    }
}

void SheetRowReader::readDatesIn(std::span<const std::size_t> columns) {
    dateColumns_.assign(kMaxColumns, false);
    for (const std::size_t column : columns) dateColumns_.at(column) = true;
}

bool SheetRowReader::appendDate(std::string_view serial) {
    // Payments come in date order: a serial is mostly the one before it.
    if (serial != lastSerial_) {
        lastSerial_.assign(serial);
        lastDate_.clear();
        lastDateValid_ = appendIsoDate(lastDate_, serial, context_.uses1904);
    }
    scratch_ += lastDate_;
    return lastDateValid_;
}

void SheetRowReader::handOnRow() {
    // Cells come in column order but for rare references that go back; a
    // later cell at a position replaces the earlier one.
    const auto byColumn = [](const PendingCell& a, const PendingCell& b) { return a.column < b.column; };
    if (!std::is_sorted(pending_.begin(), pending_.end(), byColumn))
        std::stable_sort(pending_.begin(), pending_.end(), byColumn);
    // Dates first: scratch_ grows while they are written, and the cells view it.
    for (PendingCell& cell : pending_) {
        if (!cell.dateStyled || !readsDatesIn(cell.column)) continue;
        const std::size_t begin = scratch_.size();
        if (!appendDate(textOf(cell))) continue;
        cell.scratchBegin = begin;
        cell.scratchEnd = scratch_.size();
        cell.inScratch = true;
    }
    cells_.clear();
    for (std::size_t i = 0; i < pending_.size(); ++i) {
        const PendingCell& cell = pending_[i];
        if (i + 1 < pending_.size() && pending_[i + 1].column == cell.column) continue;
        if (cell.sharedString != kNoSharedString) {
            const SharedStrings& strings = context_.sharedStrings;
            cells_.push_back({cell.column, strings.text(cell.sharedString), strings.trimmed(cell.sharedString)});
            continue;
        }
        const std::string_view text = textOf(cell);
        cells_.push_back({cell.column, text, trimText(text)});
    }
    sink_.row(rowNumber_, cells_);
}

}  // namespace tallyrise

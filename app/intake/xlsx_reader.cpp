#include "intake/xlsx_reader.hpp"

#include <optional>
#include <unordered_set>
#include <vector>

#include "intake/table_builder.hpp"
#include "intake/text_rules.hpp"
#include "intake/xlsx_cells.hpp"
#include "intake/xlsx_sheet_batches.hpp"
#include "intake/xlsx_xml.hpp"
#include "intake/zip_container.hpp"

namespace tallyrise {
namespace {

constexpr std::string_view kWorkbookPart = "xl/workbook.xml";
constexpr std::string_view kRelationshipsPart = "xl/_rels/workbook.xml.rels";
constexpr std::string_view kSharedStringsPart = "xl/sharedStrings.xml";
constexpr std::string_view kStylesPart = "xl/styles.xml";
constexpr std::string_view kDefaultSheetPart = "xl/worksheets/sheet1.xml";

// What the sheet's cells need from the other parts.
struct CellContext {
    bool uses1904 = false;
    std::vector<std::string> sharedStrings;
    std::vector<bool> dateStyles;  // by cell-format index

    bool isDateStyle(std::int64_t style) const {
        return style >= 0 && static_cast<std::uint64_t>(style) < dateStyles.size() &&
               dateStyles[static_cast<std::size_t>(style)];
    }
};

// The first sheet of the workbook and where its part is.
struct SheetChoice {
    std::string name;
    std::string relationshipId;
    bool uses1904 = false;
};

// The texts of all elements with the local name below `root`, joined.
std::string joinedTexts(pugi::xml_node root, std::string_view local) {
    std::string text;
    forEachElement(root, [&](pugi::xml_node element) {
        if (hasLocalName(element.name(), local)) appendText(element, text);
    });
    return text;
}

std::string lowerAscii(std::string_view text) {
    std::string lower(text);
    for (char& ch : lower)
        if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
    return lower;
}

SheetChoice chooseSheet(ZipContainer& zip) {
    std::string text = readRequiredEntry(zip, kWorkbookPart);
    pugi::xml_document workbook;
    parseXmlPart(text, workbook, "workbook metadata");

    // Hidden sheets count: the first in the workbook's order is read.
    const pugi::xml_node sheet = firstElement(workbook, "sheet");
    if (!sheet) throw FileReadError("No worksheet was found in this XLSX file.");
    SheetChoice choice;
    const pugi::xml_attribute name = sheet.attribute("name");
    choice.name = name ? name.value() : "Sheet1";
    for (pugi::xml_attribute attribute : sheet.attributes()) {
        const std::string_view qualified = attribute.name();
        if (qualified == "id" || qualified.ends_with(":id")) {
            choice.relationshipId = attribute.value();
            break;
        }
    }
    const std::string date1904 = lowerAscii(firstElement(workbook, "workbookPr").attribute("date1904").value());
    choice.uses1904 = date1904 == "1" || date1904 == "true";
    return choice;
}

// A relationship target is relative to the workbook's folder unless it starts
// at the package root.
std::string resolveTarget(std::string_view target) {
    if (target.starts_with('/')) return normaliseEntryPath(target);
    return normaliseEntryPath("xl/" + std::string(target));
}

std::string sheetPartName(ZipContainer& zip, const std::string& relationshipId) {
    std::optional<std::string> text = readEntry(zip, kRelationshipsPart);
    if (!text || relationshipId.empty()) return std::string(kDefaultSheetPart);
    pugi::xml_document relationships;
    parseXmlPart(*text, relationships, "workbook relationships");
    pugi::xml_node match;
    forEachElement(relationships, [&](pugi::xml_node element) {
        if (!match && hasLocalName(element.name(), "Relationship") &&
            relationshipId == element.attribute("Id").value())
            match = element;
    });
    const std::string_view target = match.attribute("Target").value();
    if (target.empty()) return std::string(kDefaultSheetPart);
    return resolveTarget(target);
}

std::vector<std::string> readSharedStrings(ZipContainer& zip) {
    std::vector<std::string> strings;
    std::optional<std::string> text = readEntry(zip, kSharedStringsPart);
    if (!text) return strings;
    pugi::xml_document document;
    parseXmlPart(*text, document, "shared strings");
    // Rich-text and phonetic runs are joined alike, without separator.
    forEachElement(document, [&](pugi::xml_node element) {
        if (hasLocalName(element.name(), "si")) strings.push_back(joinedTexts(element, "t"));
    });
    return strings;
}

std::vector<bool> readDateStyles(ZipContainer& zip) {
    std::vector<bool> dateStyles;
    std::optional<std::string> text = readEntry(zip, kStylesPart);
    if (!text) return dateStyles;
    pugi::xml_document document;
    parseXmlPart(*text, document, "styles");

    std::unordered_set<std::int64_t> customDateFormats;
    forEachElement(document, [&](pugi::xml_node element) {
        if (!hasLocalName(element.name(), "numFmt")) return;
        const std::optional<std::int64_t> id = parseInteger(element.attribute("numFmtId").value());
        if (id && isDateFormatCode(element.attribute("formatCode").value())) customDateFormats.insert(*id);
    });
    const auto isDateFormat = [&](std::int64_t id) {
        return isBuiltinDateFormat(id) || customDateFormats.contains(id);
    };

    const pugi::xml_node cellFormats = firstElement(document, "cellXfs");
    if (!cellFormats) return dateStyles;
    forEachElement(cellFormats, [&](pugi::xml_node element) {
        if (!hasLocalName(element.name(), "xf")) return;
        const std::optional<std::int64_t> id = parseInteger(element.attribute("numFmtId").value());
        dateStyles.push_back(id && isDateFormat(*id));
    });
    return dateStyles;
}

// The attributes a cell is read by, found in one pass.
struct CellAttributes {
    std::string_view reference;  // "r"
    std::string_view type;       // "t"
    std::string_view style;      // "s"
};

CellAttributes cellAttributes(pugi::xml_node cell) {
    CellAttributes found;
    for (pugi::xml_attribute attribute = cell.first_attribute(); attribute; attribute = attribute.next_attribute()) {
        const char* name = attribute.name();
        if (name[0] == '\0' || name[1] != '\0') continue;
        std::string_view* slot = name[0] == 'r' ? &found.reference
                                 : name[0] == 't' ? &found.type
                                 : name[0] == 's' ? &found.style
                                                  : nullptr;
        // The first of duplicate attributes counts, as a lookup by name finds it.
        if (slot != nullptr && slot->data() == nullptr) *slot = attribute.value();
    }
    return found;
}

std::string cellText(pugi::xml_node cell, const CellAttributes& attributes, const CellContext& context) {
    const std::string_view type = attributes.type;
    if (type == "inlineStr") return joinedTexts(cell, "t");
    if (type == "e") return {};
    const pugi::xml_node value = firstElement(cell, "v");
    std::string scratch;
    const std::string_view text = value ? textOf(value, scratch) : std::string_view();
    if (type == "b") return value && text == "1" ? "TRUE" : "FALSE";
    if (type == "s") {
        if (!value) return {};
        const std::optional<std::int64_t> index = parseInteger(trimText(text));
        if (!index || *index < 0 || static_cast<std::uint64_t>(*index) >= context.sharedStrings.size()) return {};
        return context.sharedStrings[static_cast<std::size_t>(*index)];
    }
    // Numbers keep the text stored in the file; only date formats change it.
    if (text.empty()) return {};
    const std::optional<std::int64_t> style = parseInteger(attributes.style);
    if (style && context.isDateStyle(*style)) {
        if (std::optional<std::string> date = serialToIsoDate(text, context.uses1904)) return std::move(*date);
    }
    return std::string(text);
}

// Bounds what a sheet may make the reader hold. A cell far to the right
// pads its row with empty cells up to it, so a small part whose every row
// ends at column XFD would otherwise ask for hundreds of gigabytes; and
// rows past the limit need not be read at all, as the file is refused anyway.
class CellBudget {
public:
    void take(std::size_t rowCells) {
        if (++rows_ > kMaxWorkbookRows) throw FileReadError("The file has more than 200000 rows.");
        cells_ += rowCells;
        if (cells_ > kMaxTableCells) throw FileReadError("The file has more than 30000000 cells.");
    }

private:
    std::size_t rows_ = 0;
    std::size_t cells_ = 0;
};

// One row's cells by column, positions without a cell left "". The running
// position follows cells without a reference. `hasNestedRow` tells whether a
// row element lies inside this one (it is then a row of its own as well).
std::vector<std::string> readRow(pugi::xml_node row, const CellContext& context, std::size_t expectedWidth,
                                 bool& hasNestedRow) {
    std::vector<std::string> cells;
    cells.reserve(expectedWidth);
    std::size_t position = 0;
    for (pugi::xml_node node = row.first_child(); node;) {
        const char* name = node.type() == pugi::node_element ? node.name() : nullptr;
        if (name == nullptr || !hasLocalName(name, "c")) {
            hasNestedRow = hasNestedRow || (name != nullptr && hasLocalName(name, "row"));
            node = nextInDocument(node, row);
            continue;
        }
        const CellAttributes attributes = cellAttributes(node);
        if (std::optional<std::size_t> column = columnIndexFromReference(attributes.reference)) position = *column;
        if (position < kMaxColumns) {
            if (position >= cells.size()) cells.resize(position + 1);
            cells[position] = cellText(node, attributes, context);
        }
        ++position;
        // A cell holding one childless element (its value, usually) has no
        // cell or row inside: step over it rather than through it.
        const pugi::xml_node only = node.first_child();
        const bool simple = !only || (!only.next_sibling() && !only.first_child() &&
                                      !(only.type() == pugi::node_element &&
                                        (hasLocalName(only.name(), "c") || hasLocalName(only.name(), "row"))));
        node = simple ? nextAfterSubtree(node, row) : nextInDocument(node, row);
    }
    return cells;
}

// The sheet's rows read so far and the number of the last row element seen.
struct SheetRows {
    RawRows rows;
    std::vector<std::size_t> numbers;  // each kept row's number in the sheet
    std::size_t lastNumber = 0;
};

// A row element's number: its "r" attribute, or the one after the previous
// row when it has none (or one that is no row number at all).
std::size_t rowNumberOf(pugi::xml_node row, std::size_t previous) {
    constexpr std::int64_t kLargestRowNumber = 1'048'576;  // as in spreadsheet programs
    const std::optional<std::int64_t> number = parseInteger(row.attribute("r").value());
    if (number && *number >= 1 && *number <= kLargestRowNumber) return static_cast<std::size_t>(*number);
    return previous + 1;
}

// Appends the rows below `root`, in document order, with their numbers;
// blank rows are left out but keep their numbers. When the walk meets the
// element whose name is stored at `hookName`, atHook() runs there; it
// returns false to give up. Returns false when it gave up, or when a hook was
// asked for and never met.
template <class AtHook>
bool collectRows(pugi::xml_node root, const CellContext& context, SheetRows& sheet, std::size_t& width,
                 CellBudget& budget, const char* hookName, AtHook&& atHook) {
    bool hookMet = hookName == nullptr;
    for (pugi::xml_node node = root.first_child(); node;) {
        if (node.type() != pugi::node_element) {
            node = nextInDocument(node, root);
            continue;
        }
        if (node.name() == hookName) {
            // The batches hold this element's content: it must be empty here.
            if (hookMet || node.first_child() || !atHook()) return false;
            hookMet = true;
        }
        if (!hasLocalName(node.name(), "row")) {
            node = nextInDocument(node, root);
            continue;
        }
        bool hasNestedRow = false;
        std::vector<std::string> cells = readRow(node, context, width, hasNestedRow);
        width = cells.size();
        sheet.lastNumber = rowNumberOf(node, sheet.lastNumber);
        for (const std::string& cell : cells) {
            if (!isBlankText(cell)) {
                budget.take(cells.size());
                sheet.rows.push_back(std::move(cells));
                sheet.numbers.push_back(sheet.lastNumber);
                break;
            }
        }
        // readRow has seen the whole row: look inside it again only for rows.
        node = hasNestedRow ? nextInDocument(node, root) : nextAfterSubtree(node, root);
    }
    return hookMet;
}

// Reads the rows through a cut of the sheet into batches; false when the cut
// does not hold, and the sheet must be parsed whole.
bool readRowsInBatches(std::string_view body, const CellContext& context, SheetRows& rows) {
    constexpr std::size_t kBatchBytes = 1 << 20;
    std::optional<SheetCut> cut = cutSheet(body, kBatchBytes);
    if (!cut) return false;
    pugi::xml_document skeleton;
    if (!skeleton.load_buffer_inplace(cut->skeleton.data(), cut->skeleton.size(), kXmlParseOptions,
                                      pugi::encoding_utf8))
        return false;
    std::size_t width = 0;
    CellBudget budget;
    pugi::xml_document batch;
    const auto readBatches = [&] {
        for (const std::string_view text : cut->batches) {
            batch.reset();
            if (!batch.load_buffer(text.data(), text.size(), kXmlParseOptions | pugi::parse_fragment,
                                   pugi::encoding_utf8))
                return false;
            collectRows(batch, context, rows, width, budget, nullptr, [] { return true; });
        }
        return true;
    };
    return collectRows(skeleton, context, rows, width, budget, cut->skeleton.data() + cut->sheetDataName,
                       readBatches);
}

SheetRows readSheetRows(ZipContainer& zip, const std::string& partName, const CellContext& context) {
    std::string text = readRequiredEntry(zip, partName);
    const std::string_view body = prepareXmlText(text);
    SheetRows rows;
    // A guess that real sheets stay under (their rows take 100 bytes and
    // more), saving the copies of growing; room never used is never touched.
    constexpr std::size_t kRowXmlGuess = 64;
    rows.rows.reserve(body.size() / kRowXmlGuess);
    if (readRowsInBatches(body, context, rows)) return rows;

    // The whole sheet at once: the parser's verdict on the part, and the
    // rows of any sheet whose cut does not hold.
    rows = SheetRows();
    pugi::xml_document sheet;
    if (!sheet.load_buffer_inplace(const_cast<char*>(body.data()), body.size(), kXmlParseOptions,
                                   pugi::encoding_utf8))
        throw FileReadError("The XLSX file contains invalid first worksheet.");
    std::size_t width = 0;
    CellBudget budget;
    collectRows(sheet, context, rows, width, budget, nullptr, [] { return true; });
    return rows;
}

}  // namespace

WorkbookRows readWorkbookRows(std::string_view bytes) {
    ZipContainer zip = openZipContainer(bytes);
    const SheetChoice choice = chooseSheet(zip);
    const std::string partName = sheetPartName(zip, choice.relationshipId);

    CellContext context;
    context.uses1904 = choice.uses1904;
    context.sharedStrings = readSharedStrings(zip);
    context.dateStyles = readDateStyles(zip);

    WorkbookRows result;
    SheetRows sheet = readSheetRows(zip, partName, context);
    result.rows = std::move(sheet.rows);
    result.rowNumbers = std::move(sheet.numbers);
    result.sheetName = choice.name;
    return result;
}

}  // namespace tallyrise

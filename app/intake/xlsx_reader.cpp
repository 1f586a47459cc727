#include "intake/xlsx_reader.hpp"

#include <algorithm>
#include <optional>
#include <span>
#include <unordered_set>
#include <vector>

#include "intake/intake_failure.hpp"
#include "intake/xlsx_cells.hpp"
#include "intake/xlsx_sheet_batches.hpp"
#include "intake/xlsx_sheet_rows.hpp"
#include "intake/xlsx_sheet_stream.hpp"
#include "intake/xlsx_table_sink.hpp"
#include "intake/xlsx_workbook.hpp"
#include "intake/xlsx_xml.hpp"
#include "intake/zip_container.hpp"

namespace tallyrise {
namespace {

constexpr std::string_view kWorkbookPart = "xl/workbook.xml";
constexpr std::string_view kRelationshipsPart = "xl/_rels/workbook.xml.rels";
constexpr std::string_view kSharedStringsPart = "xl/sharedStrings.xml";
constexpr std::string_view kStylesPart = "xl/styles.xml";
constexpr std::string_view kDefaultSheetPart = "xl/worksheets/sheet1.xml";

constexpr const char* kInvalidSheet = "The XLSX file contains invalid first worksheet.";
constexpr const char* kInvalidSharedStrings = "The XLSX file contains invalid shared strings.";

// The first sheet of the workbook and where its part is.
struct SheetChoice {
    std::string name;
    std::string relationshipId;
    bool uses1904 = false;
};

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

// Reads the content of the first element named `container` (as a sheet's
// sheetData, or the shared strings' sst) a batch of `item` elements at a
// time: scan(text, itemsRead, refusal) reads what it can of a batch straight
// from its text (see SheetRowReader::scanRows) and tells whether that was
// all of it; if not, the batch is parsed as a fragment and read(parent,
// itemsRead) reads the items after those. Returns false when the cut of the
// text does not hold: the caller then parses the part whole, after
// forgetting what was read.
template <class Scan, class Read>
bool readInBatches(std::string_view body, std::string_view container, std::string_view item, Scan&& scan,
                   Read&& read) {
    constexpr std::size_t kBatchBytes = 1 << 20;
    std::optional<SheetCut> cut = cutContent(body, container, item, kBatchBytes);
    if (!cut) return false;
    pugi::xml_document skeleton;
    const pugi::xml_parse_result parsedSkeleton = skeleton.load_buffer_inplace(
        cut->skeleton.data(), cut->skeleton.size(), kXmlParseOptions, pugi::encoding_utf8);
    // Out of memory here, the whole part would be as well.
    checkTreeMemory(parsedSkeleton);
    if (!parsedSkeleton) return false;
    // The batches hold this element's content: it must be the first such
    // element, and empty here.
    const pugi::xml_node first = firstElement(skeleton, container);
    if (first.name() != cut->skeleton.data() + cut->sheetDataName || first.first_child()) return false;
    pugi::xml_document batch;
    for (const std::string_view text : cut->batches) {
        // The scan needs no tree; it reads only batches that, parsed beside
        // the skeleton, could not have been refused for the trees' memory.
        // Others (a batch of one row of millions of cells) are parsed.
        const bool parseAlwaysFits =
            (cut->skeleton.size() + text.size()) * kMaxTreeBytesPerTextByte <= kMaxXmlTreeBytes;
        std::size_t itemsRead = 0;
        std::exception_ptr refusal;
        if (parseAlwaysFits && scan(text, itemsRead, refusal)) continue;
        batch.reset();
        const pugi::xml_parse_result parsed =
            batch.load_buffer(text.data(), text.size(), kXmlParseOptions | pugi::parse_fragment, pugi::encoding_utf8);
        checkTreeMemory(parsed);
        if (!parsed) return false;
        if (refusal) std::rethrow_exception(refusal);
        read(batch, itemsRead);
    }
    return true;
}

// Reads the content of the first element named `container` in a part:
// through batches when the cut holds, else from the whole part's tree.
// `restart` forgets what a failed cut let through; `invalid` is the message
// for a part that is not well-formed.
template <class Scan, class Read, class Restart>
void readContainer(std::string& text, std::string_view container, std::string_view item, const char* invalid,
                   Scan&& scan, Read&& read, Restart&& restart) {
    const std::string_view body = prepareXmlText(text);
    if (readInBatches(body, container, item, scan, read)) return;
    restart();
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer_inplace(
        const_cast<char*>(body.data()), body.size(), kXmlParseOptions, pugi::encoding_utf8);
    checkTreeMemory(parsed);
    if (!parsed) throw FileReadError(invalid);
    if (const pugi::xml_node element = firstElement(document, container)) read(element, 0);
}

void readSharedStrings(ZipContainer& zip, SharedStrings& strings) {
    std::optional<std::string> text = readEntry(zip, kSharedStringsPart);
    if (!text) return;
    strings.reserveFor(text->size());
    readContainer(
        *text, "sst", "si", kInvalidSharedStrings,
        [](std::string_view, std::size_t&, std::exception_ptr&) { return false; },  // strings are parsed
        [&](pugi::xml_node parent, std::size_t) {
            if (!strings.addStringsBelow(parent)) throw FileReadError(kInvalidSharedStrings);
        },
        [&] { strings.clear(); });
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

}  // namespace

void readSheetRows(OpenedSheet& sheet, RowSink& sink, SheetReading reading) {
    const auto entry = sheet.zip.entries.find(sheet.partName);
    const bool listed = entry != sheet.zip.entries.end();
    if (listed) sink.expectSheetBytes(entry->second.declaredSize);
    SheetRowReader reader(sheet.context, sink);
    if (reading == SheetReading::streamed && listed && readSheetStreamed(sheet.zip, entry->second, reader)) return;
    std::string text = readRequiredEntry(sheet.zip, sheet.partName);
    readContainer(
        text, "sheetData", "row", kInvalidSheet,
        [&](std::string_view batch, std::size_t& rowsRead, std::exception_ptr& refusal) {
            return reading != SheetReading::parsed && reader.scanRows(batch, rowsRead, refusal);
        },
        [&](pugi::xml_node parent, std::size_t rowsRead) {
            if (!reader.readRowsBelow(parent, rowsRead)) throw FileReadError(kInvalidSheet);
        },
        [&] { reader.restart(); });
}

OpenedSheet openFirstSheet(std::string_view bytes) {
    OpenedSheet sheet{openZipContainer(bytes), {}, {}, {}};
    const SheetChoice choice = chooseSheet(sheet.zip);
    sheet.partName = sheetPartName(sheet.zip, choice.relationshipId);
    sheet.sheetName = choice.name;
    sheet.context.uses1904 = choice.uses1904;
    readSharedStrings(sheet.zip, sheet.context.sharedStrings);
    sheet.context.dateStyles = readDateStyles(sheet.zip);
    return sheet;
}

namespace {

// Rows of cell texts, each padded to its last cell. Padding is what rows of
// strings cost, so the padded cells are bounded as in a table, and rows past
// the limit are not read at all, as the file is refused anyway.
class RawRowsSink : public RowSink {
public:
    void row(std::size_t, std::span<const SheetCell> cells) override {
        if (isBlankRow(cells)) return;
        const std::size_t width = cells.back().column + 1;
        if (rows_.size() >= kMaxWorkbookRows) throw intakeError(IntakeFailure::tooManyRows);
        paddedCells_ += width;
        if (paddedCells_ > kMaxTableCells) throw intakeError(IntakeFailure::tooManyCells);
        std::vector<std::string>& row = rows_.emplace_back(width);
        for (const SheetCell& cell : cells) row[cell.column] = cell.text;
    }
    void restart() override {
        rows_.clear();
        paddedCells_ = 0;
    }
    RawRows take() { return std::move(rows_); }

private:
    RawRows rows_;
    std::size_t paddedCells_ = 0;
};

}  // namespace

WorkbookRows readWorkbookRows(std::string_view bytes, SheetReading reading) {
    OpenedSheet sheet = openFirstSheet(bytes);
    RawRowsSink sink;
    readSheetRows(sheet, sink, reading);
    return {sink.take(), std::move(sheet.sheetName)};
}

LoadedTable readWorkbookTable(std::string_view bytes, const std::string& fileName, SheetReading reading) {
    OpenedSheet sheet = openFirstSheet(bytes);
    SheetTableSink sink;
    readSheetRows(sheet, sink, reading);
    return sink.finish(fileName, std::move(sheet.sheetName));
}

}  // namespace tallyrise

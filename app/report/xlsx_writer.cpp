/*
 * Writes a workbook as a set of XML parts packed into one ZIP archive. buildXlsx settles the sheet
 * names, then adds the package's fixed parts and one worksheet part per table. The parts refer to
 * each other by number: sheet i has the same i in its file name, its relationship id and its
 * content type entry, and cells name their style by its position in the style part. Those
 * numberings must change together. Each sheet's rows are walked twice, first to measure the
 * columns and then to write the cells.
 */
#include "report/xlsx_writer.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "base/text_rules.hpp"
#include "base/utf8.hpp"
#include "report/zip_writer.hpp"

namespace tallyrise {
namespace {

// Counted in UTF-16 units, not bytes or characters: a character beyond U+FFFF takes two of the 31.
constexpr std::size_t kMaxSheetNameUnits = 31;
// Column widths are in characters. The upper bound keeps one long text from pushing the other
// columns out of view.
constexpr std::size_t kMinColumnWidth = 8;
constexpr std::size_t kMaxColumnWidth = 60;

constexpr std::string_view kXmlHead = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";
constexpr std::string_view kMainNamespace = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
constexpr std::string_view kRelationshipTypes = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";

// Style indexes of styles.xml's cellXfs, in its order.
enum Style { plainStyle = 0, headerStyle, moneyStyle, countStyle, percent0Style, percent1Style, percent2Style };

bool allowedInXml(char32_t c) {
    if (c < 0x20) return c == '\t' || c == '\n' || c == '\r';
    return c != 0xFFFE && c != 0xFFFF;
}

// Element content or an attribute value (the same escapes serve both).
void appendXmlText(std::string& out, std::string_view text) {
    // The position moves on before the character is examined, so the early continue for malformed
    // bytes cannot stall the loop. This relies on decodeUtf8At giving a length of at least 1.
    for (std::size_t at = 0; at < text.size();) {
        const Utf8Char ch = decodeUtf8At(text, at);
        const std::string_view bytes = text.substr(at, ch.length);
        at += ch.length;
        if (!ch.wellFormed) {
            appendUtf8(out, kReplacementCharacter);
            continue;
        }
        switch (ch.codePoint) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        // A parser turns a raw CR into LF, and a raw tab or LF in an attribute into a space.
        case '\r': out += "&#13;"; break;
        case '\n': out += "&#10;"; break;
        case '\t': out += "&#9;"; break;
        default:
            if (allowedInXml(ch.codePoint)) out += bytes;
        }
    }
}

// Takes a zero-based column. The letters have no zero digit, hence the n - 1 in each step: column
// 25 is "Z" and column 26 is "AA". For column 27, n starts at 28 and gives "B", then n = 1 puts
// "A" in front, so the result is "AB".
std::string columnLetters(std::size_t column) {
    std::string letters;
    for (std::size_t n = column + 1; n > 0; n = (n - 1) / 26) letters.insert(letters.begin(), char('A' + (n - 1) % 26));
    return letters;
}

// Both arguments count from zero while the row in the reference counts from one: column 1, row 0
// is "B1".
std::string cellReference(std::size_t column, std::size_t row) {
    return columnLetters(column) + std::to_string(row + 1);
}

// to_chars ignores the locale, so the decimal separator is a point as XML needs, and it writes the
// shortest digits that read back as the same double. That takes at most 24 characters, so 32
// always suffice and the result's error code need not be tested. The buffer is not
// null-terminated, hence the append by end pointer.
void appendNumber(std::string& out, double value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

void appendStringCell(std::string& out, const std::string& reference, std::string_view text, Style style) {
    out += "<c r=\"" + reference + "\"";
    // Style 0 is the default of a cell without the attribute, so plain cells leave it out.
    if (style != plainStyle) out += " s=\"" + std::to_string(int(style)) + "\"";
    // Without xml:space="preserve" a reader may drop spaces at the start or end of the text.
    out += " t=\"inlineStr\"><is><t xml:space=\"preserve\">";
    appendXmlText(out, text);
    out += "</t></is></c>";
}

Style numberStyle(const Cell& cell) {
    switch (cell.kind) {
    case CellKind::count: return countStyle;
    case CellKind::percent:
        // Three percent formats exist, so decimals below 0 are shown as 0 and those above 2 as 2.
        // Only the display is rounded; the cell keeps its full number.
        return cell.decimals <= 0 ? percent0Style : cell.decimals == 1 ? percent1Style : percent2Style;
    default: return moneyStyle;
    }
}

void appendCell(std::string& out, const Cell& cell, std::size_t column, std::size_t row) {
    // Leaving out an empty cell does not shift the ones after it, because each written cell
    // carries its own reference.
    if (cell.kind == CellKind::empty) return;
    const std::string reference = cellReference(column, row);
    if (!isFigure(cell)) {
        // Text, a month, or a figure that cannot be given ("-").
        appendStringCell(out, reference, cellText(cell), plainStyle);
        return;
    }
    out += "<c r=\"" + reference + "\" s=\"" + std::to_string(int(numberStyle(cell))) + "\"><v>";
    appendNumber(out, cell.number);
    out += "</v></c>";
}

// Counts decoded characters, so "é" in two bytes counts once. A malformed sequence counts as one
// too, like the single replacement character written for it.
std::size_t characterCount(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size(); ++count) at += decodeUtf8At(text, at).length;
    return count;
}

// Each row of the sheet, held or made, in order.
template <class Visit>
void forEachSheetRow(const XlsxSheet& sheet, Visit visit) {
    // The index runs on from the held rows into the made ones: with 2 held rows, the first made
    // row is visited as 2, although madeRow is asked for 0.
    std::size_t r = 0;
    for (const auto& row : sheet.rows) visit(row, r++);
    for (std::size_t made = 0; made < sheet.madeRows; ++made) visit(sheet.madeRow(made), r++);
}

// Wide enough for the longest text of the column as the outputs write it.
std::vector<std::size_t> columnWidths(const XlsxSheet& sheet) {
    // The headers decide how many columns get a width; cells beyond them are still written but not
    // measured.
    std::vector<std::size_t> widths;
    for (const std::string& header : sheet.headers) widths.push_back(characterCount(header));
    forEachSheetRow(sheet, [&](const std::vector<Cell>& row, std::size_t) {
        for (std::size_t c = 0; c < row.size() && c < widths.size(); ++c)
            widths[c] = std::max(widths[c], characterCount(cellText(row[c])));
    });
    // Two characters of margin come before the limits: a longest text of 5 gives 7, raised to 8,
    // and one of 70 gives 72, lowered to 60.
    for (std::size_t& width : widths) width = std::clamp(width + 2, kMinColumnWidth, kMaxColumnWidth);
    return widths;
}

// The format wants the column widths ahead of the cell data, so every row is visited once for
// columnWidths before the first is written. madeRow is therefore called twice per row and has to
// give the same cells both times.
std::string worksheetXml(const XlsxSheet& sheet) {
    std::string out(kXmlHead);
    out += "<worksheet xmlns=\"";
    out += kMainNamespace;
    out += "\"><sheetViews><sheetView workbookViewId=\"0\">"
           "<pane ySplit=\"1\" topLeftCell=\"A2\" activePane=\"bottomLeft\" state=\"frozen\"/>"
           "<selection pane=\"bottomLeft\" activeCell=\"A2\" sqref=\"A2\"/></sheetView></sheetViews>";
    const std::vector<std::size_t> widths = columnWidths(sheet);
    // A sheet without headers skips the element, since the schema does not allow an empty list of
    // columns.
    if (!widths.empty()) {
        out += "<cols>";
        for (std::size_t c = 0; c < widths.size(); ++c)
            out += "<col min=\"" + std::to_string(c + 1) + "\" max=\"" + std::to_string(c + 1) + "\" width=\"" +
                   std::to_string(widths[c]) + "\" customWidth=\"1\"/>";
        out += "</cols>";
    }
    out += "<sheetData><row r=\"1\">";
    for (std::size_t c = 0; c < sheet.headers.size(); ++c)
        appendStringCell(out, cellReference(c, 0), sheet.headers[c], headerStyle);
    out += "</row>";
    forEachSheetRow(sheet, [&](const std::vector<Cell>& row, std::size_t r) {
        // The header is row 1, so the data row with index 0 becomes row 2. appendCell counts from
        // zero and gets r + 1, which cellReference turns into the same 2. Row number and cell
        // references must agree.
        out += "<row r=\"" + std::to_string(r + 2) + "\">";
        for (std::size_t c = 0; c < row.size(); ++c) appendCell(out, row[c], c, r + 1);
        out += "</row>";
    });
    out += "</sheetData></worksheet>";
    return out;
}

std::string contentTypesXml(std::size_t sheetCount) {
    std::string out(kXmlHead);
    out += "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
           "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
           "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
           "<Override PartName=\"/xl/workbook.xml\" "
           "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>"
           "<Override PartName=\"/xl/styles.xml\" "
           "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml\"/>";
    // The default for "xml" is only generic XML, so each worksheet needs an entry of its own
    // naming its real type.
    for (std::size_t i = 1; i <= sheetCount; ++i)
        out += "<Override PartName=\"/xl/worksheets/sheet" + std::to_string(i) +
               ".xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>";
    out += "</Types>";
    return out;
}

std::string packageRelationshipsXml() {
    std::string out(kXmlHead);
    out += "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
           "<Relationship Id=\"rId1\" Type=\"";
    out += kRelationshipTypes;
    out += "/officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>";
    return out;
}

std::string workbookXml(const std::vector<std::string>& names) {
    std::string out(kXmlHead);
    out += "<workbook xmlns=\"";
    out += kMainNamespace;
    out += "\" xmlns:r=\"";
    out += kRelationshipTypes;
    out += "\"><bookViews><workbookView/></bookViews><sheets>";
    for (std::size_t i = 0; i < names.size(); ++i) {
        // The relationship id must be the one workbookRelationshipsXml gives the same sheet; it
        // ties this name to its worksheet part.
        const std::string n = std::to_string(i + 1);
        out += "<sheet name=\"";
        appendXmlText(out, names[i]);
        out += "\" sheetId=\"" + n + "\" r:id=\"rId" + n + "\"/>";
    }
    out += "</sheets></workbook>";
    return out;
}

std::string workbookRelationshipsXml(std::size_t sheetCount) {
    std::string out(kXmlHead);
    out += "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">";
    // One round more than there are sheets: the last is the style part. It comes after them so
    // that sheet i keeps rId i; with 3 sheets the styles get rId4.
    for (std::size_t i = 1; i <= sheetCount + 1; ++i) {
        const bool styles = i > sheetCount;
        out += "<Relationship Id=\"rId" + std::to_string(i) + "\" Type=\"";
        out += kRelationshipTypes;
        out += styles ? "/styles\" Target=\"styles.xml\"/>"
                      : "/worksheet\" Target=\"worksheets/sheet" + std::to_string(i) + ".xml\"/>";
    }
    out += "</Relationships>";
    return out;
}

// The cellXfs follow the Style enum.
std::string stylesXml() {
    // The two fills are the ones spreadsheets reserve for the first two places. Ids below 164
    // belong to built-in number formats, so custom ones start there.
    std::string out(kXmlHead);
    out += "<styleSheet xmlns=\"";
    out += kMainNamespace;
    out += "\"><numFmts count=\"5\">"
           "<numFmt numFmtId=\"164\" formatCode=\"#,##0.00\"/><numFmt numFmtId=\"165\" formatCode=\"0\"/>"
           "<numFmt numFmtId=\"166\" formatCode=\"0%\"/><numFmt numFmtId=\"167\" formatCode=\"0.0%\"/>"
           "<numFmt numFmtId=\"168\" formatCode=\"0.00%\"/></numFmts>"
           "<fonts count=\"2\"><font><sz val=\"11\"/><name val=\"Calibri\"/></font>"
           "<font><b/><sz val=\"11\"/><name val=\"Calibri\"/></font></fonts>"
           "<fills count=\"2\"><fill><patternFill patternType=\"none\"/></fill>"
           "<fill><patternFill patternType=\"gray125\"/></fill></fills>"
           "<borders count=\"1\"><border><left/><right/><top/><bottom/><diagonal/></border></borders>"
           "<cellStyleXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\"/></cellStyleXfs>"
           "<cellXfs count=\"7\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\"/>"
           "<xf numFmtId=\"0\" fontId=\"1\" fillId=\"0\" borderId=\"0\" xfId=\"0\" applyFont=\"1\"/>";
    // After the plain and header formats at 0 and 1, ids 164 to 168 land at 2 to 6, which are
    // moneyStyle to percent2Style. A new style needs its place in the enum, its entry here and the
    // written counts raised.
    for (int format = 164; format <= 168; ++format)
        out += "<xf numFmtId=\"" + std::to_string(format) +
               "\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\" applyNumberFormat=\"1\"/>";
    out += "</cellXfs><cellStyles count=\"1\"><cellStyle name=\"Normal\" xfId=\"0\" builtinId=\"0\"/>"
           "</cellStyles></styleSheet>";
    return out;
}

std::size_t utf16Units(char32_t c) { return c > 0xFFFF ? 2 : 1; }

// The longest prefix of whole characters within `units` UTF-16 units.
std::string cutToUnits(std::string_view name, std::size_t units) {
    std::size_t used = 0;
    std::size_t at = 0;
    while (at < name.size()) {
        const Utf8Char ch = decodeUtf8At(name, at);
        // Tested before the character is taken, so a surrogate pair is never split: with one unit
        // left, a two-unit character ends the cut.
        if (used + utf16Units(ch.codePoint) > units) break;
        used += utf16Units(ch.codePoint);
        at += ch.length;
    }
    return std::string(name.substr(0, at));
}

std::string cleanSheetName(std::string_view wanted) {
    std::string name;
    for (std::size_t at = 0; at < wanted.size();) {
        const Utf8Char ch = decodeUtf8At(wanted, at);
        const std::string_view bytes = wanted.substr(at, ch.length);
        at += ch.length;
        // The forbidden characters are compared as code points. Each becomes one "-", so "Q1/Q2"
        // gives "Q1-Q2" and the words stay apart.
        const bool forbidden = std::u32string_view(U"[]:*?/\\").find(ch.codePoint) != std::u32string_view::npos;
        if (!ch.wellFormed) appendUtf8(name, kReplacementCharacter);
        else if (forbidden || !allowedInXml(ch.codePoint) || ch.codePoint < 0x20) name += '-';
        else name += bytes;
    }
    // Trimming before the cut keeps leading spaces from using up the 31 units. A name of nothing
    // but spaces and apostrophes comes back empty, and xlsxSheetNames then replaces it.
    const auto trimmed = [](std::string text) {
        const std::size_t first = text.find_first_not_of(" '");
        if (first == std::string::npos) return std::string();
        const std::size_t last = text.find_last_not_of(" '");
        return text.substr(first, last - first + 1);
    };
    // Cutting can leave a space or an apostrophe at the end.
    return trimmed(cutToUnits(trimmed(name), kMaxSheetNameUnits));
}

}  // namespace

std::vector<std::string> xlsxSheetNames(const std::vector<std::string>& wanted) {
    std::vector<std::string> names;
    std::vector<std::string> taken;  // lower-cased
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        std::string base = cleanSheetName(wanted[i]);
        // Tested on the cleaned name, so "'History'" with its quotes is caught too. The number is
        // the sheet's position: the third sheet becomes "Sheet 3".
        if (base.empty() || lowerCaseText(base) == "history") base = "Sheet " + std::to_string(i + 1);
        std::string name = base;
        // Each try starts again from base, so suffixes do not pile up. " (2)" takes 4 units and
        // leaves 27 for the base. With "Sales" taken, "sales" becomes "sales (2)". The loop ends
        // because each n gives a new name.
        for (int n = 2; std::find(taken.begin(), taken.end(), lowerCaseText(name)) != taken.end(); ++n) {
            const std::string suffix = " (" + std::to_string(n) + ")";
            name = cutToUnits(base, kMaxSheetNameUnits - suffix.size()) + suffix;
        }
        // The final name is recorded, suffix included, so a later sheet that asks for "Sales (2)"
        // itself is also moved on.
        taken.push_back(lowerCaseText(name));
        names.push_back(std::move(name));
    }
    return names;
}

// All the names are collected first because making them unique needs the whole list. Only then can
// the workbook part be written, in the same order as the numbered worksheet parts.
std::string buildXlsx(const std::vector<XlsxSheet>& sheets) {
    std::vector<std::string> wanted;
    for (const XlsxSheet& sheet : sheets) wanted.push_back(sheet.name);
    ZipWriter zip;
    zip.add("[Content_Types].xml", contentTypesXml(sheets.size()));
    zip.add("_rels/.rels", packageRelationshipsXml());
    zip.add("xl/workbook.xml", workbookXml(xlsxSheetNames(wanted)));
    zip.add("xl/_rels/workbook.xml.rels", workbookRelationshipsXml(sheets.size()));
    zip.add("xl/styles.xml", stylesXml());
    for (std::size_t i = 0; i < sheets.size(); ++i)
        zip.add("xl/worksheets/sheet" + std::to_string(i + 1) + ".xml", worksheetXml(sheets[i]));
    return zip.finish();
}

}  // namespace tallyrise

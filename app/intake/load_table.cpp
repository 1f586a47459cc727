#include "intake/load_table.hpp"

#include "intake/csv_table.hpp"
#include "intake/table_builder.hpp"
#include "intake/text_decoding.hpp"
#include "intake/text_rules.hpp"
#include "intake/xlsx_reader.hpp"

namespace tallyrise {
namespace {


bool endsWith(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

// A ZIP archive starts with "PK"; the signature decides for any file name.
bool isWorkbook(std::string_view bytes, std::string_view lowerName) {
    return endsWith(lowerName, ".xlsx") || endsWith(lowerName, ".xlsm") ||
           (bytes.size() >= 5 && bytes[0] == 'P' && bytes[1] == 'K');
}

}  // namespace

LoadedTable loadTableFile(std::string_view bytes, const std::string& fileName, std::size_t maxBytes) {
    if (bytes.empty()) throw FileReadError("The file is empty.");
    if (bytes.size() > maxBytes)
        throw FileReadError("The file is larger than " + std::to_string(maxBytes / 1'048'576) + " MB.");

    const std::string lowerName = lowerCaseText(fileName);
    if (isWorkbook(bytes, lowerName)) {
        WorkbookRows workbook = readWorkbookRows(bytes);
        if (workbook.rows.size() > kMaxWorkbookRows) throw FileReadError("The file has more than 200000 rows.");
        return buildLoadedTable(workbook.rows, fileName, std::move(workbook.sheetName), workbook.rowNumbers);
    }
    if (endsWith(lowerName, ".xls"))
        throw FileReadError("Old .xls files are not supported. Save the file as .xlsx or .csv.");

    // Any other name is delimited text, whatever its extension.
    const DecodedText decoded = decodeText(bytes);
    return readCsvTable(decoded.text(), fileName);
}

LoadedTable buildLoadedTable(const RawRows& rows, const std::string& fileName,
                             std::optional<std::string> sheetName,
                             const std::vector<std::size_t>& rowNumbers) {
    // A header row without a single cell is no header row.
    if (rows.size() < 2 || rows.front().empty())
        throw FileReadError(kNeedsDataRows);
    std::size_t textSize = 0;
    for (std::size_t r = 1; r < rows.size(); ++r)
        for (const auto& cell : rows[r]) textSize += cell.size();
    if (rows.front().size() > kMaxTableColumns) throw FileReadError(kTooManyColumns);
    TableBuilder builder(rows.front(), textSize, (rows.size() - 1) * rows.front().size());
    for (std::size_t r = 1; r < rows.size(); ++r) {
        if (r < rowNumbers.size()) builder.setNextFileRow(rowNumbers[r]);
        for (const auto& cell : rows[r]) builder.addCell(cell);
        if (const char* failure = TableBuilder::failureMessage(builder.endRow())) throw FileReadError(failure);
    }
    return builder.finish(fileName, std::move(sheetName));
}

}  // namespace tallyrise

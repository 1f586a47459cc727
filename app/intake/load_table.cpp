#include "intake/load_table.hpp"

#include <algorithm>
#include <new>

#include "intake/csv_table.hpp"
#include "intake/header_row.hpp"
#include "intake/intake_failure.hpp"
#include "intake/table_builder.hpp"
#include "intake/text_decoding.hpp"
#include "base/text_rules.hpp"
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

// Reads the bytes; `owned`, when given, holds them and may move into the table.
LoadedTable readTableFile(std::string_view bytes, const std::string& fileName, std::size_t maxBytes,
                          FileBytes* owned) {
    if (bytes.empty()) throw FileReadError("The file is empty.");
    if (bytes.size() > maxBytes)
        throw FileReadError("The file is larger than " + std::to_string(maxBytes / 1'048'576) + " MB.");

    const std::string lowerName = lowerCaseText(fileName);
    if (isWorkbook(bytes, lowerName)) {
        return readWorkbookTable(bytes, fileName);
    }
    if (endsWith(lowerName, ".xls"))
        throw FileReadError("Old .xls files are not supported. Save the file as .xlsx or .csv.");

    // Any other name is delimited text, whatever its extension.
    DecodedText decoded = decodeText(bytes);
    const HeaderRowStart header = findHeaderRow(decoded.text());
    const auto read = [&]() {
        if (owned == nullptr) return readCsvTable(decoded.text().substr(header.offset), fileName);
        if (decoded.ownsText()) return readCsvTable(std::move(decoded).takeText(), header.offset, fileName);
        const auto textStart = static_cast<std::size_t>(decoded.text().data() - bytes.data());
        return readCsvTable(std::move(*owned), textStart + header.offset, fileName);
    };
    LoadedTable table = read();
    table.setLinesAboveHeader(header.lines);
    return table;
}

// Running out of memory is a failed load too. The limits keep every file
// within a few hundred megabytes; a machine that has less still sees a
// failed load, never a crash. The memory is free again once the error is
// thrown.
LoadedTable readWithinMemory(std::string_view bytes, const std::string& fileName, std::size_t maxBytes,
                             FileBytes* owned) {
    try {
        return readTableFile(bytes, fileName, maxBytes, owned);
    } catch (const std::bad_alloc&) {
        throw intakeError(IntakeFailure::notEnoughMemory);
    }
}

}  // namespace

bool readsAsDelimitedText(std::string_view bytes, const std::string& fileName, std::size_t maxBytes) {
    const std::string lowerName = lowerCaseText(fileName);
    return !bytes.empty() && bytes.size() <= maxBytes && !isWorkbook(bytes, lowerName) && !endsWith(lowerName, ".xls");
}

bool readsAsWorkbook(std::string_view bytes, const std::string& fileName, std::size_t maxBytes) {
    return !bytes.empty() && bytes.size() <= maxBytes && isWorkbook(bytes, lowerCaseText(fileName));
}

LoadedTable loadTableFile(std::string_view bytes, const std::string& fileName, std::size_t maxBytes) {
    return readWithinMemory(bytes, fileName, maxBytes, nullptr);
}

LoadedTable loadOwnedTableFile(FileBytes bytes, const std::string& fileName, std::size_t maxBytes) {
    return readWithinMemory(bytes.view(), fileName, maxBytes, &bytes);
}

LoadedTable buildLoadedTable(const RawRows& rows, const std::string& fileName,
                             std::optional<std::string> sheetName) {
    // A header row without a single cell is no header row.
    if (rows.size() < 2 || rows.front().empty())
        throw intakeError(IntakeFailure::noDataRows);
    std::size_t textSize = 0;
    for (std::size_t r = 1; r < rows.size(); ++r)
        for (const auto& cell : rows[r]) textSize += cell.size();
    if (rows.front().size() > kMaxTableColumns) throw intakeError(IntakeFailure::tooManyColumns);
    std::size_t cellCount = 0;
    for (std::size_t r = 1; r < rows.size(); ++r) cellCount += std::min(rows[r].size(), rows.front().size());
    TableBuilder builder(rows.front(), textSize, cellCount);
    for (std::size_t r = 1; r < rows.size(); ++r) {
        for (const auto& cell : rows[r]) builder.addCell(cell);
        if (const auto failure = TableBuilder::failureOf(builder.endRow())) throw intakeError(*failure);
    }
    return builder.finish(fileName, std::move(sheetName));
}

}  // namespace tallyrise

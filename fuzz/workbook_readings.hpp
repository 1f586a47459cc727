#pragma once
// What the fuzz targets over workbooks check of every input: the table of
// its first sheet, read with the sheet's rows streamed, scanned and all
// parsed, is the same table or the same refusal, and a table's headers and
// cells are trimmed, valid UTF-8.

#include <cstddef>
#include <string>
#include <string_view>

#include "fuzz_check.hpp"
#include "intake/loaded_table.hpp"
#include "base/text_rules.hpp"
#include "base/utf8.hpp"
#include "intake/xlsx_reader.hpp"

namespace tallyrise::fuzz {

// The table as one comparable text, or the refusal's message. A few
// kilobytes can describe 200,000 rows of 16,384 columns, stored in
// megabytes: the first 200,000 positions are read.
inline std::string readTable(std::string_view bytes, SheetReading reading) {
    try {
        const LoadedTable table = readWorkbookTable(bytes, "fuzz.xlsx", reading);
        FUZZ_CHECK(table.columnCount() >= 1 && table.headers().size() == table.keys().size());
        std::string out = std::to_string(table.rowCount()) + " rows\n";
        for (const auto& header : table.headers()) {
            FUZZ_CHECK(trimText(header) == header && isWellFormedUtf8(header));
            out += header + "\t";
        }
        std::size_t positions = 0;
        for (std::size_t r = 0; r < table.rowCount() && positions < 200'000; ++r) {
            out += "\n" + std::to_string(table.fileRow(r));
            for (std::size_t c = 0; c < table.columnCount(); ++c, ++positions) {
                const std::string_view cell = table.cell(r, c);
                FUZZ_CHECK(trimText(cell) == cell && isWellFormedUtf8(cell));
                out += "\t";
                out += cell;
            }
        }
        return out;
    } catch (const FileReadError& error) {
        return std::string("refused: ") + error.what();
    }
}

inline void checkWorkbook(std::string_view bytes) {
    const std::string parsed = readTable(bytes, SheetReading::parsed);
    FUZZ_CHECK(readTable(bytes, SheetReading::scanned) == parsed);
    FUZZ_CHECK(readTable(bytes, SheetReading::streamed) == parsed);
}

}  // namespace tallyrise::fuzz

// Reading arbitrary bytes as a workbook into a table: a FileReadError or a
// table whose headers and cells are trimmed, valid UTF-8, nothing else.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz_check.hpp"
#include "intake/loaded_table.hpp"
#include "intake/text_rules.hpp"
#include "intake/utf8.hpp"
#include "intake/xlsx_reader.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tallyrise;
    try {
        const LoadedTable table =
            readWorkbookTable(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.xlsx");
        FUZZ_CHECK(table.columnCount() >= 1 && table.headers().size() == table.keys().size());
        for (const auto& header : table.headers()) FUZZ_CHECK(trimText(header) == header && isWellFormedUtf8(header));
        // A few kilobytes can describe 200,000 rows of 16,384 columns, stored
        // in megabytes: the first 200,000 positions are checked.
        std::size_t checked = 0;
        for (std::size_t r = 0; r < table.rowCount() && checked < 200'000; ++r)
            for (std::size_t c = 0; c < table.columnCount(); ++c, ++checked) {
                const std::string_view cell = table.cell(r, c);
                FUZZ_CHECK(trimText(cell) == cell && isWellFormedUtf8(cell));
            }
    } catch (const FileReadError&) {
    }
    return 0;
}

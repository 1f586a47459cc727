// Reading arbitrary bytes as a workbook into a table: a FileReadError or a
// table whose headers and cells are trimmed, valid UTF-8, nothing else; the
// same whether the sheet's rows are streamed, scanned or parsed. The report
// is the same from the table as from the sheet's stream.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "row_sources_agree.hpp"
#include "workbook_readings.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    tallyrise::fuzz::checkWorkbook(bytes);
    tallyrise::checkRowSourcesAgree(bytes, "fuzz.xlsx");
    return 0;
}

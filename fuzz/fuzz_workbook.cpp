// Reading arbitrary bytes as a workbook into a table: a FileReadError or a
// table whose headers and cells are trimmed, valid UTF-8, nothing else; the
// same whether the sheet's rows are streamed, scanned or parsed.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "workbook_readings.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tallyrise::fuzz::checkWorkbook(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}

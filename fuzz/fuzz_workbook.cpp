// Reading arbitrary bytes as a workbook: a FileReadError or rows, nothing else.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "intake/loaded_table.hpp"
#include "intake/xlsx_reader.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const tallyrise::WorkbookRows workbook =
            tallyrise::readWorkbookRows(std::string_view(reinterpret_cast<const char*>(data), size));
        (void)workbook;
    } catch (const tallyrise::FileReadError&) {
    }
    return 0;
}

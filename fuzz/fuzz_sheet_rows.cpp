// Arbitrary text as the content of a sheet's sheetData, in a workbook with
// shared strings and a date style: the rows streamed or scanned straight
// from the text and the rows parsed give the same table or the same refusal. The fuzzer
// mutates the XML itself here, which it seldom reaches through a whole
// deflated archive.
#include <cstddef>
#include <cstdint>
#include <string>

#include "archive_builders.hpp"
#include "workbook_readings.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string rows(reinterpret_cast<const char*>(data), size);
    tallyrise::fuzz::checkWorkbook(tallyrise::test::workbookWithSheet(
        "<worksheet><sheetData>" + rows + "</sheetData></worksheet>",
        "<sst><si><t> shared </t></si><si><r><t>ri</t></r><r><t>ch</t></r></si></sst>",
        "<styleSheet><cellXfs><xf numFmtId=\"0\"/><xf numFmtId=\"14\"/></cellXfs></styleSheet>"));
    return 0;
}

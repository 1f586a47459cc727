#include "intake/xlsx_reader.hpp"

// Placeholder until the workbook reader lands.
namespace tallyrise {
WorkbookRows readWorkbookRows(std::string_view) {
    throw FileReadError("Workbooks are not supported yet.");
}
}  // namespace tallyrise

#pragma once
// The failures of file intake that the delimited-text and the workbook paths
// share, with their messages from one place.

#include "intake/loaded_table.hpp"

namespace tallyrise {

enum class IntakeFailure {
    tooManyRows,      // past the row limit of either format
    tooManyColumns,   // past kMaxTableColumns
    tooManyCells,     // past kMaxTableCells or kMaxTableGrid
    tooMuchText,      // past kMaxTableText
    noDataRows,       // no header row, or no data row under it
    notEnoughMemory,  // the machine ran out while loading
};

// The finished English message, as the user sees it.
const char* intakeFailureMessage(IntakeFailure failure);

// The error a reader throws for the failure.
FileReadError intakeError(IntakeFailure failure);

}  // namespace tallyrise

/*
 * Turns a failure code into a fixed English sentence and wraps it in the exception object that
 * callers throw.
 */
#include "intake/intake_failure.hpp"

namespace tallyrise {

const char* intakeFailureMessage(IntakeFailure failure) {
    // The limits are spelled out in the literals, so changing a limit constant means editing its
    // sentence too.
    switch (failure) {
    case IntakeFailure::tooManyRows:
        return "The file has more than 200000 rows.";
    case IntakeFailure::tooManyColumns:
        return "The file has more than 16384 columns.";
    case IntakeFailure::tooManyCells:
        return "The file has more than 30000000 cells.";
    case IntakeFailure::tooMuchText:
        return "The file's cells hold more than 128 MB of text.";
    case IntakeFailure::noDataRows:
        return "The file needs a header row and at least one data row.";
    case IntakeFailure::notEnoughMemory:
        return "There is not enough memory to load this file.";
    }
    // Reached only by a value outside the enumerators, so the result is never null.
    return "The file could not be loaded.";
}

// Only builds the error; the caller must throw it.
FileReadError intakeError(IntakeFailure failure) { return FileReadError(intakeFailureMessage(failure)); }

}  // namespace tallyrise

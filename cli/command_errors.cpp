// How every command reports what went wrong: its message and its exit code.
#include <iostream>
#include <new>

#include "analysis/report.hpp"
#include "commands.hpp"
#include "intake/loaded_table.hpp"
#include "base/printable_text.hpp"

namespace tallyrise::cli {

int usageError(const std::string& message) {
    std::cerr << "tallyrise: " << printableText(message) << "\nTry 'tallyrise --help'.\n";
    return kExitUsage;
}

int failure(std::string_view message) {
    std::cerr << printableText(message) << "\n";
    return kExitFailure;
}

// Handlers are tried in order, so std::bad_alloc has to stay ahead of its base std::exception, or
// outOfMemoryMessage would never be used. UsageProblem is a plain struct outside that hierarchy
// and needs its own handler. A thrown type that is neither listed nor derived from std::exception
// leaves this function.
int runCommand(const std::function<int()>& work, std::string_view outOfMemoryMessage) {
    try {
        return work();
    } catch (const UsageProblem& problem) {
        return usageError(problem.message);
    } catch (const FileReadError& error) {
        std::cout.flush();
        return failure(error.what());
    } catch (const AnalysisError& error) {
        std::cout.flush();
        return failure(error.what());
    } catch (const std::bad_alloc&) {
        std::cout.flush();
        return failure(outOfMemoryMessage);
    } catch (const std::exception& error) {
        std::cout.flush();
        // failure() adds no prefix, so the program's name is put in front here.
        return failure(std::string("tallyrise: ") + error.what());
    }
}

}  // namespace tallyrise::cli

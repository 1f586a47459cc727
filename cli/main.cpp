// tallyrise: everything the app computes, without a screen.
#include <iostream>
#include <string>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>

#include "base/command_line.hpp"
#endif

#include "commands.hpp"
#include "base/printable_text.hpp"
#include "tallyrise_version.h"

namespace {

using tallyrise::cli::Arguments;

// One text serves two cases: --help prints it to standard output and returns success, while a run
// without arguments prints it to standard error and returns the usage error code. Nothing ties it
// to the parsers, so an option, format or language code added to a command has to be added here by
// hand.
constexpr const char* kUsage =
    "Usage:\n"
    "  tallyrise load FILE [--json]\n"
    "  tallyrise report (FILE | --sample) [--customer KEY] [--date KEY] [--amount KEY]\n"
    "                   [--interval KEY] [--format text|json|csv|html|xlsx] [--table N] [-o PATH]\n"
    "                   [--status KEY] [--through YYYY-MM] [--date-order dmy|mdy]\n"
    "                   [--count-status VALUE]... [--count-type VALUE]... [--count-one-off]\n"
    "                   [--explain YYYY-MM[:FIGURE] | --customer-detail KEY | --rows-as-read]\n"
    "                   [--language CODE] [--title TEXT]\n"
    "  tallyrise --version | --help\n"
    "\n"
    "load     reads FILE (CSV, TSV, TXT or XLSX, at most 20 MB) as the app does and prints\n"
    "         the table and the guessed column mapping; --json prints one JSON object.\n"
    "report   loads FILE or the built-in sample, maps the columns (the flags override the\n"
    "         guesses), runs the analysis and writes the report: text (default), json,\n"
    "         csv (table N, default 0; table 3 is MRR by customer), html (the printable\n"
    "         report) or xlsx (every table as a sheet, never to a terminal); json with\n"
    "         --table N writes that table alone; -o writes to PATH.\n"
    "         --status leaves out rows whose status does not say the payment went through;\n"
    "         --through ends the months at YYYY-MM and leaves out rows dated after it;\n"
    "         --date-order reads dates such as 03/04/2024 day first (dmy) or month first (mdy).\n"
    "         --count-status and --count-type count the rows of a status or row type that\n"
    "         would be left out (repeatable); --count-one-off counts one-off sales as MRR.\n"
    "         --explain lists the customers behind a month's FIGURE (mrr, the default, new,\n"
    "         expansion, contraction, churned, reactivation or customers), largest first;\n"
    "         --customer-detail lists one customer's months and the file rows it is made of.\n"
    "         --rows-as-read lists every row of the file as read: counted or left out and\n"
    "         why, its date, month and amount, and for a counted row its months, amount per\n"
    "         month and customer (csv by default, or json).\n"
    "         --language writes the html report in CODE (en, the default, ar, bn, de, es, fr,\n"
    "         hi, id, ja, ko, pt, ru, sw, tr, ur, vi or zh); --title TEXT is its title.\n"
    "\n"
    "Exit codes: 0 done, 1 the file or the analysis failed (the message is the last line on\n"
    "standard error), 2 usage error.\n";

// The arguments after the program's name, as UTF-8. Windows hands a narrow
// main() its arguments in the system's code page, which loses every file
// name outside it; the wide command line, as the app's host reads it, has
// them whole.
Arguments commandLineArguments([[maybe_unused]] int argc, [[maybe_unused]] char** argv) {
#ifdef _WIN32
    // The host function takes no parameters and finds the command line itself, which leaves argc
    // and argv unread on this branch and is why both are marked maybe_unused.
    return tallyrise::host::commandLineArguments();
#else
    // Drops the program's name: `tallyrise load a.csv` has an argc of 3 and gives {"load",
    // "a.csv"}.
    return Arguments(argv + 1, argv + argc);
#endif
}

}  // namespace

// Looks at the first argument only, and hands the rest unparsed to the command it names. What that
// command returns is the exit code.
int main(int argc, char** argv) {
    using namespace tallyrise::cli;
#ifdef _WIN32
    // The same bytes on every system: no "\r\n" in place of "\n".
    _setmode(_fileno(stdout), _O_BINARY);
    // Both streams are switched before anything is written to them. Text mode would also break a
    // workbook sent to standard output, as each 0x0A byte in it would gain a 0x0D.
    _setmode(_fileno(stderr), _O_BINARY);
#endif
    const Arguments arguments = commandLineArguments(argc, argv);
    // Has to come before front() below, which is undefined for an empty list.
    if (arguments.empty()) {
        std::cerr << kUsage;
        return kExitUsage;
    }
    const std::string& command = arguments.front();
    const Arguments rest(arguments.begin() + 1, arguments.end());
    // Recognised in first place only: `tallyrise load --help` reaches the load command, which
    // refuses it as an unknown option.
    if (command == "--help" || command == "-h") {
        std::cout << kUsage;
        return kExitOk;
    }
    if (command == "--version") {
        std::cout << "tallyrise " << TALLYRISE_VERSION << "\n";
        return kExitOk;
    }
    if (command == "load") return runLoadCommand(rest);
    if (command == "report") return runReportCommand(rest);
    // Names are compared exactly, so "Load" ends here as well.
    return usageError("unknown command '" + tallyrise::quotedName(command) + "'");
}

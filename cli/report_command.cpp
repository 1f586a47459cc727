// tallyrise report: load a payments file (or the built-in sample), map its
// columns as the app does, let the flags override them, run the analysis
// and write the report in one of five formats.
#include <algorithm>
#include <charconv>
#include <iterator>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "analysis/column_mapping.hpp"
#include "analysis/column_evidence.hpp"
#include "analysis/column_roles.hpp"
#include "analysis/customer_table.hpp"
#include "analysis/figure_explanation.hpp"
#include "analysis/number_format.hpp"
#include "analysis/mrr_engine.hpp"
#include "analysis/nothing_counted.hpp"
#include "analysis/payment_ledger.hpp"
#include "cli_io.hpp"
#include "explain_outputs.hpp"
#include "commands.hpp"
#include "analysis/tool_definition.hpp"
#include "intake/delimited_rows.hpp"
#include "intake/load_table.hpp"
#include "intake/table_row_source.hpp"
#include "intake/xlsx_rows.hpp"
#include "base/printable_text.hpp"
#include "base/text_rules.hpp"
#include "report/output_file.hpp"
#include "report/report_cover_html.hpp"
#include "report/report_xlsx.hpp"
#include "report/rows_as_read_csv.hpp"
#include "report_json.hpp"
#include "report_catalogs.hpp"
#include "report_outputs.hpp"
#include "report_text.hpp"

namespace tallyrise::cli {
namespace {

// Filled by parseArguments alone and read-only afterwards. The defaults are those of a run with
// nothing but FILE: a text report with all months and guessed columns.
struct ReportRequest {
    std::optional<std::string> file;
    bool sample = false;
    // An empty key is a real choice here: it takes away the column the guess found.
    OptionValues overrides;  // option id -> column key given by a flag
    std::string through;     // YYYY-MM, or empty for every month
    std::string dateOrder;   // kDayFirst, kMonthFirst, or empty to leave it to the file
    std::string format = "text";
    // Tells a typed `--format text` from the default, because --rows-as-read replaces the default
    // with csv but refuses text that was asked for.
    bool formatGiven = false;
    // Optional, since `--table 0` differs from no --table: with json the first writes one table,
    // the second the whole report.
    std::optional<std::size_t> table;
    std::optional<std::string> output;
    CountedAnyway counted;  // --count-status, --count-type, --count-one-off
    std::optional<MonthIndex> explainMonth;  // --explain MONTH[:FIGURE]
    Figure explainFigure = Figure::mrr;
    std::optional<std::string> customerDetail;  // --customer-detail KEY
    bool rowsAsRead = false;                    // --rows-as-read
    std::optional<ReportLanguage> language;     // --language CODE
    std::optional<std::string> title;           // --title TEXT
};

// "en, ar, bn, ...", for the message on a code the tool has no catalog for.
std::string languageCodeList() {
    std::string list;
    for (const std::string_view code : reportLanguageCodes()) {
        if (!list.empty()) list += ", ";
        list += code;
    }
    return list;
}

// The figures --explain names: the movement table's, and the retention
// table's reactivation.
constexpr Figure kExplainedFigures[] = {Figure::mrr,         Figure::newMrr,  Figure::expansion,   Figure::contraction,
                                        Figure::churned,     Figure::reactivation, Figure::customers};

// MONTH or MONTH:FIGURE.
void parseExplain(const std::string& value, ReportRequest& request) {
    // Without a colon, find() gives npos and substr() takes the whole value. "2024-03:churned"
    // splits into the month "2024-03" and the figure "churned"; "2024-03" alone leaves the figure
    // at its default, mrr.
    const std::size_t colon = value.find(':');
    const std::string month = value.substr(0, colon);
    request.explainMonth = parseMonthKey(month);
    if (!request.explainMonth)
        throw UsageProblem{"--explain needs a month as YYYY-MM, not '" + quotedName(month) + "'"};
    if (colon == std::string::npos) return;
    const std::string name = value.substr(colon + 1);
    const auto figure = figureNamed(name);
    // A name that figureNamed knows is not enough: the figure must also be among those --explain
    // offers.
    if (!figure || std::find(std::begin(kExplainedFigures), std::end(kExplainedFigures), *figure) ==
                       std::end(kExplainedFigures))
        throw UsageProblem{"--explain figure is mrr, new, expansion, contraction, churned, reactivation or "
                           "customers, not '" +
                           quotedName(name) + "'"};
    request.explainFigure = *figure;
}

// Each column option of the tool has a flag of its name.
bool isColumnOption(const std::string& name) {
    // The flags follow the tool's definition, so a column option added there is accepted here
    // without a change to the parser.
    const ToolOption* option = tallyriseTool().option(name);
    return option && option->kind == OptionKind::column;
}

// Takes plain decimal digits only. "12a" is refused because from_chars stops before the end of the
// text, "-1" because the type is unsigned, and a number too large for size_t through the error
// code. Whether the report has such a table is checked in parseArguments.
std::size_t tableNumber(const std::string& text) {
    std::size_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        throw UsageProblem{"--table needs a table number (0, 1, ...), not '" + quotedName(text) + "'"};
    return value;
}

// Works in two passes: the loop reads the arguments one by one, then the checks below it compare
// the finished choices, so the order in which flags are typed does not matter to them. Mistakes
// are thrown as UsageProblem before the input file is opened.
ReportRequest parseArguments(const Arguments& arguments) {
    ReportRequest request;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string argument = arguments[i];
        // An empty argument, a lone "-" and whatever follows "--" count as FILE too, so `--
        // -may.csv` names a file that begins with a dash.
        if (optionsEnded || argument.empty() || argument[0] != '-' || argument == "-") {
            if (request.file) throw UsageProblem{"one FILE only, not also '" + quotedName(argument) + "'"};
            request.file = argument;
            continue;
        }
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        // The flags without a value are matched before the split at "=". `--sample=1` therefore
        // does not match here, and later fails the test for known options.
        if (argument == "--sample") {
            request.sample = true;
            continue;
        }
        if (argument == "--count-one-off") {
            request.counted.oneOff = true;
            continue;
        }
        if (argument == "--rows-as-read") {
            request.rowsAsRead = true;
            continue;
        }
        // --name VALUE or --name=VALUE
        std::optional<std::string> value;
        // Splits at the first "=", so `--title=A=B` gives the title "A=B". `--status=` gives an
        // empty value, which is not the same as a missing one. Short options are not split: `-o=x`
        // is an unknown option.
        if (const auto equals = argument.find('='); argument.starts_with("--") && equals != std::string::npos) {
            value = argument.substr(equals + 1);
            argument.resize(equals);
        }
        // Tested before a value is fetched, so that a misspelt option at the end of the line is
        // reported as unknown and not as lacking a value.
        const bool known = argument == "--format" || argument == "--table" || argument == "-o" ||
                           argument == "--through" || argument == "--date-order" || argument == "--count-status" ||
                           argument == "--count-type" || argument == "--explain" || argument == "--customer-detail" ||
                           argument == "--language" || argument == "--title" ||
                           (argument.starts_with("--") && isColumnOption(argument.substr(2)));
        if (!known) throw UsageProblem{"unknown option '" + quotedName(argument) + "'"};
        if (!value) {
            // The next argument is taken whatever it looks like: `--title --sample` sets the title
            // "--sample". Advancing i keeps the loop from reading it again as an option.
            if (i + 1 >= arguments.size()) throw UsageProblem{argument + " needs a value"};
            value = arguments[++i];
        }
        if (argument == "--format") {
            if (*value != "text" && *value != "json" && *value != "csv" && *value != "html" && *value != "xlsx")
                throw UsageProblem{"--format is text, json, csv, html or xlsx, not '" + quotedName(*value) + "'"};
            request.format = *value;
            request.formatGiven = true;
        } else if (argument == "--table") {
            request.table = tableNumber(*value);
        } else if (argument == "--through") {
            // Parsed only to check it. The text itself is kept, as the analysis is given the month
            // in that form.
            if (!parseMonthKey(*value))
                throw UsageProblem{"--through needs a month as YYYY-MM, not '" + *value + "'"};
            request.through = *value;
        } else if (argument == "--date-order") {
            if (*value != kDayFirst && *value != kMonthFirst)
                throw UsageProblem{"--date-order is dmy or mdy, not '" + quotedName(*value) + "'"};
            request.dateOrder = *value;
        } else if (argument == "--explain") {
            parseExplain(*value, request);
        } else if (argument == "--customer-detail") {
            request.customerDetail = *value;
        } else if (argument == "--language") {
            // The catalog is parsed right here, so an unknown code is refused before any file is
            // read.
            request.language = reportLanguageFor(*value);
            if (!request.language)
                throw UsageProblem{"--language is one of " + languageCodeList() + ", not '" + quotedName(*value) +
                                   "'"};
        } else if (argument == "--title") {
            request.title = *value;
        } else if (argument == "--count-status") {
            // --count-status and --count-type add to a list each time they are given, whereas a
            // repeated --format or --table replaces the earlier value.
            request.counted.statuses.push_back(*value);
        } else if (argument == "--count-type") {
            request.counted.types.push_back(*value);
        } else if (argument == "-o") {
            if (value->empty()) throw UsageProblem{"-o needs a file path"};
            request.output = *value;
        } else {
            // Only column options are left at this point, as the test for known options let
            // nothing else through. `--amount total` stores "total" under "amount"; whether the
            // file has such a column is checked in chooseColumns, once there is a table.
            request.overrides[argument.substr(2)] = *value;
        }
    }
    if (request.sample && request.file) throw UsageProblem{"give FILE or --sample, not both"};
    if (!request.sample && !request.file) throw UsageProblem{"report needs FILE or --sample"};
    if (request.table && request.format != "csv" && request.format != "json")
        throw UsageProblem{"--table applies to --format csv or json only"};
    // The terminal matters only when the bytes would go to standard output, which is the case
    // without -o and with `-o -`.
    if (request.format == "xlsx" && (!request.output || *request.output == "-") && standardOutputIsTerminal())
        throw UsageProblem{"--format xlsx writes a workbook, not text for a terminal: give -o PATH or "
                           "redirect standard output to a file"};
    // Known before the file is read: every report has the same tables.
    if (request.table && *request.table > kCustomerTableNumber)
        throw UsageProblem{"the report has no table " + std::to_string(*request.table) + " (it has " +
                           std::to_string(kCustomerTableNumber + 1) + ")"};
    // render() looks at explainMonth first, so without this check --customer-detail would be
    // dropped silently.
    if (request.explainMonth && request.customerDetail)
        throw UsageProblem{"give --explain or --customer-detail, not both"};
    if ((request.explainMonth || request.customerDetail) && request.table)
        throw UsageProblem{"--table does not go with --explain or --customer-detail"};
    if ((request.explainMonth || request.customerDetail) && (request.format == "html" || request.format == "xlsx"))
        throw UsageProblem{std::string(request.explainMonth ? "--explain" : "--customer-detail") +
                           " writes text, json or csv, not " + request.format};
    if (request.rowsAsRead) {
        if (request.explainMonth || request.customerDetail || request.table)
            throw UsageProblem{"--rows-as-read does not go with --explain, --customer-detail or --table"};
        // The default text format would fail the next check, so csv takes its place unless a
        // format was typed: `--rows-as-read` writes csv, while `--rows-as-read --format text` is
        // an error.
        if (!request.formatGiven) request.format = "csv";
        if (request.format != "csv" && request.format != "json")
            throw UsageProblem{"--rows-as-read writes csv or json, not " + request.format};
    }
    if ((request.language || request.title) && request.format != "html")
        throw UsageProblem{std::string(request.language ? "--language" : "--title") +
                           " applies to --format html only"};
    return request;
}

// What the report reads: a delimited file or a workbook straight from its
// text or sheet, with the table of its first rows for the column guess;
// the sample, or a file neither reads, as a table. `watch` watches the file
// whose bytes are still read.
struct ReportInput {
    // openInput sets one of delimited, workbook and table, and tableRows goes with table. The
    // object is filled in place and must stay there, because runReportCommand keeps a pointer to
    // head() for the rest of its run.
    std::optional<DelimitedRows> delimited;
    std::optional<XlsxRows> workbook;
    std::optional<LoadedTable> table;
    std::optional<TableRowSource> tableRows;
    // Stays at its default for the sample, which is why callers test request.file before they use
    // it.
    FileBytes::Watch watch;

    // Valid only after openInput has returned; before that it would dereference an empty optional.
    // rows() has the same condition.
    const LoadedTable& head() const {
        return delimited ? delimited->head() : workbook ? workbook->head() : *table;
    }
    const RowSource& rows() const {
        return delimited ? delimited->rows() : workbook ? workbook->rows() : *tableRows;
    }
    // A workbook refused by its later rows is refused before anything else is said.
    void settle() const {
        if (workbook) workbook->settle();
    }
};

// Tries the readers in order: delimited text, then workbook, then the general loader, which takes
// the file in as a whole table. The first two return early, since they bring their own row source.
void openInput(const ReportRequest& request, ReportInput& input) {
    if (request.sample) {
        const FileSlot& slot = tallyriseTool().slots.at(0);
        input.table.emplace(loadTableFile(slot.sampleCsv, slot.sampleFileName));
    } else {
        FileBytes bytes = readFileUpTo(*request.file, kUserFileMaxBytes);
        // Taken while `bytes` still holds the file: each path below moves it into a reader.
        input.watch = bytes.watch();
        if (readsAsDelimitedText(bytes.view(), baseName(*request.file), kUserFileMaxBytes)) {
            input.delimited.emplace(std::move(bytes), baseName(*request.file), kEvidenceRows, kUserFileMaxBytes);
            return;
        }
        if (readsAsWorkbook(bytes.view(), baseName(*request.file), kUserFileMaxBytes)) {
            input.workbook.emplace(std::move(bytes), baseName(*request.file), kEvidenceRows);
            return;
        }
        input.table.emplace(loadOwnedTableFile(std::move(bytes), baseName(*request.file), kUserFileMaxBytes));
    }
    // Reached for the sample and for a file loaded whole. The table has to be in its final place
    // first, since the row source is made from it.
    input.tableRows.emplace(*input.table);
}

// The key a flag names: a column key as it is, else the header text as
// printed or a key in any case; the text itself when nothing matches.
std::string keyNamedBy(const LoadedTable& table, const std::string& name) {
    // An exact key wins over any header that reads the same, and an empty name passes through to
    // mean no column.
    if (name.empty() || table.columnIndex(name)) return name;
    const std::string lower = lowerCaseText(trimText(name));
    // Headers are tried from left to right, so of two columns with the same header the first is
    // taken. " AMOUNT " finds a header "Amount", and the result is that column's key, not its
    // header.
    for (std::size_t c = 0; c < table.columnCount(); ++c)
        if (lowerCaseText(table.headers()[c]) == lower) return table.keys()[c];
    // Only the given name was put in lower case, so this finds keys that are in lower case
    // themselves.
    for (const std::string& key : table.keys())
        if (key == lower) return key;
    return name;
}

// The app's mapping from the column keys, then the flags on top. A flag may
// name no column (""), but a key the table lacks is a mistake worth a message.
OptionValues chooseColumns(const TableMap& tables, const LoadedTable& table,
                           const OptionValues& overrides, Recognitions& recognised) {
    // An entry is made for each column option up front. heading() relies on this, as it reads the
    // map with at(), which throws for a missing id.
    OptionValues values;
    for (const auto& option : tallyriseTool().options)
        if (option.kind == OptionKind::column) values[option.id] = "";
    autoMapOptionValues(tallyriseTool().options, tables, values, recognised);
    // Applied after the guess so that a flag wins: `--status ""` clears a status column the guess
    // had found. Options without a flag keep the guessed column.
    for (const auto& [id, name] : overrides) {
        const std::string key = keyNamedBy(table, name);
        // The empty key is let through before the lookup, since it stands for no column and is not
        // in the table.
        if (!key.empty() && !table.columnIndex(key)) {
            std::string known;
            for (const std::string& k : table.keys()) known += (known.empty() ? "" : ", ") + quotedName(k);
            throw UsageProblem{"--" + id + ": the file has no column '" + quotedName(key) +
                               "'; its column keys are: " + known};
        }
        values[id] = key;
    }
    return values;
}

// Names the columns that make up a payment; the data check tells what the
// columns that screen rows did.
std::string heading(const LoadedTable& table, const OptionValues& columns) {
    // Gives two lines, the second like "Columns: date=paid amount=total interval=(none)". Only the
    // text format uses it.
    std::string line = "Metrics for " + printableText(table.fileName());
    if (table.sheetName()) line += " (" + printableText(*table.sheetName()) + ")";
    line += "\nColumns:";
    for (const auto& option : tallyriseTool().options) {
        if (option.kind != OptionKind::column || option.screensRows) continue;
        const std::string& key = columns.at(option.id);
        line += " " + option.id + "=" + (key.empty() ? "(none)" : printableText(key));
    }
    return line;
}

// The customers behind the figure asked for; an error the user can act on
// for a month the report does not have.
std::string explained(const ReportRequest& request, const AnalysisReport& report) {
    // The month must be set, which render() checks before it calls this. An empty result is turned
    // into a message with the first and last month of the report, so the user can choose again.
    const auto explanation = explainFigure(report, *request.explainMonth, request.explainFigure);
    if (!explanation)
        throw AnalysisError("The report runs from " + monthKey(report.customers.startMonth()) + " to " +
                            monthKey(report.customers.endMonth()) + ": choose a month in that range to explain, not " +
                            monthKey(*request.explainMonth) + ".");
    return explanationOutput(report, *explanation, request.format);
}

std::string detailed(const ReportRequest& request, const AnalysisReport& report) {
    // As in explained(), the option is dereferenced unchecked and render() makes sure that it is
    // set. A miss becomes an AnalysisError, not an empty output.
    const auto detail = customerDetail(report, *request.customerDetail);
    if (!detail)
        throw AnalysisError("No customer has the key '" + quotedName(*request.customerDetail) +
                            "': it is written as in the report, in the same case.");
    return customerDetailOutput(report, *detail, request.format);
}

// Throws before any cell is written when the table would be over the limit. Both end months count,
// hence the 1 added to the difference: January to March is 2 + 1 = 3 months.
void checkCustomerTableSize(const AnalysisReport& report) {
    if (customerTableCells(report.customers) <= kCustomerTableMaxCells) return;
    const CustomerLedger& ledger = report.customers;
    throw AnalysisError(std::string(kCustomerTableTitle) + " would have " + formatCount(ledger.customerCount()) +
                        " customers over " + formatCount(std::size_t(ledger.endMonth() - ledger.startMonth()) + 1) +
                        " months, more than the " + formatCount(kCustomerTableMaxCells) +
                        " cells it is written with: report through an earlier month to make it smaller.");
}

// The order of the tests matters. An explanation or a customer's detail comes first because each
// handles text, json and csv itself, and json with a table number comes before the json of the
// whole report.
std::string render(const ReportRequest& request, const AnalysisReport& report,
                   const LoadedTable& table, const OptionValues& columns) {
    // An unset table number compares unequal, so the limit applies only when the customer table is
    // asked for by number.
    if (request.table == kCustomerTableNumber) checkCustomerTableSize(report);
    if (request.explainMonth) return explained(request, report);
    if (request.customerDetail) return detailed(request, report);
    // The customer table is made from the ledger by a function of its own, while lower numbers
    // index report.tables.
    if (request.format == "json" && request.table)
        return *request.table == kCustomerTableNumber ? customerTableAsJson(report.customers)
                                                      : tableAsJson(report.tables.at(*request.table));
    if (request.format == "json") return reportAsJson(report);
    // Without --language a default ReportLanguage is passed, and without --title an empty title.
    if (request.format == "html")
        return reportAsHtml(report, reportSourceName(table), request.language.value_or(ReportLanguage{}),
                            request.title.value_or(std::string()));
    if (request.format == "xlsx") return reportToXlsx(report);
    if (request.format == "csv") {
        // The table number was checked against kCustomerTableNumber.
        return reportAsCsv(report, request.table.value_or(0)).value();
    }
    // Text is the one format left, as parseArguments accepts no others than those tested above.
    return reportAsText(report, heading(table, columns));
}

// "-o -", as with other tools, is standard output; "./-" names a file "-".
void writeOutput(const ReportRequest& request, const std::string& bytes) {
    if (request.output && *request.output != "-") {
        // A failed write comes back as a reason, not as an exception, and is turned into one here
        // so that it leaves through runCommand like the other errors.
        if (const auto reason = writeOutputFile(*request.output, bytes))
            throw std::runtime_error("Could not write " + *request.output + ": " + *reason);
        return;
    }
    // Written by length, so zero bytes inside a workbook do not end the output early.
    std::cout.write(bytes.data(), std::streamsize(bytes.size()));
    finishStandardOutput();
}

}  // namespace

// The output is built whole in memory before a byte of it is written. That leaves room to check in
// between that the file did not change while it was being read, and a failure on the way leaves no
// partial report.
int runReportCommand(const Arguments& arguments) {
    return runCommand([&] {
        const ReportRequest request = parseArguments(arguments);
        // Declared before all that points into it, so it is destroyed last: the table map below
        // holds a pointer without ownership.
        ReportInput input;
        openInput(request, input);
        const LoadedTable* const table = &input.head();
        // The column guess takes a shared table; this one outlives the guess.
        const TableMap tables{{tallyriseTool().slots.at(0).id, LoadedTablePtr(LoadedTablePtr(), table)}};
        // The table's columns are recognised once, for the guess and the data check.
        Recognitions recognised;
        // A lambda called at once lets `columns` be const although it is set inside a try block.
        const OptionValues columns = [&] {
            try {
                return chooseColumns(tables, *table, request.overrides, recognised);
            } catch (...) {
                // settle() may throw an error of its own, which then replaces the one being
                // handled: a workbook with a broken later row is reported as such, not as lacking
                // a column. If it returns, the first error goes on.
                input.settle();
                throw;
            }
        }();
        // Makes sure of an entry for the at() below, in case the guess left none for this table.
        if (!recognised.contains(table)) recognised.emplace(table, recognizeColumns(*table, tallyriseTool().options));
        const ColumnRecognition& recognition = recognised.at(table);
        // The mapping supplies the column keys. The last month, the date order and the rows to
        // count anyway are not columns, so they are copied from the request.
        PaymentColumns chosen = paymentColumnsOf(columns);
        chosen.through = request.through;
        chosen.dateOrder = request.dateOrder;
        chosen.counted = request.counted;
        if (request.rowsAsRead) {
            const RowsAsRead read = readRowsAsRead(*table, input.rows(), chosen);
            std::string output = request.format == "json" ? rowsAsReadJson(read) : rowsAsReadCsv(read);
            // Rows may have been read from the file up to this point, so the check has to follow
            // the reading and precede the writing. The sample has no file to check.
            if (request.file) failIfChanged(input.watch, *request.file);
            writeOutput(request, output);
            return kExitOk;
        }
        AnalysisReport report = [&] {
            try {
                return analyzePayments(*table, input.rows(), chosen);
            } catch (NothingCounted& nothing) {
                input.settle();
                // The data check says why: JSON on standard output still
                // carries it. A file named by -o keeps what it held.
                if (request.format == "json" && (!request.output || *request.output == "-")) {
                    // Completes the data check carried by the exception, which is why that is
                    // caught by a reference that is not const.
                    describeColumns(*table, recognition, columns, nothing.dataCheck);
                    if (request.file) failIfChanged(input.watch, *request.file);
                    writeOutput(request, failureAsJson(nothing.message(), nothing.dataCheck));
                }
                // Goes on after the JSON was written too, so that the run still ends as a failure.
                throw;
            } catch (...) {
                input.settle();
                throw;
            }
        }();
        // Needed after a successful analysis as well: a workbook refused at this point must not
        // have produced a report.
        input.settle();
        // Has to come before render(), which passes the data check on as part of the report.
        describeColumns(*table, recognition, columns, report.dataCheck);
        std::string output = render(request, report, *table, columns);
        // The last step before output: if it fails, neither standard output nor the file named by
        // -o has been touched.
        if (request.file) failIfChanged(input.watch, *request.file);
        writeOutput(request, output);
        return kExitOk;
    }, "There is not enough memory to make this report.");
}

}  // namespace tallyrise::cli

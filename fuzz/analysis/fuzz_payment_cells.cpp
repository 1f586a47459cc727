// The amount, date and interval scanners on arbitrary cell text, and the
// whole analysis on arbitrary bytes read as a payments file. Besides the
// sanitizers' checks it holds the scanners' promises: an amount is finite
// and the same to the bit as by the general steps, a date is a real
// calendar day from year 1000 to 9999, a period is 0 to the longest spread,
// every table row of a report has as many cells as the table has columns,
// and every row of the file is counted or left out for one reason, also
// when none counts.
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <vector>

#include "analysis/amount_parsing.hpp"
#include "analysis/column_mapping.hpp"
#include "analysis/date_parsing.hpp"
#include "analysis/interval_reading.hpp"
#include "analysis/mrr_engine.hpp"
#include "analysis/nothing_counted.hpp"
#include "analysis/tool_definition.hpp"
#include "intake/load_table.hpp"
#include "../fuzz_check.hpp"
#include "../row_sources_agree.hpp"

namespace {

using namespace tallyrise;

void checkDate(const std::optional<CalendarDate>& date) {
    if (!date) return;
    FUZZ_CHECK(makeDate(date->year, date->month, date->day) == date);
}

void checkCell(std::string_view text) {
    for (DecimalMark mark : {DecimalMark::point, DecimalMark::comma}) {
        const auto amount = parseAmount(text, mark);
        if (amount) FUZZ_CHECK(std::isfinite(*amount));
        // Read in one pass where it can be, to the same bits as by the general steps.
        const auto general = detail::parseAmountInGeneral(text, mark);
        FUZZ_CHECK(amount.has_value() == general.has_value());
        if (amount) FUZZ_CHECK(std::bit_cast<std::uint64_t>(*amount) == std::bit_cast<std::uint64_t>(*general));
    }
    for (DateOrder order : {DateOrder::automatic, DateOrder::dmy, DateOrder::mdy}) {
        checkDate(parseDate(text, order));
        checkDate(FreeFormDateReader(order).read(text));
    }
    if (const auto months = readPeriodMonths(text)) FUZZ_CHECK(*months >= 0 && *months <= kLongestPeriodMonths);
}

void checkTally(const DataCheck& check) {
    std::size_t leftOut = 0;
    for (const LeftOutRows& rows : check.leftOut) leftOut += rows.count;
    FUZZ_CHECK(check.rowsUsed + leftOut == check.rowsRead);
    FUZZ_CHECK(check.rowMeaning.statuses.values.size() <= kListedValues);
    FUZZ_CHECK(check.rowMeaning.types.values.size() <= kListedValues);
}

void checkAnalysis(std::string_view bytes) {
    LoadedTablePtr table;
    try {
        table = std::make_shared<const LoadedTable>(loadTableFile(bytes, "fuzz.csv"));
    } catch (const FileReadError&) {
        return;
    }
    const TableMap tables{{"pay", table}};
    OptionValues options;
    autoMapOptionValues(tallyriseTool().options, tables, options);
    // Without a guess, take the first columns, so that most inputs reach the engine.
    const char* ids[] = {"customer", "date", "amount"};
    for (std::size_t i = 0; i < 3; ++i)
        if (options[ids[i]].empty()) options[ids[i]] = table->keys()[i % table->keys().size()];
    try {
        const AnalysisReport report = tallyriseTool().analyze(tables, options);
        FUZZ_CHECK(report.cards.size() == 6 && report.tables.size() == 3);
        for (const ResultTable& result : report.tables)
            for (const auto& row : result.rows) FUZZ_CHECK(row.size() == result.columns.size());
        FUZZ_CHECK(!report.tables[0].rows.empty());
        checkTally(report.dataCheck);
    } catch (const NothingCounted& nothing) {
        FUZZ_CHECK(nothing.dataCheck.rowsUsed == 0);
        checkTally(nothing.dataCheck);
    } catch (const AnalysisError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    checkCell(bytes);
    // Each line as a cell of a date and an amount column, and the whole input as a file.
    std::vector<std::string_view> lines;
    for (std::size_t start = 0; start <= bytes.size();) {
        const std::size_t end = std::min(bytes.find('\n', start), bytes.size());
        lines.push_back(bytes.substr(start, end - start));
        checkCell(lines.back());
        start = end + 1;
    }
    detectDateOrder(lines);
    DecimalMarkVote marks;
    for (const std::string_view line : lines) marks.see(line);
    (void)marks.result();
    checkAnalysis(bytes);
    checkRowSourcesAgree(bytes, "fuzz.csv");
    return 0;
}

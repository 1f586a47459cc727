#pragma once
// A delimited file's or a workbook's report made the app's way, from its
// loaded table, and the tool's way, straight from its text or sheet: the two
// must be alike in every byte, errors included. Used by the differential
// test and the fuzz targets.

#include <exception>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "analysis/column_evidence.hpp"
#include "analysis/column_mapping.hpp"
#include "analysis/column_roles.hpp"
#include "analysis/mrr_engine.hpp"
#include "analysis/nothing_counted.hpp"
#include "analysis/tool_definition.hpp"
#include "intake/delimited_rows.hpp"
#include "intake/load_table.hpp"
#include "intake/xlsx_rows.hpp"

namespace tallyrise::testing {

// The report with its described columns, or the error's message with the
// data check of a pass that counted nothing.
using ReportOutcome = std::variant<AnalysisReport, std::pair<std::string, DataCheck>>;

// `through` as the option holds it: "", a month key or one of the words.
template <class Read>
ReportOutcome reportOutcome(Read read, const std::string& through) {
    const auto optionsOf = [](const LoadedTable& table) {
        OptionValues values;
        for (const ToolOption& option : tallyriseTool().options)
            if (option.kind == OptionKind::column) values[option.id] = "";
        const TableMap tables{{tallyriseTool().slots.at(0).id, LoadedTablePtr(LoadedTablePtr(), &table)}};
        autoMapOptionValues(tallyriseTool().options, tables, values);
        return values;
    };
    OptionValues values;
    try {
        return read([&](const LoadedTable& head, const RowSource& rows) {
            values = optionsOf(head);
            PaymentColumns columns = paymentColumnsOf(values);
            columns.through = through;
            AnalysisReport report;
            try {
                report = analyzePayments(head, rows, columns);
            } catch (NothingCounted& nothing) {
                describeColumns(head, tallyriseTool().options, values, nothing.dataCheck);
                throw;
            }
            describeColumns(head, tallyriseTool().options, values, report.dataCheck);
            return report;
        });
    } catch (const NothingCounted& nothing) {
        return std::pair(std::string(nothing.what()), nothing.dataCheck);
    } catch (const std::exception& error) {
        return std::pair(std::string(error.what()), DataCheck{});
    }
}

// Both ways of a file's bytes that read as delimited text or as a workbook.
inline std::pair<ReportOutcome, ReportOutcome> reportsBothWays(std::string_view bytes, const std::string& name,
                                                                const std::string& through = "") {
    ReportOutcome whole = reportOutcome(
        [&](auto analyze) {
            const LoadedTable table = loadOwnedTableFile(std::string(bytes), name, kUserFileMaxBytes);
            return analyze(table, TableRowSource(table));
        },
        through);
    ReportOutcome scanned = reportOutcome(
        [&](auto analyze) {
            if (readsAsWorkbook(bytes, name, kUserFileMaxBytes)) {
                const XlsxRows file(FileBytes(std::string(bytes)), name, kEvidenceRows);
                try {
                    AnalysisReport report = analyze(file.head(), file.rows());
                    file.settle();
                    return report;
                } catch (...) {
                    file.settle();
                    throw;
                }
            }
            const DelimitedRows file(FileBytes(std::string(bytes)), name, kEvidenceRows, kUserFileMaxBytes);
            return analyze(file.head(), file.rows());
        },
        through);
    return {std::move(whole), std::move(scanned)};
}

}  // namespace tallyrise::testing

// The MRR engine on the generated 200,000-row payments file, and on the same
// file with two far-off dates (1000-01-15 and 9999-12-15) that stretch the
// month list to 108,000 months. The far-off rows take the place of the last
// two generated rows, as a file may hold at most 200,000 data rows.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <memory>
#include <string>

#include "analysis/column_mapping.hpp"
#include "analysis/mrr_engine.hpp"
#include "analysis/tool_definition.hpp"
#include "intake/load_table.hpp"
#include "payments_generator.hpp"

namespace {

using namespace tallyrise;

using bench::generatePaymentsCsv;

constexpr std::size_t kRows = 200'000;

struct PaymentsRun {
    TableMap tables;
    OptionValues options;
    std::size_t rows = 0;
};

PaymentsRun loadRun(const std::string& csv) {
    auto table = std::make_shared<const LoadedTable>(loadTableFile(csv, "payments.csv", kUserFileMaxBytes));
    PaymentsRun run{{{"pay", table}}, {}, table->rowCount()};
    autoMapOptionValues(tallyriseTool().options, run.tables, run.options);
    return run;
}

// One more data line for the table's columns: customer, date and amount in
// their mapped columns, "month" for the interval, the rest empty.
std::string extraLine(const LoadedTable& table, const OptionValues& options, const std::string& customer,
                      const std::string& date) {
    std::string line;
    for (std::size_t c = 0; c < table.keys().size(); ++c) {
        const std::string& key = table.keys()[c];
        if (c > 0) line += ',';
        if (key == options.at("customer")) line += customer;
        else if (key == options.at("date")) line += date;
        else if (key == options.at("amount")) line += "10";
        else if (options.contains("interval") && key == options.at("interval")) line += "month";
    }
    return line + "\r\n";
}

const PaymentsRun& generatedRun() {
    static const PaymentsRun run = loadRun(generatePaymentsCsv(kRows));
    return run;
}

const PaymentsRun& farOffRun() {
    static const PaymentsRun run = [] {
        std::string csv = generatePaymentsCsv(kRows - 2);
        if (!csv.ends_with('\n')) csv += "\r\n";
        const PaymentsRun& plain = generatedRun();
        const LoadedTable& table = *plain.tables.at("pay");
        csv += extraLine(table, plain.options, "far-past", "1000-01-15");
        csv += extraLine(table, plain.options, "far-future", "9999-12-15");
        return loadRun(csv);
    }();
    return run;
}

double peakMemoryMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

void runAnalysis(benchmark::State& state, const PaymentsRun& run) {
    std::size_t months = 0;
    for (auto _ : state) {
        const AnalysisReport report = tallyriseTool().analyze(run.tables, run.options);
        months = report.tables.at(0).rows.size();
        benchmark::DoNotOptimize(report);
    }
    state.SetItemsProcessed(std::int64_t(state.iterations() * run.rows));
    state.counters["months"] = double(months);
    state.counters["peak_MiB"] = peakMemoryMiB();
}

void BM_AnalyzePayments(benchmark::State& state) { runAnalysis(state, generatedRun()); }
void BM_AnalyzePaymentsFarOffDates(benchmark::State& state) { runAnalysis(state, farOffRun()); }

BENCHMARK(BM_AnalyzePayments)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AnalyzePaymentsFarOffDates)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

// Throughput of file intake on a generated 200,000-row payments export
// (about 18 MiB): the whole load, and its two passes on their own.
#include <benchmark/benchmark.h>

#include "intake/csv_reader.hpp"
#include "intake/load_table.hpp"
#include "intake/text_decoding.hpp"
#include "payments_generator.hpp"

namespace {

using namespace tallyrise;

const std::string& paymentsCsv() {
    static const std::string csv = bench::generatePaymentsCsv(200'000);
    return csv;
}

// The same export as UTF-16LE with its mark, as spreadsheet programs save it.
const std::string& paymentsUtf16() {
    static const std::string utf16 = [] {
        std::string bytes = "\xFF\xFE";
        for (const char c : paymentsCsv()) {  // the export is ASCII
            bytes.push_back(c);
            bytes.push_back('\0');
        }
        return bytes;
    }();
    return utf16;
}

void loadFile(benchmark::State& state, const std::string& bytes) {
    // Twice the app's limit, as the UTF-16 form of the export is twice as large.
    for (auto _ : state) {
        LoadedTable table = loadTableFile(bytes, "payments.csv", kUserFileMaxBytes * 2);
        benchmark::DoNotOptimize(table);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}

void BM_LoadTableFile(benchmark::State& state) { loadFile(state, paymentsCsv()); }
void BM_LoadTableFileUtf16(benchmark::State& state) { loadFile(state, paymentsUtf16()); }

void BM_DecodeText(benchmark::State& state) {
    const std::string& bytes = paymentsCsv();
    for (auto _ : state) {
        DecodedText decoded = decodeText(bytes);
        benchmark::DoNotOptimize(decoded);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}

// The documented two-step form, a row of std::string per record.
void BM_ParseCsvIntoRows(benchmark::State& state) {
    const std::string& bytes = paymentsCsv();
    for (auto _ : state) {
        RawRows rows = parseCsv(bytes);
        benchmark::DoNotOptimize(rows);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}

BENCHMARK(BM_LoadTableFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadTableFileUtf16)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeText)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseCsvIntoRows)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

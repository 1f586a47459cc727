// The decoder against zlib's raw inflate, and the workbook reader against
// zlib plus pugixml doing the decompression and parsing alone, on one
// generated 200,000-row workbook. Run all in one process so the ratios hold
// (bench/xlsx/run-xlsx-bench prints them).
#include <benchmark/benchmark.h>

#include <pugixml.hpp>
#include <zlib.h>

#include <stdexcept>

#include "intake/inflate.hpp"
#include "intake/xlsx_reader.hpp"
#include "workbook_generator.hpp"

namespace {

using tallyrise::bench::GeneratedWorkbook;

const GeneratedWorkbook& workbook() {
    static const GeneratedWorkbook book = tallyrise::bench::generatePaymentsWorkbook(200'000);
    return book;
}

std::string zlibInflate(const std::string& compressed, std::size_t size) {
    std::string out(size, '\0');
    z_stream stream{};
    inflateInit2(&stream, -15);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compressed.data()));
    stream.avail_in = static_cast<uInt>(compressed.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    if (inflate(&stream, Z_FINISH) != Z_STREAM_END) throw std::runtime_error("zlib inflate failed");
    inflateEnd(&stream);
    return out;
}

void BM_InflateSheet_Ours(benchmark::State& state) {
    const GeneratedWorkbook& book = workbook();
    for (auto _ : state) {
        tallyrise::InflateResult result = tallyrise::inflateRaw(book.compressed.back());
        benchmark::DoNotOptimize(result.bytes.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * book.parts.back().size()));
}
BENCHMARK(BM_InflateSheet_Ours)->Unit(benchmark::kMillisecond);

// As the workbook reader decodes a sheet: a window at a time, each piece
// released once read.
void BM_InflateSheet_Streamed(benchmark::State& state) {
    const GeneratedWorkbook& book = workbook();
    for (auto _ : state) {
        tallyrise::InflateStream stream(book.compressed.back());
        while (stream.fill(64 << 10)) {
            benchmark::DoNotOptimize(stream.pending().data());
            stream.release(stream.pending().size());
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * book.parts.back().size()));
}
BENCHMARK(BM_InflateSheet_Streamed)->Unit(benchmark::kMillisecond);

void BM_InflateSheet_Zlib(benchmark::State& state) {
    const GeneratedWorkbook& book = workbook();
    for (auto _ : state) {
        std::string out = zlibInflate(book.compressed.back(), book.parts.back().size());
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * book.parts.back().size()));
}
BENCHMARK(BM_InflateSheet_Zlib)->Unit(benchmark::kMillisecond);

void BM_ReadWorkbookRows(benchmark::State& state) {
    const GeneratedWorkbook& book = workbook();
    for (auto _ : state) {
        tallyrise::WorkbookRows rows = tallyrise::readWorkbookRows(book.bytes);
        if (rows.rows.size() != 200'000) throw std::runtime_error("wrong row count");
        benchmark::DoNotOptimize(rows.rows.data());
    }
}
BENCHMARK(BM_ReadWorkbookRows)->Unit(benchmark::kMillisecond);

// The floor: the same five parts inflated by zlib and parsed by pugixml with
// the reader's options, nothing walked and no rows built.
void BM_ZlibInflatePlusPugixmlParse(benchmark::State& state) {
    const GeneratedWorkbook& book = workbook();
    constexpr unsigned kOptions = pugi::parse_default | pugi::parse_ws_pcdata | pugi::parse_embed_pcdata;
    for (auto _ : state) {
        for (std::size_t i = 0; i < book.parts.size(); ++i) {
            std::string text = zlibInflate(book.compressed[i], book.parts[i].size());
            pugi::xml_document document;
            if (!document.load_buffer_inplace(text.data(), text.size(), kOptions, pugi::encoding_utf8))
                throw std::runtime_error("parse failed");
            benchmark::DoNotOptimize(document.first_child());
        }
    }
}
BENCHMARK(BM_ZlibInflatePlusPugixmlParse)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

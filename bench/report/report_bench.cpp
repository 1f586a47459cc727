// The whole report as the tool makes it, file bytes to rendered JSON, on the
// generated 200,000-row payments export (CSV) and workbook (XLSX), next to
// the floor of the same work (report_floor) in the same run.
//
// Each iteration runs one process and reads its own accounting: the time is
// its CPU time (user + system; steadier than the wall clock on a shared
// machine, and it holds the kernel's page filling), with the wall time,
// the page faults and the peak resident memory as counters.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct Inputs {
    fs::path folder;
    fs::path csv;
    fs::path xlsx;
};

struct Run {
    double cpuSeconds;
    double wallSeconds;
    long faults;
    double peakMiB;
};

// Runs the command with its standard output written to `output`.
Run runProcess(const std::vector<std::string>& command, const std::string& output = "/dev/null") {
    std::vector<char*> argv;
    for (const std::string& word : command) argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0)
        throw std::runtime_error("cannot start " + command[0]);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    rusage usage{};
    ::wait4(pid, &status, 0, &usage);
    const auto wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error(command[0] + " failed");
    const auto seconds = [](timeval t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; };
    return {seconds(usage.ru_utime) + seconds(usage.ru_stime), wall, usage.ru_minflt,
            static_cast<double>(usage.ru_maxrss) / 1024.0};
}

// The inputs are written by the generators' own programs: a process's peak
// memory counts that of the process it was started from, so this one stays
// small.
const Inputs& inputs() {
    static const Inputs made = [] {
        Inputs in;
        in.folder = fs::temp_directory_path() / ("report_bench." + std::to_string(::getpid()));
        fs::create_directories(in.folder);
        in.csv = in.folder / "payments.csv";
        in.xlsx = in.folder / "payments.xlsx";
        runProcess({GENERATE_PAYMENTS, "200000"}, in.csv.string());
        runProcess({MAKE_BENCH_WORKBOOK, "200000", in.xlsx.string()});
        return in;
    }();
    return made;
}

void measure(benchmark::State& state, const std::vector<std::string>& command) {
    double wall = 0, faults = 0, peak = 0;
    for (auto _ : state) {
        const Run run = runProcess(command);
        state.SetIterationTime(run.cpuSeconds);
        wall += run.wallSeconds;
        faults += static_cast<double>(run.faults);
        peak = std::max(peak, run.peakMiB);
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["wall_ms"] = wall / n * 1e3;
    state.counters["faults"] = faults / n;
    state.counters["peak_MiB"] = peak;
}

// REPORT_BENCH_TOOL names another build of the tool to measure, say the
// one before a change.
std::string tool() {
    const char* other = std::getenv("REPORT_BENCH_TOOL");
    return other != nullptr ? other : TALLYRISE_TOOL;
}

void BM_Report(benchmark::State& state, const fs::path& (*file)()) {
    measure(state, {tool(), "report", file().string(), "--format", "json"});
}

void BM_Floor(benchmark::State& state, const char* format, const fs::path& (*file)()) {
    measure(state, {REPORT_FLOOR, format, file().string()});
}

const fs::path& csvFile() { return inputs().csv; }
const fs::path& xlsxFile() { return inputs().xlsx; }

}  // namespace

BENCHMARK_CAPTURE(BM_Report, csv, csvFile)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Floor, csv, "csv", csvFile)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Report, xlsx, xlsxFile)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Floor, xlsx, "xlsx", xlsxFile)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    inputs();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ignored;
    fs::remove_all(inputs().folder, ignored);
    return 0;
}

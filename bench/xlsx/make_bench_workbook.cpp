// Writes the benchmark workbook to a file, for measuring the command-line tool
// on it: make_bench_workbook ROWS PATH
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "workbook_generator.hpp"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_bench_workbook ROWS PATH\n");
        return 2;
    }
    const auto book = tallyrise::bench::generatePaymentsWorkbook(std::strtoul(argv[1], nullptr, 10));
    std::ofstream(argv[2], std::ios::binary).write(book.bytes.data(), static_cast<std::streamsize>(book.bytes.size()));
    std::printf("%s: %zu bytes, worksheet XML %zu bytes\n", argv[2], book.bytes.size(), book.parts.back().size());
    return 0;
}

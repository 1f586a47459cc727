// generate_payments N [SEED] > payments.csv: a realistic payments export of
// N data rows (see payments_generator.hpp).
#include <cstdio>
#include <cstdlib>
#include <string>

#include "payments_generator.hpp"

// Reads a row count and an optional seed from the command line and writes the generated CSV to
// standard output in one go. Usage errors return 2 before anything is generated.
int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: generate_payments ROWS [SEED] > payments.csv\n");
        return 2;
    }
    char* end = nullptr;
    const unsigned long long rows = std::strtoull(argv[1], &end, 10);
    // strtoull stops at the first character it cannot use, so "12x" leaves end at "x" and is
    // refused.
    if (*end != '\0') {
        std::fprintf(stderr, "generate_payments: ROWS must be a whole number\n");
        return 2;
    }
    std::uint32_t seed = tallyrise::bench::kDefaultPaymentsSeed;
    if (argc == 3) seed = static_cast<std::uint32_t>(std::strtoul(argv[2], nullptr, 10));
    const std::string csv = tallyrise::bench::generatePaymentsCsv(rows, seed);
    // A short write, such as on a full disk, returns 1.
    return std::fwrite(csv.data(), 1, csv.size(), stdout) == csv.size() ? 0 : 1;
}

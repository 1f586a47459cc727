#pragma once
// The report of the input read as a delimited file is the same from its
// loaded table as straight from its scan, for each way of ending the months
// that reads the dates ahead of the pass.

#include <string>
#include <string_view>

#include "analysis/mrr_engine.hpp"
#include "fuzz_check.hpp"
#include "reports_both_ways.hpp"

namespace tallyrise {

inline void checkRowSourcesAgree(std::string_view bytes) {
    if (!readsAsDelimitedText(bytes, "fuzz.csv", kUserFileMaxBytes)) return;
    for (const char* through : {"", kThroughLastCompleteMonth, kThroughBeforeFarDates}) {
        const auto [whole, scanned] = testing::reportsBothWays(bytes, "fuzz.csv", through);
        FUZZ_CHECK(whole == scanned);
    }
}

}  // namespace tallyrise

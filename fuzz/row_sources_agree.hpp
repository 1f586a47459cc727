#pragma once
// The report of the input read as a delimited file or a workbook is the same
// from its loaded table as straight from its scan or its sheet's stream,
// for each way of ending the months that reads the dates ahead of the pass.

#include <string>
#include <string_view>

#include "analysis/mrr_engine.hpp"
#include "fuzz_check.hpp"
#include "reports_both_ways.hpp"

namespace tallyrise {

// `name` decides, with the bytes, which of the two the input reads as.
inline void checkRowSourcesAgree(std::string_view bytes, const std::string& name) {
    if (!readsAsDelimitedText(bytes, name, kUserFileMaxBytes) && !readsAsWorkbook(bytes, name, kUserFileMaxBytes))
        return;
    for (const char* through : {"", kThroughLastCompleteMonth, kThroughBeforeFarDates}) {
        const auto [whole, scanned] = testing::reportsBothWays(bytes, name, through);
        FUZZ_CHECK(whole == scanned);
    }
}

}  // namespace tallyrise

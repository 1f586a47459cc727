#pragma once
// The report of a fixture file as the app makes it: the columns mapped from
// the headers, then the given option values on top.

#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "analysis/column_mapping.hpp"
#include "analysis/tool_definition.hpp"
#include "intake/load_table.hpp"

namespace tallyrise::testing {

inline AnalysisReport fixtureReport(const std::string& path, const OptionValues& chosen = {}) {
    std::ifstream in(std::string(TALLYRISE_FIXTURES) + "/" + path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto table = std::make_shared<const LoadedTable>(loadTableFile(bytes, path.substr(path.rfind('/') + 1)));
    OptionValues options;
    for (const ToolOption& option : tallyriseTool().options) options[option.id] = option.defaultValue;
    autoMapOptionValues(tallyriseTool().options, {{"pay", table}}, options);
    for (const auto& [id, value] : chosen) options[id] = value;
    return tallyriseTool().analyze({{"pay", table}}, options);
}

}  // namespace tallyrise::testing

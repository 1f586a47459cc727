#include "intake/load_table.hpp"

// Placeholder until the delimited-text reader lands.
namespace tallyrise {
LoadedTable loadTableFile(std::string_view, const std::string&, std::size_t) {
    throw FileReadError("Reading files is not available yet.");
}
LoadedTable buildLoadedTable(const RawRows&, const std::string&, std::optional<std::string>) {
    throw FileReadError("Reading files is not available yet.");
}
}  // namespace tallyrise

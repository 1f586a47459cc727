#pragma once
// Guessing which column holds what, from the headers and column keys of a
// loaded table.

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "intake/loaded_table.hpp"
#include "analysis/column_roles.hpp"
#include "analysis/tool_types.hpp"

namespace tallyrise {

// Keys that look like array indices (0, or 1 to 10 digits without a leading
// zero, below 4294967295) first, by numeric value; the rest in file order.
std::vector<std::string> orderColumnKeys(const std::vector<std::string>& keys);

// The keys of every column that matches one of the aliases, best first, each once: an
// exact pass on the first alias, then a containment pass with the aliases
// as the outer loop, so an earlier alias beats an earlier column. A column
// is compared by its header folded (foldHeaderText) and by its key; it
// matches when that text holds the folded alias, or, for texts of at least
// four characters, the alias holds the text (so "Id" is not taken for
// "customer id"). Columns are tried in orderColumnKeys order. Empty for a
// table without rows.
std::vector<std::string> matchAliases(const LoadedTable& table, const std::vector<std::string>& aliases);
// The same with the aliases already folded and the table's headers folded
// in column order (`foldedHeaders[c]` for column c), so that recognising
// every role folds each header and each built-in alias once.
std::vector<std::string> matchFoldedAliases(const LoadedTable& table, const std::vector<std::string>& foldedHeaders,
                                            std::span<const std::string> foldedAliases);

// Fills every column option with the column recognised for its role
// (recognizeColumns), in the options' order. An option whose value still
// names a column of its slot's table keeps it; an option without a table is
// left alone; an option with no recognised column becomes "" (no column).
void autoMapOptionValues(const std::vector<ToolOption>& options, const TableMap& tables, OptionValues& values);

// Tables recognised, each once: a run that describes its columns afterwards
// recognises them again only if the mapping did not.
using Recognitions = std::map<const LoadedTable*, ColumnRecognition>;
void autoMapOptionValues(const std::vector<ToolOption>& options, const TableMap& tables, OptionValues& values,
                         Recognitions& recognised);

}  // namespace tallyrise

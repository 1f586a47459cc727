#pragma once
// The words a header uses for each column role in the languages the
// interface speaks, beyond the English aliases of the tool's options.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/column_role.hpp"

namespace tallyrise {

// Header words for the role in Arabic, Bengali, German, Spanish, French,
// Hindi, Indonesian, Japanese, Korean, Portuguese, Russian, Swahili,
// Turkish, Urdu, Vietnamese and Chinese, plus English synonyms that exports
// use (gross, price, recurrence, ...). Each is compared after
// foldHeaderText, as the English aliases are, and is tried after them.
std::span<const std::string_view> headerAliases(ColumnRole role);
// The same words folded with foldHeaderText, in the same order.
const std::vector<std::string>& foldedHeaderAliases(ColumnRole role);

}  // namespace tallyrise

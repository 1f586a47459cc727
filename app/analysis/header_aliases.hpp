#pragma once
// The words a header uses for each column role in the languages the
// interface speaks, beyond the English aliases of the tool's options.

#include <span>
#include <string_view>

#include "analysis/column_role.hpp"

namespace tallyrise {

// Header words for the role in Arabic, Bengali, German, Spanish, French,
// Hindi, Indonesian, Japanese, Korean, Portuguese, Russian, Swahili,
// Turkish, Urdu, Vietnamese and Chinese, plus English synonyms that exports
// use (gross, price, recurrence, ...). Each is compared after
// foldHeaderText, as the English aliases are, and is tried after them.
std::span<const std::string_view> headerAliases(ColumnRole role);

}  // namespace tallyrise

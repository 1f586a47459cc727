#pragma once
// The interface's catalogs, compiled into the tool, as the report languages
// of --language: English and the 16 languages the app is translated into.

#include <optional>
#include <string_view>
#include <vector>

#include "report/report_language.hpp"

namespace tallyrise::cli {

struct EmbeddedCatalog {
    std::string_view code;  // "de"
    std::string_view json;  // a flat object, English text -> translated text
};

// Generated from assets/l10n at build time.
const std::vector<EmbeddedCatalog>& embeddedCatalogs();

// The codes --language takes, "en" first, then in alphabetical order.
std::vector<std::string_view> reportLanguageCodes();

// The language of `code`, its catalog read at first use; nothing for a code
// the tool has no catalog for. "en" is English marked as such.
std::optional<ReportLanguage> reportLanguageFor(std::string_view code);

}  // namespace tallyrise::cli

/*
 * Makes report languages out of JSON catalogs compiled into the program. A code is looked up in
 * the embedded list, its JSON is parsed into a sorted map, and ReportLanguage receives a function
 * that searches this map. English has no catalog, so both public functions deal with it before
 * they turn to the list.
 */
#include "report_catalogs.hpp"

#include <map>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

namespace tallyrise::cli {
namespace {

using Catalog = std::map<std::string, std::string, std::less<>>;

// Only string entries count; the catalogs are ours, so anything else is a
// slip to skip rather than a reason to refuse the language.
std::shared_ptr<const Catalog> parsedCatalog(std::string_view json) {
    auto catalog = std::make_shared<Catalog>();
    // The last argument turns exceptions off: malformed JSON gives a discarded value, which is no
    // object, and the catalog stays empty.
    const nlohmann::json object = nlohmann::json::parse(json.begin(), json.end(), nullptr, false);
    if (object.is_object())
        for (const auto& [english, translated] : object.items())
            if (translated.is_string()) catalog->emplace(english, translated.get<std::string>());
    return catalog;
}

bool writtenRightToLeft(std::string_view code) { return code == "ar" || code == "ur"; }

}  // namespace

std::vector<std::string_view> reportLanguageCodes() {
    std::vector<std::string_view> codes{"en"};
    for (const EmbeddedCatalog& catalog : embeddedCatalogs()) codes.push_back(catalog.code);
    return codes;
}

std::optional<ReportLanguage> reportLanguageFor(std::string_view code) {
    if (code == "en") return ReportLanguage("en", false, {});
    for (const EmbeddedCatalog& embedded : embeddedCatalogs()) {
        if (embedded.code != code) continue;
        std::shared_ptr<const Catalog> catalog = parsedCatalog(embedded.json);
        return ReportLanguage(std::string(code), writtenRightToLeft(code),
                              [catalog](std::string_view english) -> const std::string* {
                                  // The captured shared_ptr keeps the map alive, and with it the
                                  // strings whose addresses are returned. Null means no
                                  // translation.
                                  const auto found = catalog->find(english);
                                  return found == catalog->end() ? nullptr : &found->second;
                              });
    }
    return std::nullopt;
}

}  // namespace tallyrise::cli

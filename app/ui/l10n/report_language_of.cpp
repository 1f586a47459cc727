/*
 * Copies the active catalog into a UTF-8 map and gives the report a lookup over that copy,
 * together with the language code and the reading direction.
 */
#include "ui/l10n/report_language_of.hpp"

#include <map>
#include <memory>
#include <string>

namespace tallyrise {

ReportLanguage reportLanguageOf(const Localization& localization) {
    // The report looks texts up in UTF-8; the catalog is converted once per report.
    auto catalog = std::make_shared<std::map<std::string, std::string, std::less<>>>();
    const Catalog& active = localization.activeCatalog();
    for (auto it = active.cbegin(); it != active.cend(); ++it)
        catalog->emplace(it.key().toStdString(), it.value().toStdString());
    return ReportLanguage(localization.currentLanguage().toStdString(), localization.rightToLeft(),
                          [catalog](std::string_view english) -> const std::string* {
                              // The lambda shares ownership of the map, so a returned pointer
                              // stays valid while any copy of the lambda lives.
                              const auto found = catalog->find(english);
                              return found == catalog->end() ? nullptr : &found->second;
                          });
}

}  // namespace tallyrise

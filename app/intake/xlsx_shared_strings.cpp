/*
 * Joins the text of all si elements into one buffer and records per string only its end and
 * trimmed range, so each string starts where the previous entry ends.
 */
#include "intake/xlsx_shared_strings.hpp"

#include "base/text_rules.hpp"
#include "intake/xlsx_xml.hpp"

namespace tallyrise {
namespace {

bool isStringStructure(std::string_view local) { return local == "si" || local == "t"; }

}  // namespace

// Successive batches continue the same numbering; strings added before a false return stay.
bool SharedStrings::addStringsBelow(pugi::xml_node parent) {
    for (pugi::xml_node node = parent.first_child(); node; node = node.next_sibling()) {
        if (node.type() != pugi::node_element) continue;
        const std::string_view local = localName(node.name());
        if (local != "si") {
            // Other elements add no entry, which would shift later indexes, but a t here or an si
            // or t inside them is refused.
            if (local == "t" || !appendLeafText(node, nullptr, isStringStructure)) return false;
            continue;
        }
        const std::size_t begin = text_.size();
        if (!appendRichText(node, &text_, isStringStructure)) return false;
        // Parts are at most 32 MiB and parsed text never outgrows its part,
        // so offsets fit 32 bits.
        const std::string_view string = std::string_view(text_).substr(begin);
        const std::string_view trimmedString = trimText(string);
        // With begin 10 and " ab ", the entry is end 14, trimmed 11 to 13.
        const auto trimmedBegin = static_cast<std::uint32_t>(begin + (trimmedString.data() - string.data()));
        entries_.push_back({static_cast<std::uint32_t>(text_.size()), trimmedBegin,
                            static_cast<std::uint32_t>(trimmedBegin + trimmedString.size())});
    }
    return true;
}

void SharedStrings::clear() {
    text_.clear();
    entries_.clear();
}

}  // namespace tallyrise

#include "intake/xlsx_xml.hpp"

#include "intake/loaded_table.hpp"
#include "intake/xlsx_utf8.hpp"

namespace tallyrise {
namespace {

bool startsWithIgnoringCase(std::string_view text, std::size_t at, std::string_view upperWord) {
    if (text.size() - at < upperWord.size()) return false;
    for (std::size_t i = 0; i < upperWord.size(); ++i) {
        char ch = text[at + i];
        if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
        if (ch != upperWord[i]) return false;
    }
    return true;
}

// Whether the text declares a document type or an entity: entity expansion is
// how XML bombs and external references get in, and no workbook part needs it.
bool hasDeclarations(std::string_view text) {
    // '!' is rare in a part, so search for it rather than for every '<'.
    for (std::size_t bang = text.find('!'); bang != std::string_view::npos; bang = text.find('!', bang + 1)) {
        if (bang == 0 || text[bang - 1] != '<') continue;
        if (startsWithIgnoringCase(text, bang + 1, "DOCTYPE") || startsWithIgnoringCase(text, bang + 1, "ENTITY"))
            return true;
    }
    return false;
}

}  // namespace

std::string_view prepareXmlText(std::string& text) {
    if (!isValidUtf8(text)) text = repairUtf8(text);
    if (hasDeclarations(text)) throw FileReadError("The XLSX file contains unsupported XML declarations.");
    const std::size_t start = text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    return std::string_view(text).substr(start);
}

void parseXmlPart(std::string& text, pugi::xml_document& document, std::string_view label) {
    const std::string_view body = prepareXmlText(text);
    const pugi::xml_parse_result parsed = document.load_buffer_inplace(
        const_cast<char*>(body.data()), body.size(), kXmlParseOptions, pugi::encoding_utf8);
    if (!parsed) throw FileReadError("The XLSX file contains invalid " + std::string(label) + ".");
}

pugi::xml_node firstElement(pugi::xml_node root, std::string_view local) {
    for (pugi::xml_node node = root.first_child(); node; node = nextInDocument(node, root))
        if (node.type() == pugi::node_element && hasLocalName(node.name(), local)) return node;
    return {};
}

void appendText(pugi::xml_node element, std::string& out) {
    // An element's value is its leading text, which the parser stores there.
    out += element.value();
    for (pugi::xml_node node = element.first_child(); node; node = nextInDocument(node, element)) {
        const pugi::xml_node_type type = node.type();
        if (type == pugi::node_pcdata || type == pugi::node_cdata || type == pugi::node_element) out += node.value();
    }
}

std::string_view textOf(pugi::xml_node element, std::string& scratch) {
    if (!element.first_child()) return element.value();
    scratch.clear();
    appendText(element, scratch);
    return scratch;
}

}  // namespace tallyrise

#include "intake/xlsx_xml.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <cstdint>
#include <optional>
#include <utility>

#include "intake/loaded_table.hpp"
#include "base/utf8.hpp"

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

// The character reference whose digits start at `digits` (after "&#" or
// "&#x"): its value, saturated just past U+10FFFF, and the offset of its
// ';'. Nothing when no digit, then ';', follows.
std::optional<std::pair<std::uint32_t, std::size_t>> characterReference(std::string_view text, std::size_t digits,
                                                                         bool hex) {
    constexpr std::uint32_t kPastUnicode = 0x110000;
    std::uint32_t value = 0;
    std::size_t i = digits;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        std::uint32_t digit = 0;
        if (c >= '0' && c <= '9') {
            digit = static_cast<std::uint32_t>(c - '0');
        } else if (hex && ((c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'))) {
            digit = static_cast<std::uint32_t>((c | 0x20) - 'a' + 10);
        } else {
            break;
        }
        value = std::min(value * (hex ? 16 : 10) + digit, kPastUnicode);
    }
    if (i == digits || i == text.size() || text[i] != ';') return std::nullopt;
    return std::pair(value, i);
}

// The first "<!" or "<?" in [from, to), or npos.
std::size_t sectionStart(std::string_view text, std::size_t from, std::size_t to) {
    const std::string_view before = text.substr(0, to);  // so no search runs past `to`
    for (std::size_t at = before.find('<', from); at != std::string_view::npos; at = before.find('<', at + 1))
        if (at + 1 < text.size() && (text[at + 1] == '!' || text[at + 1] == '?')) return at;
    return std::string_view::npos;
}

// What ends the comment, CDATA section or processing instruction at `at`.
std::string_view sectionEnd(std::string_view text, std::size_t at) {
    if (text.compare(at, 4, "<!--") == 0) return "-->";
    if (text.compare(at, 9, "<![CDATA[") == 0) return "]]>";
    return text[at + 1] == '?' ? "?>" : ">";
}

// Rewrites, in place and at the same length, each character reference that
// names a surrogate or a code point past U+10FFFF as one naming U+FFFD
// (leading zeros fill the room). Comments, CDATA sections and processing
// instructions are passed over whole: "&#" there is no reference.
void replaceInvalidReferences(std::string& text) {
    std::size_t at = text.find("&#");
    std::size_t scanned = 0;  // no section starts in [scanned, at) once checked
    while (at != std::string::npos) {
        if (const std::size_t open = sectionStart(text, scanned, at); open != std::string::npos) {
            const std::string_view close = sectionEnd(text, open);
            const std::size_t closeAt = text.find(close, open + 2);
            if (closeAt == std::string::npos) return;  // unterminated: the parser refuses the part
            scanned = closeAt + close.size();
            if (at < scanned) at = text.find("&#", scanned);
            continue;
        }
        scanned = at;
        const bool hex = at + 2 < text.size() && text[at + 2] == 'x';
        const std::size_t digits = at + (hex ? 3 : 2);
        const auto reference = characterReference(text, digits, hex);
        const std::uint32_t value = reference ? reference->first : 0;
        if ((value >= 0xD800 && value <= 0xDFFF) || value >= 0x110000) {
            const std::size_t end = reference->second;
            // "&#x" and "FFFD" fit in the room of any such reference: a
            // decimal one names at least 55296 ("&#55296"), a hex one D800.
            const std::size_t room = end - at;
            text.replace(at, room, "&#x" + std::string(room - 7, '0') + "FFFD");
        }
        at = text.find("&#", at + 2);
    }
}

// Every tree allocation carries its size, so the trees' memory is counted.
struct alignas(std::max_align_t) TreeBlock {
    std::size_t size;
};

thread_local std::size_t treeBytes = 0;  // held by the trees of this thread

void* allocateTree(std::size_t size) {
    if (size > kMaxXmlTreeBytes - treeBytes) return nullptr;  // the parser reports it as out of memory
    auto* block = static_cast<TreeBlock*>(std::malloc(sizeof(TreeBlock) + size));
    if (block == nullptr) return nullptr;
    block->size = size;
    treeBytes += size;
    return block + 1;
}

void deallocateTree(void* pointer) {
    if (pointer == nullptr) return;
    TreeBlock* block = static_cast<TreeBlock*>(pointer) - 1;
    treeBytes -= block->size;
    std::free(block);
}

// Installed before any tree exists: the parser is used by the workbook reader only.
[[maybe_unused]] const bool treeAllocationCounted =
    (pugi::set_memory_management_functions(allocateTree, deallocateTree), true);

}  // namespace

void checkTreeMemory(const pugi::xml_parse_result& result) {
    if (result.status == pugi::status_out_of_memory)
        throw FileReadError("This XLSX file is too large to open safely.");
}

std::string_view prepareXmlText(std::string& text) {
    if (!isWellFormedUtf8(text)) text = repairUtf8(text);
    if (hasDeclarations(text)) throw FileReadError("The XLSX file contains unsupported XML declarations.");
    replaceInvalidReferences(text);
    const std::size_t start = text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    return std::string_view(text).substr(start);
}

void parseXmlPart(std::string& text, pugi::xml_document& document, std::string_view label) {
    const std::string_view body = prepareXmlText(text);
    const pugi::xml_parse_result parsed = document.load_buffer_inplace(
        const_cast<char*>(body.data()), body.size(), kXmlParseOptions, pugi::encoding_utf8);
    checkTreeMemory(parsed);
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

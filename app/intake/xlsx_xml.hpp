#pragma once
// Parsing the XML parts of a workbook, and the lookups the reader makes in
// them. Elements are matched by local name, so "x:row" is a row whatever its
// prefix; attributes by their exact qualified name.

#include <cstring>
#include <string>
#include <string_view>

#include <pugixml.hpp>

namespace tallyrise {

// Default parsing (entities, character references, CDATA, end-of-line
// handling) that keeps whitespace-only text, such as a rich-text run holding
// one space, and stores an element's leading text in the element itself.
inline constexpr unsigned kXmlParseOptions =
    pugi::parse_default | pugi::parse_ws_pcdata | pugi::parse_embed_pcdata;

// Readies a part's text for parsing: repairs malformed UTF-8, refuses any
// document type or entity declaration (throwing FileReadError), and turns
// every character reference that names no Unicode scalar value (a surrogate,
// or past U+10FFFF) into one for U+FFFD, so parsed text is always valid
// UTF-8. Returns the text after a byte-order mark, a view into `text`.
std::string_view prepareXmlText(std::string& text);

// At most this much memory in the parsed trees of one thread at a time. A
// tree takes up to 16 times its text when the elements are tiny, so a part of
// millions of empty elements would take half a gigabyte and more; real parts
// are read a batch of rows at a time and never come near it.
inline constexpr std::size_t kMaxXmlTreeBytes = 128u << 20;

// More than a parse of any text can take per byte of it: a 64-byte node for
// every element ("<a/>") and for every run of text between tags, so two
// nodes for five bytes at worst, with the parser's copy of the text and its
// pages' headers. Text of at most kMaxXmlTreeBytes / this can never be
// refused for the trees' memory.
inline constexpr std::size_t kMaxTreeBytesPerTextByte = 32;

// Throws FileReadError "This XLSX file is too large to open safely." when a
// parse failed for want of memory (the tree passed kMaxXmlTreeBytes).
void checkTreeMemory(const pugi::xml_parse_result& result);

// Parses a part in place into `document`: repairs malformed UTF-8, refuses
// any document type or entity declaration before the parser sees it, skips a
// byte-order mark. `text` is modified and must outlive `document`. Throws
// FileReadError naming `label` when the part is not well-formed XML, and as
// checkTreeMemory does.
void parseXmlPart(std::string& text, pugi::xml_document& document, std::string_view label);

// Whether `name` (a qualified name) has the local name `local`: the part
// after its last colon, or all of it. Names are short; one pass finds both
// the end and the colon.
inline bool hasLocalName(const char* name, std::string_view local) {
    const char* localStart = name;
    const char* end = name;
    for (; *end != '\0'; ++end)
        if (*end == ':') localStart = end + 1;
    return static_cast<std::size_t>(end - localStart) == local.size() &&
           std::memcmp(localStart, local.data(), local.size()) == 0;
}

// The local name of a qualified name: the part after its last colon.
inline std::string_view localName(const char* name) {
    const char* colon = std::strrchr(name, ':');
    return colon != nullptr ? std::string_view(colon + 1) : std::string_view(name);
}

// The node after `node` and everything below it, within `root`, or null.
inline pugi::xml_node nextAfterSubtree(pugi::xml_node node, pugi::xml_node root) {
    while (node != root && !node.next_sibling()) node = node.parent();
    return node == root ? pugi::xml_node() : node.next_sibling();
}

// The node after `node` in document order within `root`'s subtree, or null.
inline pugi::xml_node nextInDocument(pugi::xml_node node, pugi::xml_node root) {
    if (pugi::xml_node child = node.first_child()) return child;
    return nextAfterSubtree(node, root);
}

// Calls visit(element) for every element below `root`, in document order.
template <class Visit>
void forEachElement(pugi::xml_node root, Visit&& visit) {
    for (pugi::xml_node node = root.first_child(); node; node = nextInDocument(node, root))
        if (node.type() == pugi::node_element) visit(node);
}

// The first element below `root` with the local name, in document order.
pugi::xml_node firstElement(pugi::xml_node root, std::string_view local);

// Appends the text and CDATA content below `element`, in document order.
void appendText(pugi::xml_node element, std::string& out);

// Walks everything below `element` once: appends its text as appendText
// does when `out` is given, and returns false as soon as an element whose
// local name `isStructure` accepts lies below it. Workbook readers use it on
// parts whose elements must not hold such elements.
template <class IsStructure>
bool appendLeafText(pugi::xml_node element, std::string* out, IsStructure&& isStructure) {
    if (out != nullptr) *out += element.value();
    for (pugi::xml_node node = element.first_child(); node; node = nextInDocument(node, element)) {
        const pugi::xml_node_type type = node.type();
        if (type == pugi::node_element && isStructure(localName(node.name()))) return false;
        if (out != nullptr && (type == pugi::node_pcdata || type == pugi::node_cdata || type == pugi::node_element))
            *out += node.value();
    }
    return true;
}

// Appends the text of a rich-text string (a shared string's si, a cell's
// is): its t children and the t children of its r and rPh runs, without
// separator. Returns false when anything else below it is named t, or has a
// name isStructure accepts (which must accept "t"). One pass.
template <class IsStructure>
bool appendRichText(pugi::xml_node string, std::string* out, IsStructure&& isStructure) {
    const auto readPart = [&](pugi::xml_node part, bool inRun) {
        const std::string_view local = localName(part.name());
        if (local == "t") return appendLeafText(part, out, isStructure);
        if (!inRun && (local == "r" || local == "rPh")) return true;  // its children are read as parts
        return !isStructure(local) && appendLeafText(part, nullptr, isStructure);
    };
    for (pugi::xml_node part = string.first_child(); part; part = part.next_sibling()) {
        if (part.type() != pugi::node_element) continue;
        if (!readPart(part, false)) return false;
        const std::string_view local = localName(part.name());
        if (local != "r" && local != "rPh") continue;
        for (pugi::xml_node inner = part.first_child(); inner; inner = inner.next_sibling())
            if (inner.type() == pugi::node_element && !readPart(inner, true)) return false;
    }
    return true;
}

// The text of `element` (as appendText gives it) without copying when the
// element holds nothing but its own text; otherwise `scratch` holds it.
std::string_view textOf(pugi::xml_node element, std::string& scratch);

}  // namespace tallyrise

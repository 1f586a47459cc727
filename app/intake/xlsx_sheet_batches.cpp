#include "intake/xlsx_sheet_batches.hpp"

namespace tallyrise {
namespace {

constexpr std::string_view kSheetData = "sheetData";
constexpr std::string_view kRow = "row";

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

bool isNameChar(char c) {
    const auto u = static_cast<unsigned char>(c);
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
           c == '.' || u >= 0x80;
}

// Where the qualified name ending in `local` at `at` starts, when it directly
// follows `opener` ("<" or "</"), possibly with a prefix; npos otherwise.
std::size_t nameStartBefore(std::string_view text, std::size_t at, std::string_view opener) {
    std::size_t start = at;
    if (start > 0 && text[start - 1] == ':') {
        --start;
        while (start > 0 && isNameChar(text[start - 1])) --start;
        if (start + 1 == at) return std::string_view::npos;  // empty prefix
    }
    if (start < opener.size() || text.substr(start - opener.size(), opener.size()) != opener)
        return std::string_view::npos;
    return start;
}

// The end of the tag whose name ends at `at`: just after its '>', or npos
// for anything that does not scan as a tag. `empty` tells whether it is an
// empty-element tag ("/>").
std::size_t tagEnd(std::string_view text, std::size_t at, bool& empty) {
    std::size_t i = at;
    for (;;) {
        while (i < text.size() && isSpace(text[i])) ++i;
        if (i >= text.size()) return std::string_view::npos;
        empty = text[i] == '/';
        if (empty) return i + 1 < text.size() && text[i + 1] == '>' ? i + 2 : std::string_view::npos;
        if (text[i] == '>') return i + 1;
        const std::size_t nameStart = i;
        while (i < text.size() && (isNameChar(text[i]) || text[i] == ':')) ++i;
        if (i == nameStart) return std::string_view::npos;  // a stray character
        while (i < text.size() && isSpace(text[i])) ++i;
        if (i >= text.size() || text[i] != '=') return std::string_view::npos;
        ++i;
        while (i < text.size() && isSpace(text[i])) ++i;
        if (i >= text.size() || (text[i] != '"' && text[i] != '\'')) return std::string_view::npos;
        const std::size_t close = text.find(text[i], i + 1);
        if (close == std::string_view::npos) return std::string_view::npos;
        i = close + 1;
    }
}

// The end of the start tag (not an empty-element tag) whose name ends at `at`.
std::size_t startTagEnd(std::string_view text, std::size_t at) {
    bool empty = false;
    const std::size_t end = tagEnd(text, at, empty);
    return empty ? std::string_view::npos : end;
}

// The end of the end tag for `local` whose local name starts at `at`: just
// after its '>', or npos when the text there is not such an end tag.
std::size_t endTagEnd(std::string_view text, std::size_t at, std::string_view local) {
    if (nameStartBefore(text, at, "</") == std::string_view::npos) return std::string_view::npos;
    std::size_t i = at + local.size();
    while (i < text.size() && isSpace(text[i])) ++i;
    return i < text.size() && text[i] == '>' ? i + 1 : std::string_view::npos;
}

// The end of the element `local` whose local name starts at `at`, when it
// ends there: an end tag, or an empty-element tag. npos otherwise.
std::size_t itemEnd(std::string_view text, std::size_t at, std::string_view local) {
    const std::size_t end = endTagEnd(text, at, local);
    if (end != std::string_view::npos || nameStartBefore(text, at, "<") == std::string_view::npos)
        return end;
    const std::size_t after = at + local.size();
    if (after >= text.size() || !(isSpace(text[after]) || text[after] == '/')) return std::string_view::npos;
    bool empty = false;
    const std::size_t tag = tagEnd(text, after, empty);
    return empty ? tag : std::string_view::npos;
}

}  // namespace

std::optional<ContentStart> findContentStart(std::string_view text, std::string_view container) {
    // The first start tag named like the container.
    for (std::size_t at = text.find(container); at != std::string_view::npos; at = text.find(container, at + 1)) {
        const std::size_t after = at + container.size();
        if (after >= text.size() || !(isSpace(text[after]) || text[after] == '>' || text[after] == '/')) continue;
        const std::size_t nameStart = nameStartBefore(text, at, "<");
        if (nameStart == std::string_view::npos) continue;
        const std::size_t contentStart = startTagEnd(text, after);
        if (contentStart == std::string_view::npos) return std::nullopt;
        return ContentStart{nameStart, contentStart};
    }
    return std::nullopt;
}

std::size_t findContentEnd(std::string_view text, std::string_view container, std::size_t from) {
    // The last end tag named like the container.
    for (std::size_t at = text.rfind(container); at != std::string_view::npos && at >= from;
         at = at == 0 ? std::string_view::npos : text.rfind(container, at - 1)) {
        if (endTagEnd(text, at, container) != std::string_view::npos) return text.rfind('<', at);
    }
    return std::string_view::npos;
}

std::optional<SheetCut> cutContent(std::string_view text, std::string_view container, std::string_view item,
                                   std::size_t batchBytes) {
    const std::optional<ContentStart> start = findContentStart(text, container);
    if (!start) return std::nullopt;
    const std::size_t nameStart = start->nameStart;
    const std::size_t contentStart = start->contentStart;
    const std::size_t contentEnd = findContentEnd(text, container, contentStart);
    if (contentEnd == std::string_view::npos || contentEnd < contentStart) return std::nullopt;

    SheetCut cut;
    cut.skeleton.reserve(contentStart + text.size() - contentEnd);
    cut.skeleton.append(text.substr(0, contentStart)).append(text.substr(contentEnd));
    cut.sheetDataName = nameStart;
    const std::string_view content = text.substr(contentStart, contentEnd - contentStart);
    for (std::size_t from = 0; from < content.size();) {
        std::size_t to = content.size();
        for (std::size_t at = content.find(item, from + batchBytes); at != std::string_view::npos;
             at = content.find(item, at + 1)) {
            const std::size_t end = itemEnd(content, at, item);
            if (end != std::string_view::npos) {
                to = end;
                break;
            }
        }
        if (from + batchBytes >= content.size()) to = content.size();
        cut.batches.push_back(content.substr(from, to - from));
        from = to;
    }
    return cut;
}

std::optional<SheetCut> cutSheet(std::string_view text, std::size_t batchBytes) {
    return cutContent(text, kSheetData, kRow, batchBytes);
}

}  // namespace tallyrise

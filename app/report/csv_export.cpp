#include "report/csv_export.hpp"

#include "analysis/customer_table.hpp"

namespace tallyrise {
namespace {

// Spreadsheets run a cell that starts with one of these as a formula, so a
// crafted export could execute code on the reader's machine.
bool startsLikeFormula(std::string_view text) {
    if (text.empty()) return false;
    switch (text.front()) {
    case '=': case '+': case '-': case '@': case '\t': case '\r': return true;
    default: return false;
    }
}

// A field holding one of these would otherwise split the record or the field.
bool needsQuoting(std::string_view text) {
    return text.find_first_of("\",\n\r") != std::string_view::npos;
}

void appendEscapedCell(std::string& out, std::string_view text) {
    const bool guard = startsLikeFormula(text);
    // The apostrophe cannot add a quote-worthy character, so the original text decides.
    const bool quote = needsQuoting(text);
    if (quote) out += '"';
    if (guard) out += '\'';
    if (!quote) {
        out += text;
        return;
    }
    for (char c : text) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

void appendRecord(std::string& out, const std::vector<std::string>& fields) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) out += ',';
        appendEscapedCell(out, fields[i]);
    }
    out += "\r\n";
}

bool isSlugCharacter(char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }

char asciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

std::string tableToCsv(const ResultTable& table) {
    std::string out;
    appendRecord(out, columnHeaders(table));
    for (const auto& row : table.rows) appendRecord(out, rowTexts(row));
    return out;
}

std::string customerTableToCsv(const CustomerLedger& ledger) {
    std::string out;
    appendRecord(out, customerTableHeaders(ledger));
    for (std::size_t c = 0; c < ledger.customerCount(); ++c) appendRecord(out, rowTexts(customerTableRow(ledger, c)));
    return out;
}

std::string csvRecord(const std::vector<std::string>& fields) {
    std::string out;
    appendRecord(out, fields);
    return out;
}

std::string csvEscapeCell(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 3);
    appendEscapedCell(out, text);
    return out;
}

std::string fileSlug(std::string_view title) {
    // Lower-casing only maps A-Z into the kept range; every other byte,
    // including each byte of a non-ASCII character, falls into a "-" run.
    std::string slug;
    slug.reserve(title.size());
    bool inRun = false;
    for (char c : title) {
        const char lower = asciiLower(c);
        if (isSlugCharacter(lower)) {
            slug += lower;
            inRun = false;
        } else if (!inRun) {
            slug += '-';
            inRun = true;
        }
    }
    if (!slug.empty() && slug.front() == '-') slug.erase(0, 1);
    if (!slug.empty() && slug.back() == '-') slug.pop_back();
    return slug;
}

std::string csvFileName(std::string_view title) { return "tallyrise-" + fileSlug(title) + ".csv"; }

}  // namespace tallyrise

// The scanning path of SheetRowReader: a batch of rows read straight from
// its text. It takes only a plain subset of XML, every piece of which the
// parser reads to the same values (no entity, character reference, carriage
// return or tab to convert, no prefix, no markup but start, end and
// empty-element tags), and accepts nothing the parser refuses. Anything
// else ends the scan at its row, and the parser takes over.
#include "intake/xlsx_sheet_rows.hpp"

#include <array>

#include "intake/loaded_table.hpp"

namespace tallyrise {
namespace {

// What each byte is to the scanner, looked up once rather than compared
// against each character of a class: most of a sheet's bytes go through
// these loops.
enum ByteClass : unsigned char {
    kSpace = 1,
    kNameStart = 2,
    kNameChar = 4,
    kEndsAttributeValue = 8,  // a quote, or what the scan leaves to the parser in a value
    kEndsPassedText = 16,     // '<' and the null character
    kEndsReadText = 32,       // those, an entity or a carriage return
};

constexpr std::array<unsigned char, 256> kByteClasses = [] {
    std::array<unsigned char, 256> classes{};
    const auto add = [&](unsigned char byteClass, std::string_view bytes) {
        for (const char c : bytes) classes[static_cast<unsigned char>(c)] |= byteClass;
    };
    add(kSpace, " \t\n\r");
    for (char c = 'a'; c <= 'z'; ++c) add(kNameStart | kNameChar, std::string_view(&c, 1));
    for (char c = 'A'; c <= 'Z'; ++c) add(kNameStart | kNameChar, std::string_view(&c, 1));
    for (char c = '0'; c <= '9'; ++c) add(kNameChar, std::string_view(&c, 1));
    add(kNameStart | kNameChar, "_:");
    add(kNameChar, "-.");
    // Entities, '<', and the whitespace the parser turns into spaces.
    add(kEndsAttributeValue, "\"'&<\t\n\r");
    add(kEndsAttributeValue | kEndsPassedText | kEndsReadText, std::string_view("\0", 1));
    add(kEndsPassedText | kEndsReadText, "<");
    add(kEndsReadText, "&\r");
    return classes;
}();

bool isOf(char c, ByteClass byteClass) { return (kByteClasses[static_cast<unsigned char>(c)] & byteClass) != 0; }

}  // namespace

class XmlCursor {
public:
    explicit XmlCursor(std::string_view text) : begin_(text.data()), p_(text.data()), end_(text.data() + text.size()) {}

    std::size_t offset() const { return static_cast<std::size_t>(p_ - begin_); }
    bool atEnd() const { return p_ == end_; }
    void moveTo(std::size_t offset) { p_ = begin_ + offset; }

    // Skips whitespace; whether there was any. The loops here step a local
    // pointer: stepping the member would go through memory at every byte.
    bool skipSpace() {
        const char* const from = p_;
        p_ = skipWhile(from, kSpace);
        return p_ != from;
    }

    // A start or empty-element tag named `name`, its attributes handed to
    // visit(name, value). Consumes it and tells whether it is empty; on
    // false the cursor may have moved.
    template <class Visit>
    bool startTag(std::string_view name, bool& empty, Visit&& visit) {
        if (!take('<') || !take(name)) return false;
        for (;;) {
            const bool spaced = skipSpace();
            if (take('>')) {
                empty = false;
                return true;
            }
            if (take('/')) {
                empty = true;
                return take('>');
            }
            // The parser takes an attribute right after a value's quote, but
            // never one right after the tag's name.
            if (!spaced) return false;
            const char* const nameStart = p_;
            if (p_ == end_ || !isNameStart(*p_)) return false;
            p_ = skipWhile(p_, kNameChar);
            const std::string_view attribute(nameStart, static_cast<std::size_t>(p_ - nameStart));
            skipSpace();
            if (!take('=')) return false;
            skipSpace();
            if (p_ == end_ || (*p_ != '"' && *p_ != '\'')) return false;
            const char quote = *p_++;
            const char* const valueStart = p_;
            for (;;) {
                p_ = skipUntil(p_, kEndsAttributeValue);
                if (p_ == end_ || *p_ == quote) break;
                if (*p_ != '"' && *p_ != '\'') return false;  // the other quote is text
                ++p_;
            }
            if (p_ == end_) return false;
            visit(attribute, std::string_view(valueStart, static_cast<std::size_t>(p_ - valueStart)));
            ++p_;
        }
    }

    bool startTag(std::string_view name, bool& empty) {
        return startTag(name, empty, [](std::string_view, std::string_view) {});
    }

    // An end tag "</name>", consumed when it is next.
    bool endTag(std::string_view name) {
        const std::size_t length = name.size() + 3;
        if (static_cast<std::size_t>(end_ - p_) < length || p_[0] != '<' || p_[1] != '/' ||
            std::string_view(p_ + 2, name.size()) != name || p_[length - 1] != '>')
            return false;
        p_ += length;
        return true;
    }

    // Text up to the next '<'. Text that is read must hold nothing the
    // parser would convert; text that is only passed over may (the parser
    // refuses no entity in text).
    bool text(std::string_view& out, bool read = true) {
        const char* const from = p_;
        p_ = skipUntil(from, read ? kEndsReadText : kEndsPassedText);
        if (p_ == end_ || *p_ != '<') return false;
        out = std::string_view(from, static_cast<std::size_t>(p_ - from));
        return true;
    }

    // An element's text content and end tag, after its start tag (none when
    // it was an empty-element tag).
    bool textElement(std::string_view name, bool empty, std::string_view& out, bool read = true) {
        if (empty) {
            out = {};
            return true;
        }
        return text(out, read) && endTag(name);
    }

private:
    static bool isSpace(char c) { return isOf(c, kSpace); }
    static bool isNameStart(char c) { return isOf(c, kNameStart); }

    // The first byte from `p` on that is not (skipWhile) or is (skipUntil)
    // of the class, or the end.
    const char* skipWhile(const char* p, ByteClass byteClass) const {
        const char* const end = end_;
        while (p < end && isOf(*p, byteClass)) ++p;
        return p;
    }
    const char* skipUntil(const char* p, ByteClass byteClass) const {
        const char* const end = end_;
        while (p < end && !isOf(*p, byteClass)) ++p;
        return p;
    }

    bool take(char c) {
        if (p_ == end_ || *p_ != c) return false;
        ++p_;
        return true;
    }
    // A name, followed by what may follow a tag's name.
    bool take(std::string_view name) {
        if (static_cast<std::size_t>(end_ - p_) <= name.size() || std::string_view(p_, name.size()) != name)
            return false;
        const char next = p_[name.size()];
        if (!isSpace(next) && next != '>' && next != '/') return false;
        p_ += name.size();
        return true;
    }

    const char* begin_;
    const char* p_;
    const char* end_;
};

bool SheetRowReader::scanRows(std::string_view text, std::size_t& rowsRead, std::exception_ptr& refusal) {
    XmlCursor cursor(text);
    for (;; ++rowsRead) {
        cursor.skipSpace();
        if (cursor.atEnd()) return true;
        try {
            if (!scanRow(cursor)) return false;
        } catch (const FileReadError&) {
            refusal = std::current_exception();
            return false;
        }
    }
}

bool SheetRowReader::scanRow(XmlCursor& cursor) {
    std::string_view number;
    bool numbered = false;
    bool empty = false;
    if (!cursor.startTag("row", empty, [&](std::string_view name, std::string_view value) {
            if (name == "r" && !numbered) {
                number = value;
                numbered = true;
            }
        }))
        return false;
    // The row's number and cells are taken back when the parser must read it.
    const std::size_t previousNumber = rowNumber_;
    beginRow(number);
    std::size_t position = 0;
    if (!empty) {
        for (;;) {
            cursor.skipSpace();
            if (cursor.endTag("row")) break;
            if (!scanCell(cursor, position)) {
                rowNumber_ = previousNumber;
                return false;
            }
        }
    }
    if (!pending_.empty()) handOnRow();
    return true;
}

bool SheetRowReader::scanCell(XmlCursor& cursor, std::size_t& position) {
    CellAttributes attributes;
    bool empty = false;
    if (!cursor.startTag("c", empty, [&](std::string_view name, std::string_view value) {
            if (name.size() != 1) return;
            std::string_view* slot = name[0] == 'r' ? &attributes.reference
                                     : name[0] == 't' ? &attributes.type
                                     : name[0] == 's' ? &attributes.style
                                                      : nullptr;
            if (slot != nullptr && slot->data() == nullptr) *slot = value;
        }))
        return false;
    const std::size_t column = cellColumn(attributes, position);
    const bool inlineCell = attributes.type == "inlineStr";
    PendingCell read{column, {}, scratch_.size(), 0, false};
    bool hasValue = false;
    while (!empty) {
        cursor.skipSpace();
        if (cursor.endTag("c")) break;
        const std::size_t child = cursor.offset();
        bool childEmpty = false;
        std::string_view text;
        if (cursor.startTag("v", childEmpty)) {
            // The first value of a cell that is not an inline string counts.
            const bool counts = !hasValue && !inlineCell;
            if (!cursor.textElement("v", childEmpty, text, counts)) return false;
            if (counts) {
                read.text = childEmpty ? std::string_view("") : text;
                hasValue = true;
            }
            continue;
        }
        cursor.moveTo(child);
        if (cursor.startTag("f", childEmpty)) {
            if (!cursor.textElement("f", childEmpty, text, false)) return false;
            continue;
        }
        cursor.moveTo(child);
        if (!cursor.startTag("is", childEmpty)) return false;
        while (!childEmpty) {
            cursor.skipSpace();
            if (cursor.endTag("is")) break;
            bool partEmpty = false;
            if (!cursor.startTag("t", partEmpty) || !cursor.textElement("t", partEmpty, text, inlineCell)) return false;
            if (inlineCell) scratch_ += text;
        }
    }
    addCell(attributes, read, hasValue);
    return true;
}

}  // namespace tallyrise

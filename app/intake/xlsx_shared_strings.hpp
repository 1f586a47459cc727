#pragma once
// A workbook's shared strings, stored once: cells refer to them by index
// and never copy them while a sheet is read.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

namespace tallyrise {

class SharedStrings {
public:
    std::size_t size() const { return entries_.size(); }
    // The string as written, and the same trimmed (found once, when added).
    // Inline: a sheet's string cells each read both.
    std::string_view text(std::size_t index) const {
        const std::uint32_t begin = index == 0 ? 0 : entries_[index - 1].end;
        return std::string_view(text_).substr(begin, entries_[index].end - begin);
    }
    // Asks for the string's entry to be fetched into the cache: a sheet's
    // cells name strings all over a large table.
    void prefetch(std::size_t index) const {
#if defined(__GNUC__)
        __builtin_prefetch(&entries_[index]);
        if (index > 0) __builtin_prefetch(&entries_[index - 1]);
#else
        (void)index;
#endif
    }
    std::string_view trimmed(std::size_t index) const {
        const Entry& entry = entries_[index];
        return std::string_view(text_).substr(entry.trimmedBegin, entry.trimmedEnd - entry.trimmedBegin);
    }

    // Appends the si elements among the children of `parent` (the sst
    // element, or a batch of its content). Each string is the text of the t
    // elements of its si, of its runs (r) and phonetic runs (rPh), joined
    // without separator. Returns false when an si or a t lies anywhere else
    // below an si: a structure no workbook has.
    bool addStringsBelow(pugi::xml_node parent);
    void clear();
    // Room for the strings of a part of `partBytes`: one per 5 bytes ("<si/>")
    // at most. Room never used is never touched, so it costs no memory.
    void reserveFor(std::size_t partBytes) { entries_.reserve(partBytes / 5); }

private:
    struct Entry {
        std::uint32_t end;           // the string runs from the previous entry's end to here
        std::uint32_t trimmedBegin;  // its trimmed part
        std::uint32_t trimmedEnd;
    };
    std::string text_;
    std::vector<Entry> entries_;
};

}  // namespace tallyrise

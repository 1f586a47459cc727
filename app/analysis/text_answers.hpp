#pragma once
// The answers of a reading of cell texts, kept for the texts read before:
// an export's columns repeat a few values row after row. Each text has one
// place, picked from its bytes, so a rare text takes the place of one
// other at most, and the memory stays that of 64 texts.

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "analysis/key_text.hpp"

namespace tallyrise {

template <class Answer>
class TextAnswers {
public:
    // What `read` (the same reading every call) answers for the text.
    template <class Read>
    Answer operator()(std::string_view text, Read&& read) {
        if (text.empty()) return read(text);
        Known& known = known_[placeOf(text)];
        if (known.filled && sameText(known.text, text)) return known.answer;
        known.filled = true;
        known.text.assign(text);  // a copy: a row source's cells last only while a row is handed over
        return known.answer = read(text);
    }

private:
    static constexpr unsigned kPlaceBits = 6;

    // From the first and last eight bytes and the length.
    static std::size_t placeOf(std::string_view text) {
        std::uint64_t head = 0, tail = 0;
        std::memcpy(&head, text.data(), std::min<std::size_t>(text.size(), 8));
        if (text.size() > 8) std::memcpy(&tail, text.data() + text.size() - 8, 8);
        const std::uint64_t mixed = (head ^ (tail * 0x9E3779B97F4A7C15u) ^ text.size()) * 0xBF58476D1CE4E5B9u;
        return static_cast<std::size_t>(mixed >> (64 - kPlaceBits));
    }

    struct Known {
        bool filled = false;
        std::string text;
        Answer answer{};
    };
    std::array<Known, std::size_t{1} << kPlaceBits> known_;
};

}  // namespace tallyrise

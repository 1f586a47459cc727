#pragma once
// The words billing systems and people write for how long a payment pays
// for, in English and the interface's languages, as readPeriodMonths looks
// them up. Texts are folded as foldHeaderText folds them (lower case, Latin
// letters without diacritics: "jährlich" is "jahrlich", "año" is "ano",
// "yıllık" is "yillik"); other scripts are kept as they are.

#include <cstdint>
#include <span>
#include <string_view>

namespace tallyrise::interval {

// A length as a word names it: months, or days for weeks and days.
struct Length {
    int months = 0;
    int days = 0;
};

// How a word may name its length; a word may allow several.
enum Use : std::uint8_t {
    alone = 1,        // the word itself: "monthly", "year", "trimestral"
    afterCount = 2,   // a unit counted by the number before it: "3 months", "2 ans", "3ヶ月"
    inside = 4,       // also inside a longer word: "proannual", "Jahresabo", "月額", "ежемесячно"
    beforeCount = 8,  // a unit counted by the number after it, as Swahili writes "miezi 3"
};

struct Word {
    std::string_view text;
    Length length;
    std::uint8_t uses;
};

// Every word, ordered by text (bytewise), each text once.
std::span<const Word> periodWords();

// Counts written as words: "every_two_years", "drei Monate", "üç aylık".
struct CountWord {
    std::string_view text;
    int count;
};
std::span<const CountWord> countWords();

// Words joined to the word after them before it is looked up, so that
// "semi-annual", "half year" and "ربع سنوي" read as one word.
std::span<const std::string_view> joiningWords();

}  // namespace tallyrise::interval

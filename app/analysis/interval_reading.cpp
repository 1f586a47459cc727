#include "analysis/interval_reading.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "analysis/header_folding.hpp"
#include "analysis/interval_words.hpp"
#include "analysis/key_text.hpp"
#include "analysis/text_scan.hpp"
#include "base/text_rules.hpp"

namespace tallyrise {
namespace {

using interval::Length;
using interval::Word;

// Longer texts are no interval a billing system writes; reading them would
// only cost time on hostile files.
constexpr std::size_t kLongestText = 200;

// The lengths whole-number cells are read as, in months.
constexpr int kPlanLengths[] = {1, 2, 3, 4, 6, 12, 18, 24, 36};

// A piece of the text: a run of digits or of other characters of one word,
// folded (lower case, Latin letters without diacritics).
struct Piece {
    std::string text;
    bool digits = false;
    // Only spaces, "-" or "_" (or nothing) stand between it and the piece
    // before, so a count there counts it: "3 months", "3-month", "12mo".
    bool joined = false;
    // A run of digits that can count a unit: not the decimals of a price
    // ("9.99 month") nor the minutes of a time.
    bool countable = false;
    // A whole word that is an ISO 8601 duration ("p3m"), and the length it names.
    std::optional<Length> duration;
};

bool isSeparator(unsigned char c) { return c < 0x80 && !scan::isDigit(char(c)) && !scan::isLetter(char(c)); }

// Only spaces, "-" and "_": a count before it still counts the word after.
bool joinsWords(std::string_view gap) {
    for (std::size_t at = 0; at < gap.size();) {
        if (gap[at] == '-' || gap[at] == '_') {
            ++at;
            continue;
        }
        const std::size_t space = scan::whiteSpaceAt(gap, at);
        if (space == 0) return false;
        at += space;
    }
    return true;
}

// "p1m", "p3m", "p1y6m", "p2w", "p7d", "pt12h", as folded: the months
// and days it names; nothing for any other word.
std::optional<Length> isoDuration(std::string_view word) {
    if (word.size() < 3 || word[0] != 'p') return std::nullopt;
    Length length;
    bool time = false, any = false, shortTime = false;
    std::string_view order = "ymwd";
    for (std::size_t at = 1; at < word.size();) {
        if (word[at] == 't' && !time) {
            time = true;
            order = "hms";
            ++at;
            continue;
        }
        const std::size_t digits = scan::digitRun(word, at);
        if (digits == 0 || digits > 6 || at + digits >= word.size()) return std::nullopt;
        const int value = scan::digitsValue(word.substr(at, digits));
        const std::size_t unit = order.find(word[at + digits]);
        if (unit == std::string_view::npos) return std::nullopt;
        order.remove_prefix(unit + 1);  // each unit once, in ISO order
        const char letter = word[at + digits];
        if (time) shortTime = shortTime || value > 0;
        else if (letter == 'y') length.months += value * 12;
        else if (letter == 'm') length.months += value;
        else if (letter == 'w') length.days += value * 7;
        else length.days += value;
        any = true;
        at += digits + 1;
    }
    if (!any) return std::nullopt;
    if (length.months == 0 && length.days == 0) {
        if (!shortTime) return std::nullopt;
        length.days = 1;  // hours or minutes: less than a month, like a day
    }
    return length;
}

// The pieces of the text, split at ASCII punctuation and spaces, then at
// the edges of digit runs; a word of an ISO 8601 duration stays whole.
std::vector<Piece> piecesOf(std::string_view text) {
    std::vector<Piece> pieces;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t gapStart = at;
        while (at < text.size()) {
            if (const std::size_t space = scan::whiteSpaceAt(text, at); space > 0)
                at += space;
            else if (isSeparator(static_cast<unsigned char>(text[at])))
                ++at;
            else
                break;
        }
        const std::string_view gap = text.substr(gapStart, at - gapStart);
        const std::size_t wordStart = at;
        while (at < text.size() && scan::whiteSpaceAt(text, at) == 0 && !isSeparator(static_cast<unsigned char>(text[at])))
            ++at;
        if (at == wordStart) continue;
        std::string folded = foldHeaderText(text.substr(wordStart, at - wordStart));
        const bool joinedGap = joinsWords(gap);
        if (const auto duration = isoDuration(folded)) {
            pieces.push_back({std::move(folded), false, joinedGap, false, duration});
            continue;
        }
        const char before = gap.empty() ? '\0' : gap.back();
        const bool countableStart = before != '.' && before != ',' && before != ':' && before != '$';
        for (std::size_t from = 0; from < folded.size();) {
            const bool digits = scan::isDigit(folded[from]);
            std::size_t to = from + 1;
            while (to < folded.size() && scan::isDigit(folded[to]) == digits) ++to;
            pieces.push_back(
                {folded.substr(from, to - from), digits, from > 0 || joinedGap, from > 0 || countableStart, {}});
            from = to;
        }
    }
    return pieces;
}

// The word exactly, allowing one of `uses`; nothing otherwise.
const Word* lookUp(std::string_view text, std::uint8_t uses) {
    const auto words = interval::periodWords();
    const auto found = std::lower_bound(words.begin(), words.end(), text,
                                        [](const Word& w, std::string_view t) { return w.text < t; });
    return found != words.end() && found->text == text && (found->uses & uses) ? &*found : nullptr;
}

// The words allowing each set of uses, by their first byte, in the list's
// order: a word is looked for at every place of a longer one.
using WordsByFirstByte = std::array<std::vector<const Word*>, 256>;
const WordsByFirstByte& wordsByFirstByte(std::uint8_t uses) {
    static const auto lists = [] {
        std::array<WordsByFirstByte, 16> made;
        for (std::size_t set = 0; set < made.size(); ++set)
            for (const Word& word : interval::periodWords())
                if (!word.text.empty() && (word.uses & set))
                    made[set][static_cast<unsigned char>(word.text[0])].push_back(&word);
        return made;
    }();
    return lists[uses & 15];
}

// The longest word allowing one of `uses` that the text starts with.
const Word* longestPrefix(std::string_view text, std::uint8_t uses) {
    const Word* best = nullptr;
    for (const Word* word : wordsByFirstByte(uses)[static_cast<unsigned char>(text[0])])
        if (text.starts_with(word->text) && (!best || word->text.size() > best->text.size())) best = word;
    return best;
}

std::optional<int> countOf(const Piece& piece) {
    if (piece.digits) {
        if (!piece.countable) return std::nullopt;
        // A count of ten digits or more is beyond any period anyway.
        return piece.text.size() > 9 ? 1'000'000'000 : scan::digitsValue(piece.text);
    }
    for (const interval::CountWord& word : interval::countWords())
        if (word.text == piece.text) return word.count;
    return std::nullopt;
}

bool isJoiningWord(std::string_view text) {
    const auto words = interval::joiningWords();
    return std::find(words.begin(), words.end(), text) != words.end();
}

// A UTF-8 lead byte or ASCII: where a character starts.
bool startsCharacter(char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }

// What the pieces name: each length found, in months (0 for less than a month).
class Findings {
public:
    void add(Length length, long long count = 1) {
        const long long days = count * length.days;
        const long long months = count * length.months;
        // "0 months" names no period; one too long cannot be spread.
        if ((months == 0 && days == 0) || months > kLongestPeriodMonths || days > 31LL * kLongestPeriodMonths) {
            unusable_ = true;
            return;
        }
        // Four weeks or more is a month or more: rounded to whole months.
        const double total = double(months) + double(days) / 30.436875;
        const int read = months == 0 && days < 28 ? 0 : std::max(1, int(total + 0.5));
        if (read > kLongestPeriodMonths)
            unusable_ = true;
        else if (!months_)
            months_ = read;
        else if (*months_ != read)
            differ_ = true;
    }

    // The words hidden inside a longer word: at each place, the longest.
    void addInside(std::string_view text) {
        for (std::size_t at = 0; at < text.size();) {
            if (const Word* word = longestPrefix(text.substr(at), interval::inside)) {
                add(word->length);
                at += word->text.size();
                continue;
            }
            do ++at;
            while (at < text.size() && !startsCharacter(text[at]));
        }
    }

    std::optional<int> result() const { return unusable_ || differ_ ? std::nullopt : months_; }

private:
    std::optional<int> months_;
    bool differ_ = false;
    bool unusable_ = false;
};

}  // namespace

std::optional<int> readPeriodMonths(std::string_view text) {
    text = trimText(text);
    if (text.empty() || text.size() > kLongestText) return std::nullopt;
    if (scan::digitRun(text, 0) == text.size()) {
        if (text.size() > 2) return std::nullopt;
        const int months = scan::digitsValue(text);
        return std::find(std::begin(kPlanLengths), std::end(kPlanLengths), months) != std::end(kPlanLengths)
                   ? std::optional(months)
                   : std::nullopt;
    }
    // A period takes a word, and dates, times and amounts hold no letter of
    // any script: most cells of other columns stop here.
    if (std::none_of(text.begin(), text.end(),
                     [](char c) { return scan::isLetter(c) || static_cast<unsigned char>(c) >= 0x80; }))
        return std::nullopt;
    const std::vector<Piece> pieces = piecesOf(text);
    Findings found;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const Piece& piece = pieces[i];
        const Piece* next = i + 1 < pieces.size() && pieces[i + 1].joined ? &pieces[i + 1] : nullptr;
        if (piece.duration) {
            found.add(*piece.duration);
            continue;
        }
        if (const auto count = countOf(piece); count && next && !next->digits) {
            if (const Word* unit = lookUp(next->text, interval::afterCount)) {
                found.add(unit->length, *count);
                ++i;
                continue;
            }
            // Scripts without spaces write the unit straight on: "3ヶ月プラン".
            if (static_cast<unsigned char>(next->text[0]) >= 0x80)
                if (const Word* unit = longestPrefix(next->text, interval::afterCount)) {
                    found.add(unit->length, *count);
                    found.addInside(std::string_view(next->text).substr(unit->text.size()));
                    ++i;
                    continue;
                }
        }
        if (piece.digits) continue;
        std::string word = piece.text;
        if (isJoiningWord(word) && next && !next->digits) {
            word += next->text;
            ++i;
        }
        const Piece* after = i + 1 < pieces.size() && pieces[i + 1].joined ? &pieces[i + 1] : nullptr;
        if (const Word* unit = lookUp(word, interval::beforeCount); unit && after && after->digits)
            if (const auto count = countOf(*after)) {
                found.add(unit->length, *count);
                ++i;
                continue;
            }
        if (const Word* named = lookUp(word, interval::alone))
            found.add(named->length);
        else
            found.addInside(word);
    }
    return found.result();
}

std::optional<int> PeriodReader::operator()(std::string_view text) {
    for (std::size_t i = 0; i < known_; ++i)
        if (sameText(texts_[i], text)) return answers_[i];
    const std::size_t slot = next_++ % kSlots;
    known_ = std::max(known_, slot + 1);
    texts_[slot].assign(text);
    return answers_[slot] = readPeriodMonths(text);
}

}  // namespace tallyrise

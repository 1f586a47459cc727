#include "analysis/header_folding.hpp"

#include <iterator>

#include "base/text_rules.hpp"
#include "base/utf8.hpp"

namespace tallyrise {
namespace {

// The base letter of each code point from U+00C0 to U+024F, and from
// U+1E00 to U+1EFF (Vietnamese and the other stacked diacritics); '.' where
// the code point is no single base letter (a sign, or one of kLigatures).
constexpr std::string_view kLatinBases =
    "aaaaaa.ceeeeiiiidnooooo.ouuuuy..aaaaaa.ceeeeiiiidnooooo.ouuuuy.y"
    "aaaaaaccccccccddddeeeeeeeeeegggggggghhhhiiiiiiiiii..jjkkkllllll."
    ".llnnnnnn.nnoooooo..rrrrrrssssssssttttttuuuuuuuuuuuuwwyyyzzzzzzs"
    "b...............................oo.............uu....zz........."
    ".............aaiioouuuuuuuuuu.aaaa....ggkkoooo..j...gg..nnaa...."
    "aaaaeeeeiiiioooorrrruuuusstt..hh......aaeeooooooooyy...........s"
    "z.......jj......";
constexpr char32_t kLatinBasesFirst = 0xC0;

constexpr std::string_view kLatinExtendedAdditionalBases =
    "aabbbbbbccddddddddddeeeeeeeeeeffgghhhhhhhhhhiiiikkkkkkllllllllmm"
    "mmmmnnnnnnnnoooooooopppprrrrrrrrssssssssssttttttttuuuuuuuuuuvvvv"
    "wwwwwwwwwwxxxxyyzzzzzzhtwy......aaaaaaaaaaaaaaaaaaaaaaaaeeeeeeee"
    "eeeeeeeeiiiioooooooooooooooooooooooouuuuuuuuuuuuuuyyyyyyyy......";
constexpr char32_t kLatinExtendedAdditionalFirst = 0x1E00;

// Letters written as two in plain Latin.
struct Ligature {
    char32_t codePoint;
    std::string_view letters;
};
constexpr Ligature kLigatures[] = {
    {0xC6, "ae"},  {0xDE, "th"},  {0xDF, "ss"},  {0xE6, "ae"},  {0xFE, "th"},  {0x132, "ij"},
    {0x133, "ij"}, {0x152, "oe"}, {0x153, "oe"}, {0x1C4, "dz"}, {0x1C5, "dz"}, {0x1C6, "dz"},
    {0x1C7, "lj"}, {0x1C8, "lj"}, {0x1C9, "lj"}, {0x1CA, "nj"}, {0x1CB, "nj"}, {0x1CC, "nj"},
    {0x1F1, "dz"}, {0x1F2, "dz"}, {0x1F3, "dz"}, {0x1E9E, "ss"},
};

// Code point ranges that hold no letters or digits worth comparing:
// punctuation, symbols, spaces, diacritic marks that ride on Latin letters,
// private use, emoji. Letters and the vowel signs of other scripts are not
// here, so words in those scripts keep every character.
struct Range {
    char32_t first;
    char32_t last;
};
constexpr Range kDropped[] = {
    {0x0080, 0x00BF}, {0x00D7, 0x00D7}, {0x00F7, 0x00F7}, {0x02B0, 0x036F}, {0x060C, 0x060C},
    {0x061B, 0x061F}, {0x0640, 0x0640}, {0x066A, 0x066D}, {0x06D4, 0x06D4}, {0x0964, 0x0965},
    {0x1AB0, 0x1AFF}, {0x1DC0, 0x1DFF}, {0x2000, 0x2BFF}, {0x3000, 0x3004}, {0x3006, 0x303F},
    {0x30FB, 0x30FB}, {0xE000, 0xF8FF}, {0xFE00, 0xFE6F}, {0xFEFF, 0xFEFF}, {0xFF00, 0xFF0F},
    {0xFF1A, 0xFF20}, {0xFF3B, 0xFF40}, {0xFF5B, 0xFF65}, {0xFFF0, 0xFFFF}, {0x1F000, 0x1FFFF},
};

bool isDropped(char32_t c) {
    for (const Range& range : kDropped)
        if (c >= range.first && c <= range.last) return true;
    return false;
}

// The base letter from one of the two tables, or 0.
char baseLetter(char32_t c) {
    const auto from = [c](std::string_view bases, char32_t first) {
        if (c < first || c - first >= bases.size()) return '\0';
        const char base = bases[c - first];
        return base == '.' ? '\0' : base;
    };
    if (const char base = from(kLatinBases, kLatinBasesFirst)) return base;
    return from(kLatinExtendedAdditionalBases, kLatinExtendedAdditionalFirst);
}

void appendFolded(std::string& out, char32_t c) {
    if (c < 0x80) {
        if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) out.push_back(static_cast<char>(c));
        return;
    }
    // Full-width Latin letters and digits, as East Asian spreadsheets write them.
    if (c >= 0xFF10 && c <= 0xFF19) return out.push_back(static_cast<char>('0' + (c - 0xFF10)));
    if (c >= 0xFF21 && c <= 0xFF3A) return out.push_back(static_cast<char>('a' + (c - 0xFF21)));
    if (c >= 0xFF41 && c <= 0xFF5A) return out.push_back(static_cast<char>('a' + (c - 0xFF41)));
    if (const char base = baseLetter(c)) return out.push_back(base);
    for (const Ligature& ligature : kLigatures)
        if (ligature.codePoint == c) return (void)out.append(ligature.letters);
    if (isDropped(c)) return;
    appendUtf8(out, c);
}

}  // namespace

std::string foldHeaderText(std::string_view text) {
    const std::string lower = lowerCaseText(text);
    std::string folded;
    folded.reserve(lower.size());
    for (std::size_t at = 0; at < lower.size();) {
        const Utf8Char next = decodeUtf8At(lower, at);
        at += next.length;
        if (next.wellFormed) appendFolded(folded, next.codePoint);
    }
    return folded;
}

}  // namespace tallyrise

#pragma once
// Header texts folded for comparison, so that "Correo electrónico", "CORREO
// ELECTRONICO" and "correo_electronico" compare equal and a German "Währung"
// still reads as a word rather than losing its letters.

#include <string>
#include <string_view>

namespace tallyrise {

// The text lower-cased (full Unicode), Latin letters with diacritics
// reduced to their base letters (é -> e, ß -> ss, æ -> ae, ø -> o, ı -> i),
// combining marks dropped, and everything that is not a letter or a digit
// of some script removed: spaces, punctuation, symbols, currency signs.
// Letters of other scripts (Cyrillic, Arabic, CJK, Devanagari, ...) are
// kept as they are after lower-casing. Malformed UTF-8 is dropped.
// "Montant (€)" gives "montant", "Straße" gives "strasse", "客户 ID" gives
// "客户id". Allocates the result.
std::string foldHeaderText(std::string_view text);

}  // namespace tallyrise

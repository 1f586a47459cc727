#pragma once
// What the cells of a row say beyond the payment itself: whether its status
// means the money arrived, whether its row type is a sale, whether it was
// made in test mode and whether the file marks it a one-off sale. Values are
// compared folded (foldValueText), so "Partially Refunded",
// "partially_refunded" and "partially-refunded" are one value, and the
// German, Spanish and French words of the same exports are known.

#include <string>
#include <string_view>

namespace tallyrise {

// The text folded as headers are (foldHeaderText): lower case, accented
// letters reduced to their base letters, and spaces, hyphens, underscores
// and other punctuation dropped. Folding a folded text changes nothing.
// Allocates the result.
std::string foldValueText(std::string_view text);

enum class StatusMeaning {
    wentThrough,     // paid, succeeded, completed, settled, Abgeschlossen, Terminé, ...
    partlyRefunded,  // went through and was refunded in part later: it counts in full
    notThrough,      // failed, pending, refunded, void, draft, open, requires_payment_method, ...
    unknown,         // in neither list, and the empty text
};

// The meaning of a folded status value, from two lists of the values
// billing systems write: the ones that say the money arrived and the ones
// that say it did not. Exact values, not words inside them: "Not refunded"
// and "Completed (refund declined)" went through, "Canceled_Reversal"
// undoes a reversal.
StatusMeaning statusMeaning(std::string_view folded);

enum class TypeMeaning {
    sale,     // a payment, subscription payment, charge, sale, purchase, paid invoice, ...
    notSale,  // a refund, reversal, fee, conversion, transfer, deposit, withdrawal, hold, release, payout, ...
    unknown,  // no word of either kind, and the empty text
};

// The meaning of a folded row type. Types are phrases ("Express Checkout
// Payment", "Payment Refund", "Allgemeine Währungsumrechnung"), so they are
// read by their words: a word of a row that is no sale decides before a word
// of a sale ("Payment Reversal" is no sale), and a few exact values are
// known on their own (Braintree's "credit" is a refund, Paddle's "web"
// origin a checkout).
TypeMeaning rowTypeMeaning(std::string_view folded);

// Whether a folded row type is, as a whole, the name of a kind of row that
// is no sale: "refund", "payout", "transfer", "fee", "adjustment", ... The
// type column of an export of no known layout is trusted with these alone:
// its values may be plans or products ("Monthly fee"), whose words would
// mislead.
bool namesNoSale(std::string_view folded);

// Whether a folded mode cell says the payment was made in test mode: "Test"
// in a mode column, false in a live-mode column, a sandbox.
bool meansTestMode(std::string_view folded);

// Whether a folded recurring cell marks a one-off sale by its word:
// "one-time", "single", "non-recurring", false, no. A blank cell says
// nothing by itself; the caller decides it.
bool meansOneOff(std::string_view folded);

}  // namespace tallyrise

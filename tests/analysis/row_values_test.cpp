// What a status, row type, mode or recurring cell says, value by value, as
// billing systems write them.
#include <gtest/gtest.h>

#include "analysis/row_values.hpp"

namespace tallyrise {
namespace {

// Folding is the first step of each lookup below: the other tests hand the folded text, not the
// raw cell, to the function they check. A change in what folding drops can therefore move values
// in any of their tables.
TEST(RowValues, FoldingIgnoresCaseSpacesHyphensUnderscoresAndAccents) {
    // Case, separators and outer or doubled spaces all vanish, so these four spellings end up as
    // one key and a rule that fits one of them fits them all.
    for (const char* value :
         {"Partially Refunded", "partially_refunded", "PARTIALLY-REFUNDED", " partially  refunded "})
        EXPECT_EQ(foldValueText(value), "partiallyrefunded") << value;
    // The accented letter becomes its plain one instead of being dropped; losing it would give
    // "termin", another key.
    EXPECT_EQ(foldValueText("Terminé"), "termine");
    // Parentheses go but the words inside them stay. That keeps this value apart from a plain
    // "completed", and the status table below has an entry for it.
    EXPECT_EQ(foldValueText("Completed (refund declined)"), "completedrefunddeclined");
    // Folding text that is already folded must change nothing, so a second pass through
    // foldValueText cannot alter a lookup. The umlauts make the first pass do real work here.
    EXPECT_EQ(foldValueText(foldValueText("Rückgängig gemacht")), foldValueText("Rückgängig gemacht"));
}

// statusMeaning gets the text alone, with no hint of the system that wrote it, so a word has one
// meaning for all of them. A value added for one system must not contradict an entry of another.
TEST(RowValues, StatusValuesOfEachBillingSystem) {
    using enum StatusMeaning;
    struct Case {
        const char* value;
        StatusMeaning meaning;
    };
    // Negation and qualifiers decide as much as the main word: "Refunded" is notThrough, "Not
    // refunded" is wentThrough and "Partially Refunded" is partlyRefunded. A known word inside a
    // longer value is not enough either: "unpaid" is notThrough, yet "unpaid invoice" stays
    // unknown. An empty cell is unknown too, not a failed payment.
    const Case cases[] = {
        // Stripe payments and invoices; subscriptions' statuses in hand-made files.
        {"Paid", wentThrough}, {"succeeded", wentThrough}, {"Failed", notThrough}, {"Refunded", notThrough},
        {"requires_payment_method", notThrough}, {"Pending", notThrough}, {"draft", notThrough},
        {"open", notThrough}, {"void", notThrough}, {"uncollectible", notThrough}, {"active", wentThrough},
        {"trialing", notThrough}, {"past_due", notThrough}, {"canceled", notThrough},
        {"incomplete_expired", notThrough}, {"unpaid", notThrough}, {"incomplete", notThrough},
        // PayPal, and the values that stand although they name a reversal or a refund.
        {"Completed", wentThrough}, {"Denied", notThrough}, {"Reversed", notThrough}, {"Expired", notThrough},
        {"Rejected", notThrough}, {"Returned", notThrough}, {"Bounced", notThrough}, {"Error", notThrough},
        {"Blocked", notThrough}, {"Past due", notThrough}, {"Not paid", notThrough},
        {"Canceled_Reversal", wentThrough}, {"No dispute", wentThrough}, {"Not refunded", wentThrough},
        {"Completed (refund declined)", wentThrough}, {"Partially Refunded", partlyRefunded},
        // PayPal in German, Spanish and French.
        {"Abgeschlossen", wentThrough}, {"Ausstehend", notThrough}, {"Erstattet", notThrough},
        {"Teilweise erstattet", partlyRefunded}, {"Completado", wentThrough}, {"Pendiente", notThrough},
        {"Reembolsado", notThrough}, {"Terminé", wentThrough}, {"En attente", notThrough},
        {"Remboursé", notThrough},
        // Shopify.
        {"paid", wentThrough}, {"refunded", notThrough}, {"partially_refunded", partlyRefunded},
        {"pending", notThrough}, {"voided", notThrough}, {"authorized", notThrough},
        // Paddle.
        {"completed", wentThrough}, {"partially refunded", partlyRefunded}, {"disputed", notThrough},
        // Chargebee invoices and transactions.
        {"Posted", notThrough}, {"Payment Due", notThrough}, {"Voided", notThrough}, {"Success", wentThrough},
        // Braintree.
        {"settled", wentThrough}, {"submitted_for_settlement", wentThrough}, {"settling", wentThrough},
        {"processor_declined", notThrough}, {"gateway_rejected", notThrough},
        // Recurly, Lemon Squeezy, Google Play.
        {"success", wentThrough}, {"declined", notThrough}, {"partial_refund", partlyRefunded},
        {"Charged", wentThrough},
        // Invoicing tools.
        {"Partial", wentThrough}, {"Partially Paid", wentThrough}, {"sent", notThrough}, {"Overdue", notThrough},
        {"auto-paid", wentThrough},
        // In neither list: the rows are left out and listed.
        {"Scheduled for tomorrow", unknown}, {"CA", unknown}, {"", unknown}, {"paid?", wentThrough},
        {"unpaid invoice", unknown},
    };
    // EXPECT_EQ lets the loop go on after a mismatch, and the raw value is printed because the
    // folded text or the line number would not tell which entry failed.
    for (const Case& c : cases) EXPECT_EQ(statusMeaning(foldValueText(c.value)), c.meaning) << c.value;
}

// A row type tells whether the row is a sale at all, apart from whether the payment succeeded. As
// with statuses, only the folded text is passed, so types of different systems share one set of
// meanings.
TEST(RowValues, RowTypesOfEachBillingSystem) {
    using enum TypeMeaning;
    struct Case {
        const char* value;
        TypeMeaning meaning;
    };
    // Words for money going back or being held outweigh "payment" and "charge": "Payment" is a
    // sale, "Payment Refund" and "Charge refund" are not. Folding joins words, which can create
    // false matches: "PayPal Here Payment" becomes "paypalherepayment", whose last nine letters
    // read "repayment", and it still has to come out as a sale.
    const Case cases[] = {
        // PayPal activity downloads, in their languages.
        {"Express Checkout Payment", sale}, {"Subscription Payment", sale}, {"Website Payment", sale},
        {"Mobile Payment", sale}, {"Payment Received", sale}, {"Pre-approved Payment Bill User Payment", sale},
        {"Abonnementzahlung", sale}, {"Zahlung", sale}, {"Pago de suscripción", sale}, {"Pago", sale},
        {"Paiement d'abonnement", sale}, {"Paiement", sale},
        {"General Currency Conversion", notSale}, {"Allgemeine Währungsumrechnung", notSale},
        {"Conversión de divisa general", notSale}, {"Bank Deposit to PP Account", notSale},
        {"General Withdrawal", notSale}, {"User Initiated Withdrawal", notSale},
        {"Hold on Balance for Dispute Investigation", notSale}, {"Reversal of General Account Hold", notSale},
        {"Account Hold for Open Authorization", notSale}, {"General Authorization", notSale},
        {"Void of Authorization", notSale}, {"Payment Refund", notSale}, {"Payment Reversal", notSale},
        {"Chargeback Fee", notSale}, {"Rückzahlung", notSale}, {"Auszahlung", notSale},
        {"Reembolso de pago", notSale}, {"Remboursement de paiement", notSale}, {"Transfer", notSale},
        // A card reader's sale, though it ends in "repayment"; notices and funding that move no sale.
        {"PayPal Here Payment", sale}, {"Invoice Sent", notSale}, {"Request Received", notSale},
        {"Charge From Debit Card", notSale}, {"Debit Card Cash Back Bonus", notSale},
        // Other systems.
        {"charge", sale}, {"Charge", sale}, {"sale", sale}, {"purchase", sale}, {"capture", sale},
        {"Charged", sale}, {"invoice paid", sale}, {"Payment", sale}, {"subscription_recurring", sale},
        {"subscription_create", sale}, {"web", sale}, {"api", sale},
        {"credit", notSale},  // Braintree: a refund
        {"Refund", notSale}, {"refund", notSale}, {"Payment Reversal", notSale}, {"authorization", notSale},
        {"verify", notSale}, {"Google fee", notSale}, {"Charge refund", notSale}, {"Tax", notSale},
        {"payout", notSale}, {"stripe_fee", notSale}, {"adjustment", notSale},
        // Neither: left out for a known export's type column, counted for one found by its header.
        {"Pro plan", unknown}, {"monthly", unknown}, {"", unknown}, {"Memo", notSale},
    };
    for (const Case& c : cases) EXPECT_EQ(rowTypeMeaning(foldValueText(c.value)), c.meaning) << c.value;
}

// namesNoSale is the stricter question. "credit" is notSale for rowTypeMeaning but gives false
// here, while "transfer" and "refund" are recognised by both. False means only that the value does
// not rule out a sale: "Payment" and an empty cell both give it.
TEST(RowValues, TypesAnUnknownExportIsTrustedWith) {
    for (const char* value : {"refund", "Payout", "transfer", "stripe_fee", "payment_refund", "Adjustment"})
        EXPECT_TRUE(namesNoSale(foldValueText(value))) << value;
    // Words inside a plan or a product say nothing about the row.
    for (const char* value : {"Monthly fee", "Transfer plan", "credit", "Payment", "", "holdings"})
        EXPECT_FALSE(namesNoSale(foldValueText(value))) << value;
}

TEST(RowValues, TestModeAndOneOffMarks) {
    // "false" marks a test row because a yes-or-no value is read as the answer to whether the
    // payment is live.
    for (const char* value : {"Test", "test", "false", "FALSE", "sandbox"})
        EXPECT_TRUE(meansTestMode(foldValueText(value))) << value;
    // An empty cell must not count as test mode, and "testing" shows that beginning with "test" is
    // not enough.
    for (const char* value : {"Live", "live", "true", "", "testing"})
        EXPECT_FALSE(meansTestMode(foldValueText(value))) << value;
    // Here "false", "No" and "0" answer whether the payment recurs, so they mean one-off.
    // "one-time" and "One Time" both fold to "onetime".
    for (const char* value : {"one-time", "One Time", "oneoff", "single", "non-recurring", "false", "No", "0"})
        EXPECT_TRUE(meansOneOff(foldValueText(value))) << value;
    // An identifier such as "sub_1", a billing interval or an empty cell is no one-off mark; a
    // blank must not turn a payment into a single sale.
    for (const char* value : {"sub_1", "monthly", "true", "yes", "1", "", "subscription"})
        EXPECT_FALSE(meansOneOff(foldValueText(value))) << value;
}

}  // namespace
}  // namespace tallyrise

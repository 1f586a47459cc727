#include "analysis/row_values.hpp"

#include <algorithm>

#include "analysis/header_folding.hpp"

namespace tallyrise {
namespace {

// The status lists, folded and sorted, so a value is found by binary search
// whatever the number of distinct values a file holds.
constexpr std::string_view kWentThrough[] = {
    "abgeschlossen", "accepted", "active", "approved", "aprobado", "aprovado", "autopaid", "betaald",
    "bezahlt", "canceledreversal", "cancelledreversal", "captured", "charged", "cleared", "cobrado",
    "completada", "completado", "completato", "complete", "completed", "completedrefunddeclined", "concluida",
    "concluido", "confirmed", "done", "erfolgreich", "exitosa", "exitoso", "nodispute", "notrefunded", "ok",
    "pagada", "pagado", "pagato", "pago", "paid", "partial", "partiallypaid", "paye", "payee", "processed",
    "received", "refunddeclined", "reussi", "settled", "settling", "submittedforsettlement", "succeeded",
    "success", "successful", "termine", "terminee", "voltooid"};

// Went through, then part of the money went back: refunds do not change MRR.
constexpr std::string_view kPartlyRefunded[] = {
    "gedeeltelijkterugbetaald", "parcialmentereembolsado", "partiallyrefunded", "partialrefund",
    "partiellementrembourse", "partlyrefunded", "parzialmenterimborsato", "reembolsadoparcialmente",
    "reembolsoparcial", "refundedpartially", "remboursementpartiel", "rimborsoparziale", "teilerstattet",
    "teilweiseerstattet", "teilweiseruckerstattet"};

// The money did not arrive, or went back: failed, not yet paid, abandoned,
// refunded, reversed, disputed, invoices not yet paid (draft, open, sent,
// posted, payment due) and authorisations never captured.
constexpr std::string_view kNotThrough[] = {
    "abgebrochen", "abgelehnt", "annule", "annulee", "annullato", "anulada", "anulado", "ausstehend",
    "authorizationexpired", "authorized", "authorizing", "billed", "blocked", "bloque", "bounced", "cancelada",
    "cancelado", "canceled", "cancelled", "chargeback", "chargedback", "contracargo", "declined", "denegada",
    "denegado", "denied", "devuelta", "devuelto", "disputed", "draft", "echec", "echoue", "einbehalten",
    "enattente", "enespera", "error", "errored", "erstattet", "expire", "expired", "fail", "failed", "failure",
    "falhou", "fallida", "fallido", "fallito", "fehlgeschlagen", "fraudulent", "fullyrefunded",
    "gatewayrejected", "geannuleerd", "geweigerd", "held", "impagado", "impaye", "inattesa", "inbehandeling",
    "incomplete", "incompleteexpired", "inprogress", "latefailure", "mislukt", "needsattention", "nonpaye",
    "nopagado", "notpaid", "offen", "onhold", "open", "overdue", "pastdue", "paymentdue", "pendente",
    "pendiente", "pending", "posted", "processing", "processordeclined", "recusado", "reembolsada",
    "reembolsado", "refunded", "refuse", "refusee", "rejected", "rejete", "rembourse", "remboursee",
    "requiresaction", "requirescapture", "requiresconfirmation", "requirespaymentmethod", "retenido",
    "returned", "reversed", "revertida", "revertido", "rifiutato", "rimborsato", "ruckerstattet",
    "ruckgangiggemacht", "scheduled", "sent", "settlementdeclined", "storniert", "temporaryhold",
    "terugbetaald", "timeout", "trialing", "uberfallig", "unclaimed", "uncleared", "uncollectible", "unpaid",
    "unsent", "vencida", "vencido", "verweigert", "viewed", "void", "voided", "zuruckgebucht"};

template <std::size_t N>
constexpr bool strictlySorted(const std::string_view (&list)[N]) {
    return std::adjacent_find(std::begin(list), std::end(list), std::greater_equal<>()) == std::end(list);
}

template <std::size_t N, std::size_t M>
constexpr bool disjoint(const std::string_view (&a)[N], const std::string_view (&b)[M]) {
    return std::none_of(std::begin(a), std::end(a),
                        [&](std::string_view value) { return std::binary_search(std::begin(b), std::end(b), value); });
}

static_assert(strictlySorted(kWentThrough) && strictlySorted(kPartlyRefunded) && strictlySorted(kNotThrough));
static_assert(disjoint(kWentThrough, kPartlyRefunded) && disjoint(kWentThrough, kNotThrough) &&
              disjoint(kPartlyRefunded, kNotThrough));

template <std::size_t N>
bool listed(const std::string_view (&list)[N], std::string_view folded) {
    return std::binary_search(std::begin(list), std::end(list), folded);
}

bool holdsAny(std::string_view folded, std::initializer_list<std::string_view> words) {
    return std::any_of(words.begin(), words.end(),
                       [&](std::string_view word) { return folded.find(word) != std::string_view::npos; });
}

}  // namespace

std::string foldValueText(std::string_view text) { return foldHeaderText(text); }

StatusMeaning statusMeaning(std::string_view folded) {
    if (listed(kWentThrough, folded)) return StatusMeaning::wentThrough;
    if (listed(kPartlyRefunded, folded)) return StatusMeaning::partlyRefunded;
    if (listed(kNotThrough, folded)) return StatusMeaning::notThrough;
    return StatusMeaning::unknown;
}

TypeMeaning rowTypeMeaning(std::string_view folded) {
    // Whole values whose word alone would mislead: Braintree's "credit" is a
    // refund, a balance impact's "debit" and "memo" move no sale; Paddle's
    // "web" and "api" origins are checkouts.
    if (folded == "credit" || folded == "debit" || folded == "memo") return TypeMeaning::notSale;
    if (folded == "web" || folded == "api") return TypeMeaning::sale;
    // Money going back or moving between accounts, fees and taxes, holds
    // and their releases, authorisations and verifications, in the
    // languages the exports come in; a sent invoice or a money request is
    // a notice that moves no money (the payment is a row of its own), and a
    // charge from a card or bank account funds the balance.
    // "auszahlung" and "ruckzahlung" hold the German word for a payment and
    // are no sale; English "repayment" is not listed, as it lies inside
    // "PayPal Here Payment", a card reader's sale.
    if (holdsAny(folded, {"refund", "reversal", "reversed", "chargeback", "dispute", "conversion", "exchange",
                          "transfer", "deposit", "withdraw", "hold", "release", "payout", "fee", "authoriz",
                          "authoris", "void", "cancel", "adjust", "tax", "topup", "reserve", "verif", "bonus",
                          "cashback", "invoicesent", "invoicereceived", "request", "chargefrom", "ruckzahlung", "erstattung", "umrechnung", "abbuchung",
                          "auszahlung", "einzahlung", "gutschrift", "einbehalt", "freigabe", "ruckbuchung",
                          "gebuhr", "autorisierung", "uberweisung", "storno", "konflikt", "steuer", "ruckgangig",
                          "reembolso", "devolucion", "retiro", "retirada", "deposito", "autorizacion",
                          "retencion", "liberacion", "contracargo", "comision", "tarifa", "anulacion",
                          "reversion", "impuesto", "disputa", "reintegro", "remboursement", "retrait", "depot",
                          "autorisation", "blocage", "deblocage", "retrofacturation", "contestation", "litige",
                          "virement", "frais", "commission", "annulation", "estorno", "saque", "taxa"}))
        return TypeMeaning::notSale;
    if (holdsAny(folded, {"payment", "zahlung", "pago", "paiement", "pagamento", "betaling", "charge", "sale",
                          "purchase", "invoice", "subscription", "renewal", "recurring", "checkout", "order",
                          "capture", "donation", "spende", "kauf", "compra", "achat", "vente", "venta",
                          "abonnement", "suscripcion", "assinatura", "rechnung", "factura", "facture"}))
        return TypeMeaning::sale;
    return TypeMeaning::unknown;
}

bool namesNoSale(std::string_view folded) {
    constexpr std::string_view kNoSales[] = {
        "adjustment", "applicationfee", "authorisation", "authorization", "chargeback", "conversion", "deposit",
        "dispute",    "fee",            "fees",          "hold",          "paymentrefund", "payout",  "payouts",
        "refund",     "refunds",        "release",       "reversal",      "stripefee",     "tax",     "topup",
        "transfer",   "transfers",      "void",          "withdrawal"};
    return std::find(std::begin(kNoSales), std::end(kNoSales), folded) != std::end(kNoSales);
}

bool meansTestMode(std::string_view folded) {
    return folded == "test" || folded == "testmode" || folded == "sandbox" || folded == "false" || folded == "no" ||
           folded == "0";
}

bool meansOneOff(std::string_view folded) {
    constexpr std::string_view kOneOff[] = {"0",       "einmalig",   "false",         "lifetime",
                                            "n",       "nein",       "no",            "non",
                                            "nonrecurring", "notrecurring", "oneoff",  "onetime",
                                            "pagounico", "paiementunique", "single", "singlepayment",
                                            "unico",   "unique"};
    return std::find(std::begin(kOneOff), std::end(kOneOff), folded) != std::end(kOneOff);
}

}  // namespace tallyrise

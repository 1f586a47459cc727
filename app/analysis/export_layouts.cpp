#include "analysis/export_layouts.hpp"

#include <algorithm>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "analysis/header_folding.hpp"

namespace tallyrise {
namespace {

using enum ColumnRole;
using enum DateOrder;

constexpr const char* kSubscriptionsList =
    "This is a subscriptions list: one row per subscription with its plan, not the payments made, so "
    "revenue cannot be followed month by month. Export the payments (or the paid invoices) instead.";

// Date orders are given only where the system writes one order whatever
// the account: the US systems write ISO dates or month first (a file saved
// again by a US spreadsheet too); PayPal writes its German, Spanish and
// French downloads day first and its English ones month first, as US
// accounts hold most of them (a UK account's dates show their order once a
// day passes 12). Paddle, Chargebee, Recurly and the invoicing tools follow
// the account's locale or write ISO dates: not given.
constexpr ExportLayout kLayouts[] = {
    // Stripe: Payments > Export (the classic and the unified payments export).
    // Stripe writes ISO dates; slashed ones come from a spreadsheet saved
    // in its user's own order, so the order is not the layout's to tell.
    {"Stripe payments export", "en", {}, {"Amount Refunded", "Converted Amount"},
     {{customer, "Customer ID"}, {email, "Customer Email"}, {name, "Customer Name"},
      {name, "Customer Description"}, {name, "Card Name"}, {date, "Created (UTC)"},
      {date, "Created date (UTC)"}, {date, "Created"}, {amount, "Converted Amount", "Converted Currency"},
      {amount, "Amount", "Currency"}, {status, "Status"}, {refunded, "Converted Amount Refunded"},
      {refunded, "Amount Refunded"}, {mode, "Mode"}, {recurring, "Invoice ID"}}},
    // Stripe: Invoices > Export. What was paid, not what was billed.
    {"Stripe invoices export", "en", {}, {"Amount Due", "Amount Paid", "Amount Remaining"},
     {{customer, "Customer"}, {customer, "Customer ID"}, {email, "Customer Email"}, {name, "Customer Name"},
      {date, "Date (UTC)"}, {date, "Created (UTC)"}, {amount, "Amount Paid", "Currency"}, {status, "Status"},
      {recurring, "Subscription"}, {mode, "Livemode"}}},
    {"Stripe subscriptions export", "en", kSubscriptionsList,
     {"Current Period Start (UTC)", "Current Period End (UTC)"}, {}},
    {"Stripe customers export", "en",
     "This is a customers list: one row per customer with what each spent in total, not the payments "
     "themselves, so revenue cannot be followed month by month. Export the payments instead.",
     {"Total Spend", "Payment Count", "Refunded Volume"}, {}},

    // PayPal: Activity > Download (all transactions), in the languages it is offered in.
    {"PayPal activity download", "en", {}, {"Gross", "Fee", "Net", "Type", "Transaction ID"},
     {{customer, "From Email Address"}, {email, "From Email Address"}, {name, "Name"}, {date, "Date"},
      {amount, "Gross", "Currency"}, {status, "Status"}, {rowType, "Type"}, {rowType, "Balance Impact"}}, mdy},
    {"PayPal activity download", "de", {}, {"Brutto", "Netto", "Typ", "Transaktionscode"},
     {{customer, "Absender E-Mail-Adresse"}, {customer, "Von E-Mail-Adresse"}, {email, "Absender E-Mail-Adresse"},
      {email, "Von E-Mail-Adresse"}, {name, "Name"}, {date, "Datum"}, {amount, "Brutto", "Währung"},
      {status, "Status"}, {rowType, "Typ"}, {rowType, "Auswirkung auf Guthaben"}}, dmy},
    {"PayPal activity download", "es", {}, {"Bruto", "Neto", "Tipo", "Estado"},
     {{customer, "Correo electrónico del remitente"}, {customer, "De la dirección de correo electrónico"},
      {email, "Correo electrónico del remitente"}, {name, "Nombre"}, {date, "Fecha"}, {amount, "Bruto", "Divisa"},
      {currency, "Moneda"}, {status, "Estado"}, {rowType, "Tipo"}, {rowType, "Impacto en el saldo"}}, dmy},
    {"PayPal activity download", "fr", {}, {"Brut", "Frais", "Net", "Type", "Devise"},
     {{customer, "De l'adresse email"}, {customer, "De l'adresse e-mail"}, {email, "De l'adresse email"},
      {email, "De l'adresse e-mail"}, {name, "Nom"}, {date, "Date"}, {amount, "Brut", "Devise"}, {status, "État"},
      {rowType, "Type"}, {rowType, "Impact sur le solde"}}, dmy},
    // The French download of earlier years: the gross amount is "before commission".
    {"PayPal activity download", "fr", {}, {"Avant commission", "Commission", "Net", "Type", "Devise"},
     {{customer, "De l'adresse email"}, {email, "De l'adresse email"}, {name, "Nom"}, {date, "Date"},
      {amount, "Avant commission", "Devise"}, {status, "État"}, {rowType, "Type"},
      {rowType, "Impact sur le solde"}}, dmy},
    // PayPal: Activity > Download with the balance-affecting columns only,
    // one signed amount instead of gross, fee and net.
    {"PayPal activity download (amounts only)", "en", {}, {"TimeZone", "Type", "Amount", "Balance"},
     {{customer, "From Email Address"}, {customer, "Name"}, {email, "From Email Address"}, {name, "Name"},
      {date, "Date"}, {amount, "Amount", "Currency"}, {status, "Status"}, {rowType, "Type"}}, mdy},
    // PayPal: Reports > Statements, as CSV.
    {"PayPal statement", "en", {}, {"Gross", "Fee", "Net", "Description", "Balance", "Transaction ID"},
     {{customer, "From Email Address"}, {email, "From Email Address"}, {name, "Name"}, {date, "Date"},
      {amount, "Gross", "Currency"}, {rowType, "Description"}}, mdy},
    {"PayPal statement", "de", {}, {"Brutto", "Netto", "Beschreibung", "Guthaben"},
     {{customer, "Absender E-Mail-Adresse"}, {customer, "Von E-Mail-Adresse"}, {email, "Absender E-Mail-Adresse"},
      {name, "Name"}, {date, "Datum"}, {amount, "Brutto", "Währung"}, {rowType, "Beschreibung"}}, dmy},
    {"PayPal statement", "es", {}, {"Bruto", "Neto", "Descripción", "Saldo"},
     {{customer, "Correo electrónico del remitente"}, {email, "Correo electrónico del remitente"},
      {name, "Nombre"}, {date, "Fecha"}, {amount, "Bruto", "Divisa"}, {currency, "Moneda"},
      {rowType, "Descripción"}}, dmy},
    {"PayPal statement", "fr", {}, {"Brut", "Frais", "Net", "Description", "Solde"},
     {{customer, "De l'adresse email"}, {email, "De l'adresse email"}, {name, "Nom"}, {date, "Date"},
      {amount, "Brut", "Devise"}, {rowType, "Description"}}, dmy},

    // Paddle Classic: Transactions export; Paddle Billing: Transactions > Export.
    {"Paddle transactions export (classic)", "en", {}, {"Order ID", "Checkout ID", "Sale Gross", "Earnings"},
     {{customer, "Customer Email"}, {email, "Customer Email"}, {name, "Customer Name"}, {date, "Date"},
      {date, "Transaction Date"}, {amount, "Balance Gross", "Balance Currency"}, {amount, "Sale Gross", "Currency"},
      {status, "Status"}, {recurring, "Order Type"}, {recurring, "Subscription ID"}, {rowType, "Type"}}},
    {"Paddle transactions export", "en", {}, {"Transaction ID", "Customer ID", "Grand total", "Earnings", "Origin"},
     {{customer, "Customer ID"}, {email, "Customer email"}, {name, "Customer name"}, {date, "Billed at"},
      {date, "Created at"}, {amount, "Grand total", "Currency"}, {amount, "Total", "Currency"}, {status, "Status"},
      {recurring, "Subscription ID"}, {rowType, "Origin"}}},

    // Chargebee: Invoices and Transactions > Export.
    {"Chargebee invoices export", "en", {}, {"Invoice Number", "Customer Id", "Amount Paid", "Paid On"},
     {{customer, "Customer Id"}, {email, "Customer Email"}, {name, "Customer Company"},
      {name, "Customer First Name"}, {date, "Paid On"}, {date, "Invoice Date"}, {amount, "Amount Paid", "Currency"},
      {status, "Status"}, {recurring, "Is Recurring Invoice"}, {recurring, "Subscription Id"}}},
    {"Chargebee transactions export", "en", {}, {"Transaction Id", "Customer Id", "Subscription Id", "Type", "Amount"},
     {{customer, "Customer Id"}, {email, "Customer Email"}, {date, "Date"}, {amount, "Amount", "Currency"},
      {status, "Status"}, {rowType, "Type"}, {recurring, "Subscription Id"}}},

    // Recurly: Transactions export.
    {"Recurly transactions export", "en", {}, {"account_code", "transaction_type", "transaction_status"},
     {{customer, "account_code"}, {email, "account_email"}, {email, "email"}, {name, "account_company"},
      {date, "transaction_date"}, {date, "date"}, {amount, "amount", "currency"}, {status, "transaction_status"},
      {rowType, "transaction_type"}, {recurring, "subscription_id"}, {recurring, "origin"}}},

    // Braintree: Transactions > Search > Download. A sale counts once settled;
    // the settlement date is also a plain date where the creation has a time.
    {"Braintree transactions export", "en", {},
     {"Transaction ID", "Transaction Type", "Transaction Status", "Amount Submitted For Settlement"},
     {{customer, "Customer ID"}, {email, "Customer Email"}, {name, "Customer Company"}, {name, "Cardholder Name"},
      {date, "Settlement Date"}, {date, "Created Datetime"},
      {amount, "Amount Submitted For Settlement", "Currency ISO Code"}, {amount, "Amount Authorized", "Currency ISO Code"},
      {status, "Transaction Status"}, {rowType, "Transaction Type"}, {recurring, "Subscription ID"}}, mdy},

    // Gumroad: Sales > Export. Amounts are in dollars, named so in the headers.
    // A subscription's first charge is no "Recurring Charge?", so the
    // recurrence is what marks a sale of a subscription.
    {"Gumroad sales export", "en", {}, {"Purchase ID", "Purchase Email", "Sale Price ($)"},
     {{customer, "Purchase Email"}, {email, "Purchase Email"}, {email, "Buyer Email"}, {name, "Buyer Name"},
      {date, "Purchase Date"}, {amount, "Sale Price ($)"}, {amount, "Subtotal ($)"}, {interval, "Recurrence"},
      {recurring, "Recurrence"}, {refunded, "Fully Refunded?"}, {refunded, "Refunded?"}}, mdy, false, {}, true},

    // Lemon Squeezy: Orders > Export. The USD columns are the store's one currency.
    {"Lemon Squeezy orders export", "en", {}, {"order_number", "customer_email", "total_usd"},
     {{customer, "customer_email"}, {email, "customer_email"}, {name, "customer_name"}, {date, "created_at"},
      {amount, "total_usd"}, {amount, "total", "currency"}, {status, "status"}, {refunded, "refunded"}}},

    // Shopify: Orders > Export. Line-item rows after an order's first carry no total;
    // subscription apps tag the orders they create.
    {"Shopify orders export", "en", {}, {"Financial Status", "Fulfillment Status", "Lineitem name"},
     {{customer, "Email"}, {email, "Email"}, {name, "Billing Name"}, {date, "Paid at"}, {date, "Created at"},
      {amount, "Total", "Currency"}, {status, "Financial Status"}, {refunded, "Refunded Amount"},
      {recurring, "Tags"}}, mdy, true, "subscription"},

    // App Store Connect: Sales and Trends reports.
    {"App Store subscriber report", "en", {}, {"Event Date", "Subscriber ID", "Customer Price", "Developer Proceeds"},
     {{customer, "Subscriber ID"}, {date, "Event Date"}, {date, "Purchase Date"},
      {amount, "Customer Price", "Customer Currency"}, {interval, "Standard Subscription Duration"},
      {refunded, "Refund"}}, mdy},
    {"App Store sales summary", "en",
     "This is an App Store sales summary: units and proceeds per product, country and day, with no "
     "subscriber on any row, so payments cannot be followed per customer. Download the Subscriber "
     "report instead.",
     {"Provider", "Apple Identifier", "Developer Proceeds", "Units"}, {}},
    {"App Store subscription report", "en",
     "This is an App Store subscription report: counts of active subscriptions per day, with no "
     "payments per customer. Download the Subscriber report instead.",
     {"Subscription Name", "Active Standard Price Subscriptions"}, {}},

    // Google Play Console: Download reports > Financial.
    {"Google Play earnings report", "en", {}, {"Transaction Date", "Transaction Type", "Amount (Merchant Currency)"},
     {{customer, "Description"}, {date, "Transaction Date"},
      {amount, "Amount (Merchant Currency)", "Merchant Currency"},
      {amount, "Amount (Buyer Currency)", "Buyer Currency"}, {rowType, "Transaction Type"},
      {interval, "Base Plan or Purchase Option ID"}, {interval, "Base Plan ID"}}, mdy},
    {"Google Play sales report", "en", {}, {"Order Number", "Order Charged Date", "Charged Amount"},
     {{customer, "Order Number"}, {date, "Order Charged Date"}, {amount, "Charged Amount", "Currency of Sale"},
      {status, "Financial Status"}, {interval, "Base Plan ID"}}, mdy},

    // Invoicing tools. Payments exports list money received; invoice
    // exports are read by their paid amount or paid date where they have one.
    {"Invoice Ninja payments export", "en", {}, {"Transaction Reference", "Amount", "Method"},
     {{customer, "Client"}, {customer, "Client Name"}, {email, "Client Email"}, {email, "Contact Email"},
      {date, "Payment Date"}, {date, "Date"}, {amount, "Amount", "Currency"}, {status, "Status"}}},
    {"Invoice Ninja invoices export", "en", {}, {"Client Name", "Invoice Number", "Invoice Date", "Balance"},
     {{customer, "Client Name"}, {date, "Invoice Date"}, {amount, "Amount", "Currency"}, {status, "Status"}}},
    {"Zoho Invoice payments export", "en", {}, {"Payment Number", "Customer Name", "Invoice Number"},
     {{customer, "Customer ID"}, {customer, "Customer Name"}, {email, "Email"}, {date, "Date"},
      {date, "Payment Date"}, {amount, "Amount", "Currency Code"}, {amount, "Amount Applied", "Currency Code"},
      {status, "Status"}}},
    {"Zoho Invoice invoices export", "en", {}, {"Invoice Number", "Invoice Status", "Customer Name", "Balance"},
     {{customer, "Customer ID"}, {customer, "Customer Name"}, {date, "Invoice Date"},
      {amount, "Total", "Currency Code"}, {status, "Invoice Status"}}},
    {"FreshBooks invoices export", "en", {}, {"Invoice #", "Date Issued", "Invoice Status"},
     {{customer, "Client Name"}, {customer, "Organization"}, {email, "Email"}, {date, "Date Paid"},
      {date, "Date Issued"}, {amount, "Amount Paid", "Currency"}, {amount, "Amount", "Currency"},
      {status, "Invoice Status"}}},
    {"FreshBooks payments export", "en", {}, {"Client", "Invoice #", "Payment Type"},
     {{customer, "Client"}, {date, "Date"}, {amount, "Amount", "Currency"}}},
    {"Wave invoices export", "en", {}, {"Invoice Number", "Customer", "Invoice Date", "Amount Due", "Total"},
     {{customer, "Customer"}, {email, "Customer Email"}, {date, "Invoice Date"}, {amount, "Amount Paid", "Currency"},
      {amount, "Total", "Currency"}, {status, "Status"}}},

    // Invoice Ninja's older exports, which start with a title line and the
    // kind of list. An invoice counts by what was paid on it.
    {"Invoice Ninja invoices export (v4)", "en", {}, {"Invoice Number", "Amount", "Paid", "PO Number", "Invoice Date"},
     {{customer, "Client"}, {email, "Email"}, {date, "Invoice Date"}, {amount, "Paid"}, {status, "Status"}}},
    {"Invoice Ninja payments export (v4)", "en", {}, {"Client", "Invoice Number", "Amount", "Date"},
     {{customer, "Client"}, {date, "Date"}, {amount, "Amount"}}, mdy},
    {"Invoice Ninja recurring invoices export (v4)", "en",
     "This is a list of recurring invoices: one row per recurring profile with its frequency, not the "
     "payments made, so revenue cannot be followed month by month. Export the payments instead.",
     {"Auto Bill", "Frequency", "Remaining Cycles", "Start Date"}, {}},
    {"Invoice2go invoices export", "en", {}, {"DocumentNumber", "DocumentStatus", "AmountPaidAmount", "EmailRecipient"},
     {{customer, "Name"}, {email, "EmailRecipient"}, {date, "DatePaid"}, {date, "DocumentDate"},
      {amount, "AmountPaidAmount", "CurrencyCode"}, {status, "DocumentStatus"}}},
    {"Invoicely invoices export", "en", {}, {"Due", "Details", "Client", "Total"},
     {{customer, "Client"}, {date, "Date"}, {amount, "Total"}, {status, "Status"}}},

    // Files that hold money, but not payments per customer.
    {"App Store financial report", "en",
     "This is an App Store financial report: units and proceeds per product and country over a period, "
     "with no subscriber on any row, so payments cannot be followed per customer. Download the "
     "Subscriber report instead.",
     {"Partner Share", "Extended Partner Share", "Customer Price", "Apple Identifier"}, {}},
    {"Braintree transaction fee report", "en",
     "This is a Braintree transaction fee report: the fees on each sale, with no customer on any row, so "
     "payments cannot be followed per customer. Download the transactions from Transactions > Search "
     "instead.",
     {"Merchant Account ID", "Presentment Amount", "Braintree Total Amount", "Total Fee Amount"}, {}},
    {"Stripe application fees export", "en",
     "This is a Stripe application fees export: the fees a platform took from its connected accounts, "
     "not customers' payments. Export the payments instead.",
     {"Application ID", "User ID", "Amount Refunded", "Transaction ID"}, {}},
    {"Wave accounting transactions export", "en",
     "This is a Wave accounting transactions export: each entry is listed once for every account it "
     "touches, so adding its rows counts the same money more than once. Export the invoices instead.",
     {"Transaction Line Description", "Debit Amount (Two Column Approach)", "Credit Amount (Two Column Approach)",
      "Account Group"}, {}},
};

std::size_t signatureSize(const ExportLayout& layout) {
    return static_cast<std::size_t>(std::count_if(std::begin(layout.signature), std::end(layout.signature),
                                                   [](std::string_view header) { return !header.empty(); }));
}

}  // namespace

std::span<const ExportLayout> exportLayouts() { return kLayouts; }

const ExportLayout* recognizeLayout(const LoadedTable& table) {
    // Each layout's signature folded once per process; it is asked for on
    // every table the columns are recognised on, several times a report.
    static const auto signatures = [] {
        std::vector<std::vector<std::string>> all;
        for (const ExportLayout& layout : kLayouts) {
            std::vector<std::string>& folded = all.emplace_back();
            for (const std::string_view header : layout.signature)
                if (!header.empty()) folded.push_back(foldHeaderText(header));
        }
        return all;
    }();
    std::set<std::string, std::less<>> headers;
    for (const std::string& header : table.headers()) headers.insert(foldHeaderText(header));
    const ExportLayout* best = nullptr;
    for (std::size_t at = 0; at < std::size(kLayouts); ++at) {
        const std::vector<std::string>& signature = signatures[at];
        const bool holdsAll = std::all_of(signature.begin(), signature.end(),
                                          [&](const std::string& header) { return headers.contains(header); });
        if (holdsAll && (!best || signatureSize(kLayouts[at]) > signatureSize(*best))) best = &kLayouts[at];
    }
    return best;
}

}  // namespace tallyrise

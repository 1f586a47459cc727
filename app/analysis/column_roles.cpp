/*
 * Picks a column of a payments table for each role and records why it was picked. The headers are
 * folded first, then a recognised layout is asked, then the header words; for the payment roles
 * the cells under a matching column can also rule it out. Roles are settled in the order of
 * kAllColumnRoles, because the currency is looked up from the amount column found before it. The
 * fallback functions ask the layout again themselves, so they need only the table. describeColumns
 * finally merges the recognised columns with the values a run uses into the data check.
 */
#include "analysis/column_roles.hpp"

#include <algorithm>
#include <map>

#include "analysis/column_evidence.hpp"
#include "analysis/column_mapping.hpp"
#include "analysis/header_aliases.hpp"
#include "analysis/header_folding.hpp"
#include "analysis/row_screening.hpp"

namespace tallyrise {
namespace {

// Looks for the words anywhere in the text, not as whole words, so a short one also matches inside
// a longer one. The words are in folded form, and the text has to be folded too.
bool holdsAny(const std::string& text, std::initializer_list<std::string_view> words) {
    return std::any_of(words.begin(), words.end(),
                       [&](std::string_view word) { return text.find(word) != std::string::npos; });
}

// Amounts that are not what the customer paid, in the interface's
// languages, folded: fees, taxes, discounts, shipping, balances, refunds,
// and columns of currency codes.
bool namesOtherAmount(const std::string& header) {
    return holdsAny(header, {"fee", "tax", "vat", "discount", "shipping", "handling", "balance", "currency",
                             "refund", "commission", "gebuhr", "steuer", "mwst", "rabatt", "versand", "guthaben",
                             "wahrung", "erstatt", "tarifa", "comision", "impuesto", "descuento", "envio",
                             "saldo", "divisa", "moneda", "reembolso", "frais", "taxe", "remise", "livraison",
                             "solde", "devise", "rembours", "desconto", "frete", "moeda", "imposto"});
}

// A prefix test with one exception: "netamount" is a net amount, while a header starting with
// "network" is not.
bool isNetAmount(const std::string& header) {
    return header.starts_with("net") && !header.starts_with("network");
}

bool isGrossAmount(const std::string& header) { return holdsAny(header, {"gross", "brutto", "bruto", "brut"}); }

// Headers of a number that is new on every row: an order, a transaction, an invoice.
bool namesRowNumber(const std::string& header) {
    // The three short words must be the whole header: searched for inside it, "id" would match
    // "paid" and "no" would match "notes".
    return header == "id" || header == "no" || header == "nr" ||
           holdsAny(header, {"order", "transaction", "invoice", "receipt", "charge", "payment", "purchase",
                             "number", "bestell", "rechnung", "pedido", "factura", "commande", "facture"});
}

// Periods that are not the billing interval: of late fees, reminders,
// trials and payment terms, in the interface's languages, folded.
bool namesOtherPeriod(const std::string& header) {
    return holdsAny(header, {"fee", "late", "reminder", "trial", "terms", "gebuhr", "mahnung", "testphase",
                             "recargo", "recordatorio", "prueba", "frais", "relance", "essai"});
}

// Headers that name something of the customer other than who they are.
bool namesCustomerDetail(const std::string& header) {
    return holdsAny(header, {"currency", "price", "amount", "country", "total"});
}

// Position c of the result is column c of the table. The functions below return such positions as
// column numbers, so no header may be skipped, not even a blank one.
std::vector<std::string> foldedHeaders(const LoadedTable& table) {
    std::vector<std::string> folded;
    folded.reserve(table.columnCount());
    for (const std::string& header : table.headers()) folded.push_back(foldHeaderText(header));
    return folded;
}

// Takes the header raw or folded, as it is folded here. When several columns share a folded
// header, the leftmost wins.
std::optional<std::size_t> columnWithHeader(const std::vector<std::string>& headers, std::string_view header) {
    // A layout entry may name no currency header; without this test its empty text could match a
    // column whose own header is blank.
    if (header.empty()) return std::nullopt;
    const std::string folded = foldHeaderText(header);
    for (std::size_t c = 0; c < headers.size(); ++c)
        if (headers[c] == folded) return c;
    return std::nullopt;
}

// The column of the first of the layout's headers for the role that the table holds.
std::optional<std::size_t> layoutColumn(const ExportLayout& layout, const std::vector<std::string>& headers,
                                        ColumnRole role) {
    // The order of the layout's entries decides, not that of the table's columns: the first entry
    // present wins even if a later one stands further left.
    for (const LayoutColumn& entry : layout.columns)
        if (entry.role == role)
            if (const auto column = columnWithHeader(headers, entry.header)) return column;
    return std::nullopt;
}

// The option's own aliases for a payment role.
std::vector<std::string> optionAliases(ColumnRole role, std::span<const ToolOption> options) {
    // An option belongs to a role when its id equals the role's name. Without such an option the
    // list is empty, and the role is matched by the words of foldedHeaderAliases alone.
    for (const ToolOption& option : options)
        if (option.id == columnRoleName(role)) return option.aliases;
    return {};
}

// One role's choice among the columns that match its aliases.
class HeaderChoice {
public:
    // `primaryAliases`: the option's own aliases, folded.
    HeaderChoice(const LoadedTable& table, const std::vector<std::string>& headers, ColumnRole role,
                 std::vector<std::string> primaryAliases)
        : table_(table), headers_(headers), role_(role), primaryAliases_(std::move(primaryAliases)) {}

    // Takes the matching column keys in order of preference. With two amount matches, the first
    // headed as a fee and the second fitting, the second is returned with the reason cells, even
    // though it was the header that ruled out the first.
    std::optional<RoleColumn> choose(const std::vector<std::string>& matches, bool required) {
        if (matches.empty()) return std::nullopt;
        if (!plainlyWrong(matches, 0)) return RoleColumn{role_, matches.front(), ColumnReason::header};
        for (std::size_t m = 1; m < matches.size(); ++m)
            if (!plainlyWrong(matches, m)) return RoleColumn{role_, matches[m], ColumnReason::cells};
        // Every match has been ruled out by now. A required role still gets the first one, with
        // the reason header, as nothing better took its place.
        if (required) return RoleColumn{role_, matches.front(), ColumnReason::header};
        return std::nullopt;
    }

private:
    // Dereferences without a test, so the key must be one of this table's. The keys passed in come
    // from matching the same table.
    std::size_t columnOf(const std::string& key) const { return *table_.columnIndex(key); }
    // Whether the header holds one of the option's own aliases, rather than
    // a plan, a recurrence or a word of another language.
    bool namesInterval(const std::string& header) const {
        return std::any_of(primaryAliases_.begin(), primaryAliases_.end(),
                           [&](const std::string& alias) { return header.find(alias) != std::string::npos; });
    }
    // Looks at a column's cells once and keeps the result, since the net and gross comparison may
    // ask for the same column repeatedly. plainlyWrong holds a reference from here while further
    // columns are added; that works because a std::map does not move its elements on insertion,
    // which a vector would.
    const ColumnCells& cellsOf(std::size_t column) {
        auto found = cells_.find(column);
        if (found == cells_.end()) found = cells_.emplace(column, lookAtCells(table_, column)).first;
        return found->second;
    }

    // Receives all the matches and not just one, because a net amount is judged by what stands
    // beside it. The cells are tested before the header, so a column with unsuitable cells is out
    // whatever it is called.
    bool plainlyWrong(const std::vector<std::string>& matches, std::size_t m) {
        const std::size_t column = columnOf(matches[m]);
        const ColumnCells& cells = cellsOf(column);
        if (!cellsSuit(role_, cells)) return true;
        const std::string& header = headers_[column];
        switch (role_) {
        case ColumnRole::amount:
            if (namesOtherAmount(header)) return true;
            // A net amount is after fees: the gross one beside it is what the customer paid.
            if (isNetAmount(header))
                return std::any_of(matches.begin(), matches.end(), [&](const std::string& other) {
                    // The gross column has to pass the amount tests itself before it displaces the
                    // net one. A gross column of fees, or one whose cells are no amounts, leaves
                    // the net amount standing, as does a table with no gross column.
                    const std::size_t c = columnOf(other);
                    return isGrossAmount(headers_[c]) && !namesOtherAmount(headers_[c]) &&
                           cellsSuit(ColumnRole::amount, cellsOf(c));
                });
            return false;
        case ColumnRole::interval:
            // How often a late fee, a reminder or a trial repeats is no billing interval.
            if (namesOtherPeriod(header)) return true;
            // A plan name or a recurrence carries the interval only when it names one.
            return !namesInterval(header) && cells.intervalWords == 0;
        case ColumnRole::customer:
            // Repeated values are what tell a customer from a row number. An order column with 5
            // filled cells and 5 distinct values is ruled out; with 4 distinct values it stays.
            // Below 3 filled cells uniqueness says too little, so the column stays as well.
            return namesCustomerDetail(header) ||
                   (cells.filled >= 3 && cells.distinct == cells.filled && namesRowNumber(header));
        // Date and status columns are judged by their cells alone.
        default: return false;
        }
    }

    // The table and the folded headers are held by reference, so both must outlive this object.
    // recognizeColumns uses it as a temporary within one statement.
    const LoadedTable& table_;
    const std::vector<std::string>& headers_;
    ColumnRole role_;
    std::vector<std::string> primaryAliases_;
    std::map<std::size_t, ColumnCells> cells_;
};

// These roles are chosen through HeaderChoice, with option aliases and a look at the cells. The
// others follow rules of their own in recognizeColumns.
bool isPaymentRole(ColumnRole role) {
    return role == ColumnRole::customer || role == ColumnRole::date || role == ColumnRole::amount ||
           role == ColumnRole::interval || role == ColumnRole::status;
}

bool isRequired(ColumnRole role) {
    return role == ColumnRole::customer || role == ColumnRole::date || role == ColumnRole::amount;
}

// A column named like a customer's name: a customer word and a name word
// in one header ("Customer Name", "Billing Name", "Nombre del cliente").
std::optional<std::size_t> customerNameColumn(const std::vector<std::string>& headers) {
    // Held by value, so that the words added next count for this search only.
    std::vector<std::string> customerWords = foldedHeaderAliases(ColumnRole::customer);
    customerWords.insert(customerWords.end(), {"customer", "billing", "account"});
    const std::vector<std::string>& nameWords = foldedHeaderAliases(ColumnRole::name);
    const auto holdsOneOf = [](const std::string& header, const std::vector<std::string>& words) {
        return std::any_of(words.begin(), words.end(),
                           [&](const std::string& word) { return header.find(word) != std::string::npos; });
    };
    // Both lists are searched within the same header, so the order of the two words does not
    // matter: "Customer Name" and "Nombre del cliente" both qualify. The leftmost such header
    // wins.
    for (std::size_t c = 0; c < headers.size(); ++c)
        if (holdsOneOf(headers[c], customerWords) && holdsOneOf(headers[c], nameWords)) return c;
    return std::nullopt;
}

std::optional<std::size_t> emailColumn(const LoadedTable& table, const std::vector<std::string>& headers,
                                       std::optional<std::size_t> except) {
    for (const std::string& key : matchFoldedAliases(table, headers, foldedHeaderAliases(ColumnRole::email))) {
        const std::size_t column = *table.columnIndex(key);
        // An empty `except` differs from every column number, so it excludes nothing. A header
        // that matches but has few addresses under it is passed over for the next match.
        if (column != except && mostlyEmails(table, column)) return column;
    }
    return std::nullopt;
}

// The column of a role that describes the row (its type, a recurring
// flag, a refund, live or test) when no layout names it.
std::optional<std::size_t> firstHeaderWhere(const std::vector<std::string>& headers,
                                            bool (*test)(const std::string& header)) {
    // The test is a plain function pointer, so a lambda passed as one must capture nothing.
    for (std::size_t c = 0; c < headers.size(); ++c)
        if (test(headers[c])) return c;
    return std::nullopt;
}

// Only headers are read here, never cells. Words that are common inside other headers, such as
// "type", must be the whole header, so "cardtype" is no row type, while "refund" and "recurring"
// may stand anywhere in it.
std::optional<std::size_t> columnForOtherRole(ColumnRole role, const std::vector<std::string>& headers) {
    switch (role) {
    case ColumnRole::rowType:
        return firstHeaderWhere(headers, [](const std::string& h) {
            return h == "type" || h == "kind" || h == "typ" || h == "tipo" || h == "transactiontype" ||
                   h == "eventtype" || h == "recordtype" || h == "reportingcategory";
        });
    case ColumnRole::recurring:
        return firstHeaderWhere(headers, [](const std::string& h) {
            return holdsAny(h, {"recurring"}) || h == "subscription" || h == "subscriptionid";
        });
    case ColumnRole::refunded:
        return firstHeaderWhere(headers, [](const std::string& h) { return holdsAny(h, {"refund"}); });
    case ColumnRole::mode:
        return firstHeaderWhere(headers, [](const std::string& h) { return h == "livemode"; });
    default: return std::nullopt;
    }
}

}  // namespace

// The pointer reaches into the vector, so it is good only until a column is added.
// recognizeColumns finishes with the amount's pointer before its next push_back.
const RoleColumn* ColumnRecognition::column(ColumnRole role) const {
    for (const RoleColumn& c : columns)
        if (c.role == role) return &c;
    return nullptr;
}

ColumnRecognition recognizeColumns(const LoadedTable& table, std::span<const ToolOption> options) {
    ColumnRecognition recognition;
    // Set before the early return below, so that describeColumns can still name the layout of a
    // file that gets no columns.
    recognition.layout = recognizeLayout(table);
    if (table.rowCount() == 0 || (recognition.layout && !recognition.layout->notPayments.empty()))
        return recognition;
    const std::vector<std::string> headers = foldedHeaders(table);
    const auto keyOf = [&](std::size_t column) { return table.keys()[column]; };

    for (const ColumnRole role : kAllColumnRoles) {
        if (recognition.layout)
            if (const auto column = layoutColumn(*recognition.layout, headers, role)) {
                // A layout's column is taken on its header alone, without a look at the cells, and
                // the header words get no say for this role.
                recognition.columns.push_back({role, keyOf(*column), ColumnReason::knownLayout});
                continue;
            }
        std::optional<RoleColumn> chosen;
        if (isPaymentRole(role)) {
            // The option's own aliases are kept apart from the joined list, as HeaderChoice must
            // tell an interval header from a mere plan or recurrence word. They are copied into
            // the joined list before being moved away.
            std::vector<std::string> primary;
            for (const std::string& alias : optionAliases(role, options)) primary.push_back(foldHeaderText(alias));
            std::vector<std::string> aliases = primary;
            const std::vector<std::string>& more = foldedHeaderAliases(role);
            aliases.insert(aliases.end(), more.begin(), more.end());
            chosen = HeaderChoice(table, headers, role, std::move(primary))
                         .choose(matchFoldedAliases(table, headers, aliases), isRequired(role));
        } else if (role == ColumnRole::currency) {
            // Without an amount column no currency is looked for. An amount known from the layout
            // can only get a currency that the layout gives too, which is why the currency takes
            // over that reason; for another amount the reason is header.
            if (const RoleColumn* amount = recognition.column(ColumnRole::amount))
                if (const auto column = currencyColumnFor(table, *table.columnIndex(amount->key)))
                    chosen = RoleColumn{role, keyOf(*column),
                                        amount->reason == ColumnReason::knownLayout ? ColumnReason::knownLayout
                                                                                     : ColumnReason::header};
        } else {
            // Nothing is excluded for the e-mail, so one column may be both customer and e-mail.
            // The customer fallback is where the two must differ.
            const auto column = role == ColumnRole::email  ? emailColumn(table, headers, std::nullopt)
                                : role == ColumnRole::name ? customerNameColumn(headers)
                                                           : columnForOtherRole(role, headers);
            if (column) chosen = RoleColumn{role, keyOf(*column), ColumnReason::header};
        }
        if (chosen) recognition.columns.push_back(std::move(*chosen));
    }
    return recognition;
}

// Unlike recognizeColumns, this also answers for a table without rows or a layout that holds no
// payments. A role outside the four describing ones gets a column from a layout only.
std::optional<DescribingColumn> describingColumn(const LoadedTable& table, ColumnRole role) {
    const std::vector<std::string> headers = foldedHeaders(table);
    if (const ExportLayout* layout = recognizeLayout(table))
        if (const auto column = layoutColumn(*layout, headers, role)) return DescribingColumn{*column, true};
    if (const auto column = columnForOtherRole(role, headers)) return DescribingColumn{*column, false};
    return std::nullopt;
}

// The amount column must be a valid position in the table, as its header is read without a range
// check.
std::optional<std::size_t> currencyColumnFor(const LoadedTable& table, std::size_t amountColumn) {
    const std::vector<std::string> headers = foldedHeaders(table);
    if (const ExportLayout* layout = recognizeLayout(table)) {
        for (const LayoutColumn& entry : layout->columns) {
            // Skips the layout's other amounts, and those the table lacks, whose empty result
            // equals no column number. If no entry fits, say for an amount chosen by hand, the
            // loop ends and the header rules below apply.
            if (entry.role != ColumnRole::amount || columnWithHeader(headers, entry.header) != amountColumn) continue;
            // A currency paired with this very amount goes before the layout's general one, since
            // a layout may list several amounts, each in its own currency.
            if (const auto paired = columnWithHeader(headers, entry.currency)) return paired;
            if (const auto column = layoutColumn(*layout, headers, ColumnRole::currency)) return column;
            // The layout's amount is in one currency: nothing to warn about.
            return std::nullopt;
        }
    }
    // "Amount (Merchant Currency)" beside "Merchant Currency".
    const std::string& header = table.headers()[amountColumn];
    // Searching from the end takes the last brackets: "Amount (net) (Merchant Currency)" gives
    // "Merchant Currency".
    const std::size_t open = header.rfind('(');
    const std::size_t close = header.rfind(')');
    // The closing bracket must come after the opening one, or the unsigned length below would wrap
    // around to a huge number.
    if (open != std::string::npos && close != std::string::npos && close > open) {
        // columnWithHeader folds this text a second time, so folding has to leave already folded
        // text unchanged.
        const std::string qualifier = foldHeaderText(std::string_view(header).substr(open + 1, close - open - 1));
        // Brackets may hold something else, as in "Amount (gross)". Then the search goes on to the
        // first currency column.
        if (holdsAny(qualifier, {"currency", "wahrung", "devise", "moneda", "divisa", "moeda"}))
            if (const auto column = columnWithHeader(headers, qualifier)) return column;
    }
    return firstColumnWhere(table, isCurrencyKey);
}

std::optional<std::size_t> customerFallbackColumn(const LoadedTable& table, std::size_t customerColumn) {
    const std::vector<std::string> headers = foldedHeaders(table);
    // The loop over roles is the outer one, so any e-mail column of the layout comes before any
    // name column, whatever order the layout lists them in. An entry that is the customer column
    // itself is passed over and the search continues.
    if (const ExportLayout* layout = recognizeLayout(table))
        for (const ColumnRole role : {ColumnRole::email, ColumnRole::name})
            for (const LayoutColumn& entry : layout->columns)
                if (entry.role == role)
                    if (const auto column = columnWithHeader(headers, entry.header); column && *column != customerColumn)
                        return column;
    if (const auto column = emailColumn(table, headers, customerColumn)) return column;
    if (const auto column = customerNameColumn(headers); column && *column != customerColumn) return column;
    return std::nullopt;
}

std::optional<std::size_t> dateFallbackColumn(const LoadedTable& table, std::size_t dateColumn) {
    const ExportLayout* layout = recognizeLayout(table);
    if (!layout || !layout->dateFallsBack) return std::nullopt;
    const std::vector<std::string> headers = foldedHeaders(table);
    // Turns true once the chosen date column has been met in the layout's order. With date entries
    // at columns 2, absent and 5, a date column of 2 falls back to 5, and a date column of 5 has
    // nothing after it.
    bool pastChosen = false;
    for (const LayoutColumn& entry : layout->columns) {
        if (entry.role != ColumnRole::date) continue;
        const auto column = columnWithHeader(headers, entry.header);
        // Tested before the flag is updated, so the entry that sets the flag is not returned as
        // its own fallback. A date column that is not in the layout never sets it, and the result
        // is nothing.
        if (pastChosen && column) return column;
        pastChosen = pastChosen || column == dateColumn;
    }
    return std::nullopt;
}

// Recognises the columns anew; a caller that already has a recognition can pass it to the other
// overload and spare that work.
void describeColumns(const LoadedTable& table, std::span<const ToolOption> options, const OptionValues& values,
                     DataCheck& check) {
    describeColumns(table, recognizeColumns(table, options), values, check);
}

void describeColumns(const LoadedTable& table, const ColumnRecognition& recognition, const OptionValues& values,
                     DataCheck& check) {
    if (recognition.layout) check.layout = std::string(recognition.layout->name);
    // The columns are replaced on each call, so calling again does not pile them up. The layout's
    // name is written only when there is a layout.
    check.columns.clear();
    // The currency read is the one of the amount read, which may be chosen by hand.
    std::optional<RoleColumn> currencyOfAmount;
    // Left empty when the values name no amount, or one that is not a column of this table.
    if (const auto amount = values.find(std::string(columnRoleName(ColumnRole::amount)));
        amount != values.end() && table.columnIndex(amount->second))
        if (const auto column = currencyColumnFor(table, *table.columnIndex(amount->second))) {
            const RoleColumn* recognised = recognition.column(ColumnRole::currency);
            // Keeps the recognised reason when both ways lead to the same column. A hand-chosen
            // amount can lead to another currency column, which then counts as found by its
            // header.
            currencyOfAmount = recognised && recognised->key == table.keys()[*column]
                                   ? *recognised
                                   : RoleColumn{ColumnRole::currency, table.keys()[*column], ColumnReason::header};
        }
    for (const ColumnRole role : kAllColumnRoles) {
        // Once the values have an amount entry, the recognised currency is no longer used by
        // itself, as it may belong to a different amount. If that amount has no currency column,
        // the role is left out unless the values name one.
        const RoleColumn* recognised = role == ColumnRole::currency && values.contains("amount")
                                           ? (currencyOfAmount ? &*currencyOfAmount : nullptr)
                                           : recognition.column(role);
        // Starts as chosen by hand and is corrected only when the key is the recognised one. With
        // "gross" recognised and "net" in the values, the entry shows "net" as chosen.
        ColumnUse use{std::string(columnRoleName(role)), {}, {}, ColumnReason::chosen};
        if (const auto chosen = values.find(use.role); chosen != values.end()) {
            // An empty value leaves the role without a column; it does not bring back the
            // recognised one. Only a role with no entry at all does that.
            if (chosen->second.empty()) continue;
            use.key = chosen->second;
            if (recognised && recognised->key == use.key) use.reason = recognised->reason;
        } else if (recognised) {
            use.key = recognised->key;
            use.reason = recognised->reason;
        } else {
            continue;
        }
        const auto column = table.columnIndex(use.key);
        // A key that is not in the table is dropped, so each entry in the check has a real header.
        if (!column) continue;
        use.header = table.headers()[*column];
        check.columns.push_back(std::move(use));
    }
}

}  // namespace tallyrise

/*
 * Presents the data check of the shown report to QML as a list of the reasons rows were left out,
 * plus a set of scalar properties and two child lists of statuses and types. A new report is
 * swapped in within a model reset, then the child lists are rebuilt and one signal makes the
 * bindings read again. The scalar getters work their values out from the report on each call and
 * cache nothing, so they depend on that signal being emitted after every change of report or
 * number style.
 */
#include "ui/models/data_check_model.hpp"

#include <QStringList>
#include <QVariantList>

#include <algorithm>
#include <climits>

#include "analysis/number_format.hpp"
#include "base/printable_text.hpp"
#include "report/data_check_text.hpp"
#include "ui/l10n/localization.hpp"
#include "ui/platform/utf8_text.hpp"

namespace tallyrise {
namespace {

// Counts are std::size_t in the report but int in QML. A count above the int range stops at
// INT_MAX: 3000000000 rows show as 2147483647 instead of turning negative.
int toInt(std::size_t count) { return static_cast<int>(std::min<std::size_t>(count, INT_MAX)); }

// "USD 120, EUR 30".
QString valueList(const std::vector<ValueCount>& values) {
    // Keeps the order the report gives and does no sorting. An empty list yields an empty string.
    QStringList parts;
    for (const ValueCount& value : values)
        parts.append(toQ(printableText(value.value)) + u' ' + QString::number(value.rows));
    return parts.join(QStringLiteral(", "));
}

// Amounts and shares in the interface language's style.
QString money(double amount) { return toQ(formatMoney(amount, shownNumberStyle())); }

// Turns report values into finished display texts. The amounts are formatted here in the number
// style of the moment, so the records go stale when that style changes and have to be built again.
// The key is passed on without printableText, because it identifies the value while the first
// field is for showing.
std::vector<ValueRecord> valueRecords(const ValueList& list) {
    std::vector<ValueRecord> records;
    for (const ValueRows& value : list.values) {
        QStringList rows;
        for (const std::size_t row : value.firstRows) rows.append(QString::number(row));
        // The fields are filled by position, in the order ValueRecord declares them. Several
        // neighbours are all QString, so swapping two of them, or adding a field in the middle of
        // the struct, would still compile and show the wrong text.
        records.push_back({toQ(printableText(value.value, TextPlace::cell)), toQ(value.key),
                        toQ(valueMeaningLabel(value.meaning)), value.counted, toInt(value.money.rows),
                        money(value.money.amount), rows.join(QStringLiteral(", "))});
    }
    return records;
}

}  // namespace

// These names are what QML delegates bind to. A new role needs an entry here as well as a case in
// data().
QHash<int, QByteArray> ValueRecord::roleNames() {
    return {{ValueRole, "value"},     {KeyRole, "key"},   {MeaningRole, "meaning"},    {CountedRole, "counted"},
            {RowsRole, "rows"},       {AmountRole, "amount"}, {FirstRowsRole, "firstRows"}};
}

QVariant ValueRecord::data(int role) const {
    switch (role) {
    case ValueRole: return value;
    case KeyRole: return key;
    case MeaningRole: return meaning;
    case CountedRole: return counted;
    case RowsRole: return rows;
    case AmountRole: return amount;
    case FirstRowsRole: return firstRows;
    }
    return {};
}

// The child lists are members that also get this model as their parent. Members are destroyed
// before the QObject base, so they leave the parent's child list before it would delete its
// children.
DataCheckModel::DataCheckModel(QObject* parent)
    : QAbstractListModel(parent), statusValues_(this), typeValues_(this) {}

// Gives the getters something to read when no report is set: an empty check, so they yield zeros
// and empty texts without testing for null. The reference points into the held report, so it must
// not be kept across showReport().
const DataCheck& DataCheckModel::check() const {
    static const DataCheck none;
    return report_ ? report_->dataCheck : none;
}

void DataCheckModel::showReport(const AnalysisReportPtr& report) {
    if (report == report_) return;
    // rowCount() and data() read report_ directly, so it may change only between the begin and end
    // of the reset. The child lists and the signal follow afterwards, when the new report is
    // already in place.
    beginResetModel();
    report_ = report;
    endResetModel();
    restyle();
}

// Only the two child lists store formatted amounts, so only they are rebuilt; the other amounts
// are formatted anew when the signal makes bindings read them. The rows of this model hold no
// amounts and need no reset. The signal comes last, so that listeners find the lists already up to
// date.
void DataCheckModel::restyle() {
    statusValues_.replace(valueRecords(check().rowMeaning.statuses));
    typeValues_.replace(valueRecords(check().rowMeaning.types));
    Q_EMIT checkChanged();
}

// A flat list has no rows beneath a row, hence 0 for a valid parent.
int DataCheckModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(check().leftOut.size());
}

QVariant DataCheckModel::data(const QModelIndex& index, int role) const {
    // Rejects invalid indexes, rows out of range and indexes of another model, which is what
    // allows the unchecked subscript below.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
    const LeftOutRows& rows = check().leftOut[static_cast<std::size_t>(index.row())];
    switch (role) {
    case ReasonRole: return toQ(leftOutReasonName(rows.reason));
    case Qt::DisplayRole:
    case LabelRole: return toQ(leftOutReasonLabel(rows.reason));
    case CountRole: return toInt(rows.count);
    case ExampleRowsRole: {
        QVariantList numbers;
        for (const RowExample& example : rows.examples) numbers.append(toInt(example.row));
        return numbers;
    }
    case ExampleTextsRole: {
        QStringList texts;
        // A cell can span lines or hold control characters: one line each.
        for (const RowExample& example : rows.examples) texts.append(toQ(printableText(example.text, TextPlace::cell)));
        return texts;
    }
    // The subtraction is unsigned, so the examples are capped at the count first. With 12 rows and
    // 5 examples this gives 7; with more examples than rows it gives 0 instead of wrapping to a
    // huge number.
    case MoreRole: return toInt(rows.count - std::min(rows.count, rows.examples.size()));
    }
    return {};
}

QHash<int, QByteArray> DataCheckModel::roleNames() const {
    return {{ReasonRole, "reason"},           {LabelRole, "label"},
            {CountRole, "count"},             {ExampleRowsRole, "exampleRows"},
            {ExampleTextsRole, "exampleTexts"}, {MoreRole, "more"}};
}

bool DataCheckModel::available() const { return hasDataCheck(check()); }
int DataCheckModel::rowsRead() const { return toInt(check().rowsRead); }
int DataCheckModel::rowsUsed() const { return toInt(check().rowsUsed); }

int DataCheckModel::rowsLeftOut() const {
    // Summed in std::size_t and limited once at the end, so several large counts cannot overflow
    // int on the way.
    std::size_t total = 0;
    for (const LeftOutRows& rows : check().leftOut) total += rows.count;
    return toInt(total);
}

QString DataCheckModel::mainReason() const {
    const auto& leftOut = check().leftOut;
    // The first of equals: the reasons are in the order rows are screened.
    const auto most = std::max_element(leftOut.begin(), leftOut.end(),
                                       [](const LeftOutRows& a, const LeftOutRows& b) { return a.count < b.count; });
    // For an empty list max_element returns end(), which must not be dereferenced.
    return most == leftOut.end() ? QString() : toQ(leftOutReasonLabel(most->reason));
}
bool DataCheckModel::allRowsUsed() const { return check().leftOut.empty(); }
int DataCheckModel::blankCustomer() const { return toInt(check().blankCustomer); }
QString DataCheckModel::lastDate() const { return toQ(check().lastDate); }
QString DataCheckModel::partialMonth() const { return toQ(check().partialMonth.value_or("")); }
QString DataCheckModel::currencies() const { return valueList(check().currencies); }
QString DataCheckModel::statusWarnings() const { return valueList(check().statusWarnings); }

int DataCheckModel::customerFallbackRows() const { return toInt(check().customerFallbackRows); }
QString DataCheckModel::customerFallbackHeader() const { return toQ(printableText(check().customerFallbackHeader)); }
int DataCheckModel::skippedLines() const { return toInt(check().skippedLines); }
int DataCheckModel::farDateRows() const { return check().farDates ? toInt(check().farDates->count) : 0; }

// Walks the same examples in the same order as farDateFileRows(), so the first date belongs to the
// first row number, and so on. A change to one has to be made in the other.
QString DataCheckModel::farDates() const {
    QStringList dates;
    if (check().farDates)
        for (const RowExample& example : check().farDates->examples)
            dates.append(toQ(printableText(example.text, TextPlace::cell)));
    return dates.join(QStringLiteral(", "));
}

QString DataCheckModel::farDateFileRows() const {
    QStringList rows;
    if (check().farDates)
        for (const RowExample& example : check().farDates->examples) rows.append(QString::number(example.row));
    return rows.join(QStringLiteral(", "));
}

QString DataCheckModel::currency() const { return toQ(printableText(check().currency, TextPlace::cell)); }

// Two passes: the first adds up the amounts, the second divides each by that total. Amounts of 870
// and 130 give 0.87 and 0.13, shown as 87.0% and 13.0%. When the total is zero or negative every
// share is shown as zero, which also avoids dividing by zero.
QString DataCheckModel::currencyShares() const {
    const auto& shares = check().currencyShares;
    double total = 0;
    for (const CurrencyShare& share : shares) total += share.amount;
    QStringList parts;
    for (const CurrencyShare& share : shares)
        parts.append(toQ(printableText(share.code, TextPlace::cell)) + u' ' +
                     toQ(formatPercent(total > 0 ? share.amount / total : 0.0, 1, shownNumberStyle())));
    return parts.join(QStringLiteral(", "));
}

int DataCheckModel::unknownIntervalRows() const {
    return check().unknownIntervals ? toInt(check().unknownIntervals->rows) : 0;
}

QString DataCheckModel::unknownIntervals() const {
    QStringList parts;
    if (check().unknownIntervals)
        for (const UnknownInterval& value : check().unknownIntervals->values) {
            QStringList rows;
            for (const std::size_t row : value.firstRows) rows.append(QString::number(row));
            // All three texts go into one arg() call, which replaces the markers in a single pass.
            // With chained calls, a cell that itself contains "%2" would be taken for a marker.
            parts.append(QStringLiteral("\u201C%1\u201D %2 (%3)")
                             .arg(toQ(printableText(value.value, TextPlace::cell)), QString::number(value.rows),
                                  rows.join(QStringLiteral(", "))));
        }
    return parts.join(QStringLiteral(", "));
}

int DataCheckModel::otherIntervalRows() const {
    return check().unknownIntervals ? toInt(check().unknownIntervals->otherRows) : 0;
}

// An empty text means that dateOrder is unset. The getters below then return false, 0 or an empty
// text.
QString DataCheckModel::dateOrderSource() const {
    return check().dateOrder ? toQ(dateOrderSourceName(check().dateOrder->decidedBy)) : QString();
}

// False means either day first or no such date at all; dateOrderSource() tells the two apart.
bool DataCheckModel::datesMonthFirst() const { return check().dateOrder && check().dateOrder->order == DateOrder::mdy; }

QString DataCheckModel::dateExample() const {
    return check().dateOrder ? toQ(printableText(check().dateOrder->example.text, TextPlace::cell)) : QString();
}

int DataCheckModel::dateExampleRow() const { return check().dateOrder ? toInt(check().dateOrder->example.row) : 0; }

QString DataCheckModel::dateExampleRead() const { return check().dateOrder ? toQ(check().dateOrder->read) : QString(); }

// Derived from the reasons themselves: a single notPaid entry is enough, whatever its count.
bool DataCheckModel::statusRowsLeftOut() const {
    const auto& leftOut = check().leftOut;
    return std::any_of(leftOut.begin(), leftOut.end(),
                       [](const LeftOutRows& rows) { return rows.reason == LeftOutReason::notPaid; });
}

int DataCheckModel::otherStatusRows() const { return toInt(check().rowMeaning.statuses.others.rows); }
QString DataCheckModel::otherStatusAmount() const { return money(check().rowMeaning.statuses.others.amount); }
int DataCheckModel::otherTypeRows() const { return toInt(check().rowMeaning.types.others.rows); }
QString DataCheckModel::otherTypeAmount() const { return money(check().rowMeaning.types.others.amount); }
int DataCheckModel::testModeRows() const { return toInt(check().rowMeaning.testMode.rows); }
QString DataCheckModel::testModeAmount() const { return money(check().rowMeaning.testMode.amount); }
int DataCheckModel::oneOffRows() const { return toInt(check().rowMeaning.oneOff.rows); }
QString DataCheckModel::oneOffAmount() const { return money(check().rowMeaning.oneOff.amount); }
QString DataCheckModel::recurringUnused() const { return toQ(printableText(check().rowMeaning.recurringUnused)); }
int DataCheckModel::partlyRefundedRows() const { return toInt(check().rowMeaning.partlyRefunded.rows); }
QString DataCheckModel::partlyRefundedAmount() const { return money(check().rowMeaning.partlyRefunded.amount); }
// The optional keeps two cases apart: no refunded amounts in the file gives an empty text, while a
// refunded total of zero is still formatted as an amount.
QString DataCheckModel::refundedAmount() const {
    const auto& refunded = check().rowMeaning.refunded;
    return refunded ? money(*refunded) : QString();
}
int DataCheckModel::blankStatusRows() const { return toInt(check().rowMeaning.blankStatus); }

}  // namespace tallyrise

#include "ui/models/data_check_model.hpp"

#include <QStringList>
#include <QVariantList>

#include <algorithm>
#include <climits>

#include "base/printable_text.hpp"
#include "report/data_check_text.hpp"

namespace tallyrise {
namespace {

QString toQ(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

int toInt(std::size_t count) { return static_cast<int>(std::min<std::size_t>(count, INT_MAX)); }

// "USD 120, EUR 30".
QString valueList(const std::vector<ValueCount>& values) {
    QStringList parts;
    for (const ValueCount& value : values)
        parts.append(toQ(printableText(value.value)) + u' ' + QString::number(value.rows));
    return parts.join(QStringLiteral(", "));
}

}  // namespace

DataCheckModel::DataCheckModel(QObject* parent) : QAbstractListModel(parent) {}

const DataCheck& DataCheckModel::check() const {
    static const DataCheck none;
    return report_ ? report_->dataCheck : none;
}

void DataCheckModel::showReport(const AnalysisReportPtr& report) {
    if (report == report_) return;
    beginResetModel();
    report_ = report;
    endResetModel();
    Q_EMIT checkChanged();
}

int DataCheckModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(check().leftOut.size());
}

QVariant DataCheckModel::data(const QModelIndex& index, int role) const {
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

bool DataCheckModel::statusRowsLeftOut() const {
    const auto& leftOut = check().leftOut;
    return std::any_of(leftOut.begin(), leftOut.end(),
                       [](const LeftOutRows& rows) { return rows.reason == LeftOutReason::notPaid; });
}

}  // namespace tallyrise

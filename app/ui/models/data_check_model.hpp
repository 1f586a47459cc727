#pragma once
// The data check of the shown report for the results view: how many rows
// were read and counted, one list entry per reason rows were left out (its
// count and first rows), and the values of the notes after them. Everything
// changes together, with the report, so one signal announces it. Labels are
// in the source language; the view translates them.

#include <QAbstractListModel>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "analysis/report.hpp"
#include "ui/models/view_list.hpp"

namespace tallyrise {

// One listed status or type: the cell text (printable), its folded key (what
// counting it names), what it means in the source language ("did not go
// through"), whether it is counted by choice, its rows, their amount
// (formatted) and its first rows in the file ("2, 3, 4").
struct ValueRecord {
    enum Role { ValueRole = Qt::UserRole + 1, KeyRole, MeaningRole, CountedRole, RowsRole, AmountRole, FirstRowsRole };
    QString value;
    QString key;
    QString meaning;
    bool counted = false;
    int rows = 0;
    QString amount;
    QString firstRows;

    static QHash<int, QByteArray> roleNames();
    QVariant data(int role) const;
    bool operator==(const ValueRecord&) const = default;
};

class DataCheckModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the results view")

    // The report holds a data check (hand-made reports may not).
    Q_PROPERTY(bool available READ available NOTIFY checkChanged)
    Q_PROPERTY(int rowsRead READ rowsRead NOTIFY checkChanged)
    Q_PROPERTY(int rowsUsed READ rowsUsed NOTIFY checkChanged)
    // No row was left out: the section starts folded to its summary line.
    Q_PROPERTY(bool allRowsUsed READ allRowsUsed NOTIFY checkChanged)
    // Counted rows without a customer.
    Q_PROPERTY(int blankCustomer READ blankCustomer NOTIFY checkChanged)
    // YYYY-MM-DD, and the month key when the data stops before its end (else empty).
    Q_PROPERTY(QString lastDate READ lastDate NOTIFY checkChanged)
    Q_PROPERTY(QString partialMonth READ partialMonth NOTIFY checkChanged)
    // "USD 120, EUR 30": codes with their counted rows, most first; empty for one currency.
    Q_PROPERTY(QString currencies READ currencies NOTIFY checkChanged)
    // "failed 3, pending 1": statuses that mean not paid, most rows first.
    Q_PROPERTY(QString statusWarnings READ statusWarnings NOTIFY checkChanged)
    // Those rows were left out (the status column is chosen) rather than counted.
    Q_PROPERTY(bool statusRowsLeftOut READ statusRowsLeftOut NOTIFY checkChanged)
    // Counted rows whose blank customer cell was filled from another column
    // (an e-mail or a name), and that column's header.
    Q_PROPERTY(int customerFallbackRows READ customerFallbackRows NOTIFY checkChanged)
    Q_PROPERTY(QString customerFallbackHeader READ customerFallbackHeader NOTIFY checkChanged)
    // Lines above the header row (a title, a period) that were left out.
    Q_PROPERTY(int skippedLines READ skippedLines NOTIFY checkChanged)
    // Rows dated far after the rest (0: none), their first dates and file
    // rows ("2062-06-05, 2099-01-01"; "242, 243").
    Q_PROPERTY(int farDateRows READ farDateRows NOTIFY checkChanged)
    // Whether the check opens by itself: rows were left out, dates look
    // mistyped, intervals name no period, or the order of day and month was guessed.
    Q_PROPERTY(bool opensByItself READ opensByItself NOTIFY checkChanged)
    Q_PROPERTY(QString farDates READ farDates NOTIFY checkChanged)
    Q_PROPERTY(QString farDateFileRows READ farDateFileRows NOTIFY checkChanged)
    // The one currency of the counted rows ("USD"), shown beside the
    // headline; empty for none or several.
    Q_PROPERTY(QString currency READ currency NOTIFY checkChanged)
    // "USD 87.0%, EUR 13.0%": each currency's share of the counted amount,
    // most first; empty unless there are several.
    Q_PROPERTY(QString currencyShares READ currencyShares NOTIFY checkChanged)
    // Counted rows whose interval names no known period (counted as
    // monthly), the texts with their rows and first file rows ("“Gold” 12
    // (2, 5, 9)"), and the rows of texts beyond those listed.
    Q_PROPERTY(int unknownIntervalRows READ unknownIntervalRows NOTIFY checkChanged)
    Q_PROPERTY(QString unknownIntervals READ unknownIntervals NOTIFY checkChanged)
    Q_PROPERTY(int otherIntervalRows READ otherIntervalRows NOTIFY checkChanged)
    // How dates that could be either were read, when one is in the column:
    // what decided ("values", "layout", "guess", "chosen"; empty for no
    // such date), whether month first, and the first such date, its file
    // row and the date read (YYYY-MM-DD).
    Q_PROPERTY(QString dateOrderSource READ dateOrderSource NOTIFY checkChanged)
    Q_PROPERTY(bool datesMonthFirst READ datesMonthFirst NOTIFY checkChanged)
    Q_PROPERTY(QString dateExample READ dateExample NOTIFY checkChanged)
    Q_PROPERTY(int dateExampleRow READ dateExampleRow NOTIFY checkChanged)
    Q_PROPERTY(QString dateExampleRead READ dateExampleRead NOTIFY checkChanged)
    // For the one-line summary under the cards: the rows left out, the label
    // of the reason with the most of them ("" without any).
    Q_PROPERTY(int rowsLeftOut READ rowsLeftOut NOTIFY checkChanged)
    Q_PROPERTY(QString mainReason READ mainReason NOTIFY checkChanged)
    // The statuses and the row types that left rows out or count by choice,
    // most rows first (kValueRoles); the rows of the values not listed.
    Q_PROPERTY(tallyrise::ViewList* statusValues READ statusValues CONSTANT)
    Q_PROPERTY(tallyrise::ViewList* typeValues READ typeValues CONSTANT)
    Q_PROPERTY(int otherStatusRows READ otherStatusRows NOTIFY checkChanged)
    Q_PROPERTY(QString otherStatusAmount READ otherStatusAmount NOTIFY checkChanged)
    Q_PROPERTY(int otherTypeRows READ otherTypeRows NOTIFY checkChanged)
    Q_PROPERTY(QString otherTypeAmount READ otherTypeAmount NOTIFY checkChanged)
    // Test payments left out, one-off sales (left out, or counted by
    // choice), the recurring column the file does not fill (its header, or
    // empty), payments refunded in part with the refunded total ("" when the
    // file has no refunded amounts), counted rows with a blank status.
    // Amounts are formatted.
    Q_PROPERTY(int testModeRows READ testModeRows NOTIFY checkChanged)
    Q_PROPERTY(QString testModeAmount READ testModeAmount NOTIFY checkChanged)
    Q_PROPERTY(int oneOffRows READ oneOffRows NOTIFY checkChanged)
    Q_PROPERTY(QString oneOffAmount READ oneOffAmount NOTIFY checkChanged)
    Q_PROPERTY(bool oneOffCounted READ oneOffCounted NOTIFY checkChanged)
    Q_PROPERTY(QString recurringUnused READ recurringUnused NOTIFY checkChanged)
    Q_PROPERTY(int partlyRefundedRows READ partlyRefundedRows NOTIFY checkChanged)
    Q_PROPERTY(QString partlyRefundedAmount READ partlyRefundedAmount NOTIFY checkChanged)
    Q_PROPERTY(QString refundedAmount READ refundedAmount NOTIFY checkChanged)
    Q_PROPERTY(int blankStatusRows READ blankStatusRows NOTIFY checkChanged)

public:
    enum Role {
        ReasonRole = Qt::UserRole + 1,  // the reason's JSON name, such as "badDate"
        LabelRole,                      // "Unreadable date"
        CountRole,                      // rows left out for it
        ExampleRowsRole,                // the first rows' numbers in the file, as a spreadsheet shows them
        ExampleTextsRole,               // the deciding cell of each, made printable
        MoreRole                        // rows of the reason beyond the examples
    };

    explicit DataCheckModel(QObject* parent = nullptr);

    // Shows the check of this report, or none; the report already shown
    // changes nothing.
    void showReport(const AnalysisReportPtr& report);
    // Writes the amounts anew in the interface language's number style.
    void restyle();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    bool available() const;
    int rowsRead() const;
    int rowsUsed() const;
    int rowsLeftOut() const;
    QString mainReason() const;
    bool allRowsUsed() const;
    int blankCustomer() const;
    QString lastDate() const;
    QString partialMonth() const;
    QString currencies() const;
    QString statusWarnings() const;
    bool statusRowsLeftOut() const;
    int customerFallbackRows() const;
    QString customerFallbackHeader() const;
    int skippedLines() const;
    int farDateRows() const;
    bool opensByItself() const {
        return !allRowsUsed() || farDateRows() > 0 || unknownIntervalRows() > 0 ||
               (check().dateOrder && check().dateOrder->decidedBy == DateOrderSource::guess);
    }
    QString farDates() const;
    QString farDateFileRows() const;
    QString currency() const;
    QString currencyShares() const;
    int unknownIntervalRows() const;
    QString unknownIntervals() const;
    int otherIntervalRows() const;
    QString dateOrderSource() const;
    bool datesMonthFirst() const;
    QString dateExample() const;
    int dateExampleRow() const;
    QString dateExampleRead() const;
    RecordList<ValueRecord>* statusValues() { return &statusValues_; }
    RecordList<ValueRecord>* typeValues() { return &typeValues_; }
    int otherStatusRows() const;
    QString otherStatusAmount() const;
    int otherTypeRows() const;
    QString otherTypeAmount() const;
    int testModeRows() const;
    QString testModeAmount() const;
    int oneOffRows() const;
    QString oneOffAmount() const;
    bool oneOffCounted() const { return check().rowMeaning.oneOffCounted; }
    QString recurringUnused() const;
    int partlyRefundedRows() const;
    QString partlyRefundedAmount() const;
    QString refundedAmount() const;
    int blankStatusRows() const;

Q_SIGNALS:
    void checkChanged();

private:
    const DataCheck& check() const;

    AnalysisReportPtr report_;
    RecordList<ValueRecord> statusValues_;
    RecordList<ValueRecord> typeValues_;
};

}  // namespace tallyrise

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

namespace tallyrise {

class DataCheckModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The controller owns the data check")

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
    // Whether the check opens by itself: rows were left out, or dates look mistyped.
    Q_PROPERTY(bool opensByItself READ opensByItself NOTIFY checkChanged)
    Q_PROPERTY(QString farDates READ farDates NOTIFY checkChanged)
    Q_PROPERTY(QString farDateFileRows READ farDateFileRows NOTIFY checkChanged)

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

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    bool available() const;
    int rowsRead() const;
    int rowsUsed() const;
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
    bool opensByItself() const { return !allRowsUsed() || farDateRows() > 0; }
    QString farDates() const;
    QString farDateFileRows() const;

Q_SIGNALS:
    void checkChanged();

private:
    const DataCheck& check() const;

    AnalysisReportPtr report_;
};

}  // namespace tallyrise

#pragma once
// The explanation panel's state: which figure, list or customer it shows,
// as a stack of levels that Escape walks back one at a time (customer, its
// list, the figures of a ratio, closed). It reads the session's current
// report, computes every list and text it shows in C++ and closes when the
// report changes, so a list never outlives the figures it explains.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <string>
#include <vector>

#include "ui/explain/explain_lists.hpp"
#include "ui/explain/figure_targets.hpp"
#include "ui/session/session.hpp"

namespace tallyrise {

class ExplainPanel : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(tallyrise::Session* session READ session WRITE setSession NOTIFY sessionChanged)
    // 0 closed; each open level adds one.
    Q_PROPERTY(int depth READ depth NOTIFY levelChanged)
    // "figures" (the figures a ratio is made of), "customers" or "customer"; "" closed.
    Q_PROPERTY(QString level READ level NOTIFY levelChanged)
    // The figure's or figures' label in the source language and its month
    // key: "New", "2026-05"; the customer level's label is the customer key.
    Q_PROPERTY(QString title READ title NOTIFY levelChanged)
    Q_PROPERTY(QString month READ month NOTIFY levelChanged)
    // The customers level: whether the figure counts customers, the figure as
    // the table shows it and the sum of the shown parts (equal to it).
    Q_PROPERTY(bool countFigure READ countFigure NOTIFY levelChanged)
    Q_PROPERTY(QString figureText READ figureText NOTIFY levelChanged)
    Q_PROPERTY(QString sumText READ sumText NOTIFY levelChanged)
    // The row of this level that opened the one closed last, for the focus
    // to go back to; -1 for none.
    Q_PROPERTY(int returnRow READ returnRow NOTIFY levelChanged)
    // The customer level: its first month and its largest monthly MRR (the chart's top).
    Q_PROPERTY(QString firstMonth READ firstMonth NOTIFY levelChanged)
    Q_PROPERTY(double peakMrr READ peakMrr NOTIFY levelChanged)

    Q_PROPERTY(tallyrise::ViewList* figures READ figures CONSTANT)
    Q_PROPERTY(tallyrise::ViewList* customers READ customers CONSTANT)
    Q_PROPERTY(tallyrise::ViewList* months READ months CONSTANT)
    Q_PROPERTY(tallyrise::ViewList* fileRows READ fileRows CONSTANT)

public:
    explicit ExplainPanel(QObject* parent = nullptr);

    Session* session() const { return session_; }
    void setSession(Session* session);

    int depth() const { return int(levels_.size()); }
    QString level() const;
    QString title() const { return title_; }
    QString month() const { return month_; }
    bool countFigure() const { return countFigure_; }
    QString figureText() const { return figureText_; }
    QString sumText() const { return sumText_; }
    int returnRow() const { return returnRow_; }
    QString firstMonth() const { return firstMonth_; }
    double peakMrr() const { return peakMrr_; }
    ViewList* figures() { return &figures_; }
    ViewList* customers() { return &customers_; }
    ViewList* months() { return &months_; }
    ViewList* fileRows() { return &fileRows_; }

    // Whether a figure opens something, and opening it (which starts the
    // panel afresh). Cards by their place in the report, table cells by the
    // table's place, the row's first cell and the column, findings by their
    // place in the findings list's single findings.
    Q_INVOKABLE bool cardOpens(int card) const;
    Q_INVOKABLE bool openCard(int card);
    Q_INVOKABLE bool cellOpens(int table, const QString& rowKey, int column) const;
    Q_INVOKABLE bool openCell(int table, const QString& rowKey, int column);
    // A chart's month; on the movement chart, the part of its bar (ChartPlot.partAt) or -1 for all four.
    Q_INVOKABLE bool openChartMonth(bool movement, const QString& month, int part = -1);
    Q_INVOKABLE bool findingOpens(int finding) const;
    Q_INVOKABLE bool openFinding(int finding);
    // A customer by its key as shown ("(no customer)" for rows without one).
    Q_INVOKABLE bool openCustomer(const QString& key);

    // One level deeper, from a row of the shown list.
    Q_INVOKABLE void openFigureRow(int row);
    Q_INVOKABLE void openCustomerRow(int row);
    // One level back; closes from the first.
    Q_INVOKABLE void back();
    Q_INVOKABLE void close();

    // The figure the customers level explains, for tests.
    std::optional<FigureRef> shownFigure() const;

Q_SIGNALS:
    void sessionChanged();
    void levelChanged();

private:
    struct Level {
        enum Kind { figures, customers, customer } kind = figures;
        FigureTarget target{};  // figures: several; customers: one figure or a cohort cell
        QString label{};        // figures: the label of what opened them
        std::string customerKey{};
        int openedRow = -1;
    };

    const AnalysisReport* report() const;
    bool start(Level level);
    bool push(Level level);
    void show();
    void showFigures(const Level& level);
    void showCustomers(const Level& level);
    void showCustomer(const Level& level);
    std::optional<FigureTarget> findingTarget(int finding, std::string* customer) const;
    // The single findings as the findings list shows them (those not gathered
    // in a group), worked out once per report and severity filter: every
    // finding card asks, and a report may hold thousands of findings.
    struct SingleFinding {
        Severity severity = Severity::info;
        FindingKind kind = FindingKind::general;
        std::string subject{};
    };
    const std::vector<SingleFinding>& singleFindings() const;

    QPointer<Session> session_;
    std::vector<Level> levels_;
    QString title_, month_, figureText_, sumText_, firstMonth_;
    bool countFigure_ = false;
    int returnRow_ = -1;
    double peakMrr_ = 0;
    mutable std::vector<SingleFinding> singles_;
    mutable AnalysisReportPtr singlesReport_;
    mutable std::optional<Severity> singlesFilter_;
    std::vector<std::size_t> listedCustomers_;  // the customers level's customers, as listed
    FigureChoiceList figures_;
    ExplainedList customers_;
    CustomerMonthList months_;
    CountedRowList fileRows_;
};

}  // namespace tallyrise

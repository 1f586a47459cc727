// Which figure each card, table cell, chart month and finding opens, on the
// real report of a file with reactivations, a yearly payment, a refund and
// left-out rows; the levels the panel walks back; and that a new report
// closes it. The lists' exactness is the core's: here the right figure of
// the right month must open, and its shown parts must add up to it.
#include <QFile>
#include <QTest>

#include "analysis/tool_definition.hpp"
#include "ui/explain/explain_panel.hpp"

using namespace tallyrise;

namespace {

// The session with tests/fixtures/explain/reactivations.csv loaded and run:
//   month    MRR     customers  new     churned
//   2026-05  313.44  5          0.01    20.00
//   2026-04  333.33  5          213.33  0.00   (ann back after a month without)
//   2026-03  150.00  2          50.00   150.00 (cat back after its refund)
struct Reported {
    Reported() {
        QFile file(QStringLiteral(TALLYRISE_FIXTURES "/explain/reactivations.csv"));
        if (!file.open(QIODevice::ReadOnly)) qFatal("the fixture is missing");
        session.analysis()->loadFile(file.readAll().toStdString(), "reactivations.csv");
        QTest::qWaitFor([&] { return !session.analysis()->busy(); });
        session.analysis()->run();
        QTest::qWaitFor([&] { return session.analysis()->report() && !session.analysis()->busy(); });
        if (!session.analysis()->report()) qFatal("the fixture made no report");
        panel.setSession(&session);
    }
    Session session{tallyriseTool()};
    ExplainPanel panel;
};

QVariant role(ViewList* list, int row, const char* name) {
    const QHash<int, QByteArray> roles = list->roleNames();
    return list->data(list->index(row), roles.key(name));
}

QStringList column(ViewList* list, const char* name) {
    QStringList values;
    for (int row = 0; row < list->count(); ++row) values << role(list, row, name).toString();
    return values;
}

// The table's place in the report and a column's place in it, by their ids.
int tableAt(const AnalysisReport& report, TableId id) {
    for (std::size_t at = 0; at < report.tables.size(); ++at)
        if (report.tables[at].id == id) return int(at);
    return -1;
}
int columnAt(const AnalysisReport& report, TableId id, std::string_view column) {
    return int(findTable(report, id)->columnIndex(column).value());
}

}  // namespace

class ExplainPanelTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Every way in that opens one figure's customers, with what the list
    // must then say: the figure's label and month, how many customers, and
    // the figure as shown, which the shown parts add up to.
    void eachFigureOpensItsOwnCustomers_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("table");  // "", "movement", "retention" or "cohort"
        QTest::addColumn<QString>("row");    // the row's month, or the chart's month
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("month");
        QTest::addColumn<int>("customers");
        QTest::addColumn<QString>("figure");
        QTest::newRow("MRR card") << "card0" << "" << "" << "" << "MRR" << "2026-05" << 5 << "313.44";
        QTest::newRow("ARR card: its MRR") << "card1" << "" << "" << "" << "MRR" << "2026-05" << 5 << "313.44";
        QTest::newRow("active customers card") << "card2" << "" << "" << "" << "Customers" << "2026-05" << 5 << "5";
        QTest::newRow("movement New with reactivations")
            << "cell" << "movement" << "2026-04" << "new" << "New" << "2026-04" << 3 << "213.33";
        QTest::newRow("movement Churned") << "cell" << "movement" << "2026-03" << "churned" << "Churned" << "2026-03" << 1
                                          << "150.00";
        QTest::newRow("movement Customers") << "cell" << "movement" << "2026-02" << "customers" << "Customers"
                                            << "2026-02" << 2 << "2";
        QTest::newRow("retention New: first time only")
            << "cell" << "retention" << "2026-04" << "new" << "New (first time)" << "2026-04" << 2 << "63.33";
        QTest::newRow("retention Reactivation") << "cell" << "retention" << "2026-04" << "reactivation"
                                                << "Reactivation" << "2026-04" << 1 << "150.00";
        QTest::newRow("cohort size") << "cell" << "cohort" << "2026-01" << "customers" << "Customers" << "2026-01" << 3
                                     << "3";
        QTest::newRow("cohort M2") << "cell" << "cohort" << "2026-01" << "m2" << "M2" << "2026-01" << 2 << "2";
        QTest::newRow("MRR chart month") << "mrrChart" << "" << "2026-03" << "" << "MRR" << "2026-03" << 2 << "150.00";
    }
    void eachFigureOpensItsOwnCustomers() {
        QFETCH(QString, how);
        QFETCH(QString, table);
        QFETCH(QString, row);
        QFETCH(QString, column);
        QFETCH(QString, title);
        QFETCH(QString, month);
        QFETCH(int, customers);
        QFETCH(QString, figure);
        Reported fixture;
        ExplainPanel& panel = fixture.panel;
        const AnalysisReport& report = *fixture.session.analysis()->report();
        bool opened = false;
        if (how.startsWith("card")) {
            opened = panel.openCard(how.mid(4).toInt());
        } else if (how == "mrrChart") {
            opened = panel.openChartMonth(false, row);
        } else {
            const TableId id = table == "movement"    ? TableId::mrrByMonth
                               : table == "retention" ? TableId::retentionByMonth
                                                      : TableId::cohortRetention;
            const int at = tableAt(report, id);
            const int col = columnAt(report, id, column.toStdString());
            QVERIFY(panel.cellOpens(at, row, col));
            opened = panel.openCell(at, row, col);
        }
        QVERIFY(opened);
        QCOMPARE(panel.depth(), 1);
        QCOMPARE(panel.level(), QString("customers"));
        QCOMPARE(panel.title(), title);
        QCOMPARE(panel.month(), month);
        QCOMPARE(panel.customers()->count(), customers);
        QCOMPARE(panel.figureText(), figure);
        QCOMPARE(panel.sumText(), figure);
    }

    // The movement table's New holds the reactivated customer, marked; the
    // amounts come largest first.
    void theMovementNewMarksTheReactivated() {
        Reported fixture;
        const AnalysisReport& report = *fixture.session.analysis()->report();
        const int movement = tableAt(report, TableId::mrrByMonth);
        QVERIFY(fixture.panel.openCell(movement, "2026-04", columnAt(report, TableId::mrrByMonth, "new")));
        ViewList* list = fixture.panel.customers();
        QCOMPARE(column(list, "amount"), (QStringList{"150.00", "33.33", "30.00"}));
        QCOMPARE(column(list, "key"), (QStringList{"ann", "<b>eve</b>, \"the\" =1+1", "dee"}));
        QCOMPARE(column(list, "reactivated"), (QStringList{"true", "false", "false"}));
    }

    // A ratio, a share and a growth open the figures they are made of, each
    // of which opens its customers; what spans every month, or labels a row,
    // opens nothing.
    void ratiosOpenTheirFiguresAndTheRestNothing() {
        Reported fixture;
        ExplainPanel& panel = fixture.panel;
        const AnalysisReport& report = *fixture.session.analysis()->report();
        const int movement = tableAt(report, TableId::mrrByMonth);
        const int retention = tableAt(report, TableId::retentionByMonth);
        const int cohort = tableAt(report, TableId::cohortRetention);

        QVERIFY(panel.openCard(4));  // ARPA: the MRR over the customers
        QCOMPARE(panel.level(), QString("figures"));
        QCOMPARE(column(panel.figures(), "label"), (QStringList{"MRR", "Customers"}));
        QCOMPARE(column(panel.figures(), "value"), (QStringList{"313.44", "5"}));

        QVERIFY(panel.openCard(5));  // the growth: this month's MRR and the one before
        QCOMPARE(column(panel.figures(), "month"), (QStringList{"2026-05", "2026-04"}));
        QCOMPARE(column(panel.figures(), "value"), (QStringList{"313.44", "333.33"}));
        panel.openFigureRow(1);
        QCOMPARE(panel.depth(), 2);
        QCOMPARE(panel.month(), QString("2026-04"));
        QCOMPARE(panel.sumText(), QString("333.33"));

        QVERIFY(panel.openCell(retention, "2026-04", columnAt(report, TableId::retentionByMonth, "grr")));
        QCOMPARE(panel.depth(), 1);
        QCOMPARE(column(panel.figures(), "label"), (QStringList{"Start MRR", "Contraction", "Churned"}));
        QVERIFY(panel.openChartMonth(true, "2026-04"));
        QCOMPARE(column(panel.figures(), "label"), (QStringList{"New", "Expansion", "Contraction", "Churned"}));
        QCOMPARE(column(panel.figures(), "value"), (QStringList{"213.33", "0.00", "30.00", "0.00"}));
        QVERIFY(panel.openChartMonth(true, "2026-04", 2));  // the contraction part of the bar
        QCOMPARE(panel.level(), QString("customers"));
        QCOMPARE(panel.title(), QString("Contraction"));
        QCOMPARE(panel.sumText(), QString("30.00"));
        QVERIFY(panel.openChartMonth(true, "2026-04"));

        QVERIFY(!panel.cardOpens(3));  // the average churn of every month
        QVERIFY(!panel.openCard(3));
        QVERIFY(!panel.cellOpens(movement, "2026-04", 0));   // the month itself
        QVERIFY(!panel.cellOpens(movement, "2026-01", columnAt(report, TableId::mrrByMonth, "growth")));  // no base
        QVERIFY(!panel.cellOpens(cohort, "2026-05", columnAt(report, TableId::cohortRetention, "m1")));  // not reached
        QVERIFY(!panel.cellOpens(movement, "2025-12", 1));  // no such row
        QVERIFY(!panel.cellOpens(9, "2026-04", 1));
        QVERIFY(!panel.openChartMonth(false, "2027-01"));
        // What failed to open left the panel as it was.
        QCOMPARE(panel.figures()->count(), 4);
    }

    // The high churn opens the last month's churned customers, a customer
    // who stopped paying opens that customer, the other findings nothing.
    void findingsOpenWhatTheyAreAbout() {
        Reported fixture;
        ExplainPanel& panel = fixture.panel;
        const std::size_t count = fixture.session.results()->findingsView()->visibleFindings().size();
        QStringList opened;
        for (int at = 0; at < int(count); ++at) {
            if (!panel.findingOpens(at)) continue;
            QVERIFY(panel.openFinding(at));
            opened << panel.level() + " " + panel.title() + " " + panel.month();
        }
        QCOMPARE(opened, (QStringList{"customers Churned 2026-05", "customer cat "}));
        QVERIFY(!panel.findingOpens(int(count)));
        // Filtered to the high ones, the list and its places change with it.
        fixture.session.results()->findingsView()->toggleSeverity(Severity::high);
        QCOMPARE(fixture.session.results()->findingsView()->visibleFindings().size(), std::size_t(1));
        QVERIFY(panel.openFinding(0));
        QCOMPARE(panel.title(), QString("Churned"));
        QVERIFY(!panel.findingOpens(1));
    }

    // Customer, list, closed: each step back shows the level before with
    // the row that opened the next, and a new report closes the panel.
    void levelsGoBackOneAtATime() {
        Reported fixture;
        ExplainPanel& panel = fixture.panel;
        const AnalysisReport& report = *fixture.session.analysis()->report();
        QVERIFY(panel.openCell(tableAt(report, TableId::mrrByMonth), "2026-04",
                               columnAt(report, TableId::mrrByMonth, "new")));
        panel.openCustomerRow(0);
        QCOMPARE(panel.depth(), 2);
        QCOMPARE(panel.level(), QString("customer"));
        QCOMPARE(panel.title(), QString("ann"));
        QCOMPARE(panel.firstMonth(), QString("2026-01"));
        // Every month from the first to the last, the one without MRR too.
        QCOMPARE(column(panel.months(), "month"),
                 (QStringList{"2026-01", "2026-02", "2026-03", "2026-04", "2026-05"}));
        QCOMPARE(column(panel.months(), "movement"),
                 (QStringList{"new", "expansion", "churned", "reactivation", "unchanged"}));
        QCOMPARE(panel.peakMrr(), 150.0);
        // Its counted rows with the file's row numbers: row 7 failed and is not among them.
        QCOMPARE(column(panel.fileRows(), "row"), (QStringList{"2", "5", "9", "12", "16"}));
        QCOMPARE(column(panel.fileRows(), "interval"), (QStringList{"named", "named", "named", "blank", "named"}));

        panel.back();
        QCOMPARE(panel.level(), QString("customers"));
        QCOMPARE(panel.returnRow(), 0);
        QCOMPARE(panel.customers()->count(), 3);
        panel.back();
        QCOMPARE(panel.depth(), 0);
        QCOMPARE(panel.level(), QString());
        QCOMPARE(panel.customers()->count(), 0);

        // A yearly payment is spread over its months.
        QVERIFY(panel.openCustomer("ben"));
        QCOMPARE(column(panel.fileRows(), "spread"), QStringList{"12"});
        QCOMPARE(column(panel.fileRows(), "perMonth"), QStringList{"100.00"});
        QVERIFY(!panel.openCustomer("nobody"));
        QCOMPARE(panel.title(), QString("ben"));

        fixture.session.analysis()->run();
        QTRY_COMPARE(panel.depth(), 0);
    }
};

int runExplainPanelTests(int argc, char** argv) {
    ExplainPanelTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "explain_panel_test.moc"

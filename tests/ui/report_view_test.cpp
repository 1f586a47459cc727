// The report's pictures and readable lists on screen: the charts' hover and
// arrow keys, the finding group's opening and ordering, table sorting by a
// header, Ctrl+C read back from the clipboard, the heat map's cells, and the
// order of the sections within the first screen.
#include <QClipboard>
#include <QGuiApplication>
#include <QWheelEvent>
#include <QTest>

#include "cell_text.hpp"
#include "sample_report.hpp"
#include "ui_harness.hpp"

using namespace tallyrise;
using namespace tallyrise::testing;

namespace {

// A missing item reads as "<missing>", which keeps a failed lookup apart from an item whose text
// is empty.
QString text(QQuickItem* item) { return item ? item->property("text").toString() : QString("<missing>"); }

// The sample's report with `stopped` more customers who stopped paying:
// "cus_1" loses 10.00, "cus_2" 20.00 and so on, listed in the order given.
AnalysisReport reportWithStopped(std::vector<int> customers) {
    AnalysisReport report = test::sampleReport();
    for (const int n : customers) {
        report.findings.push_back(test::stoppedPaying("cus_" + std::to_string(n), Cell::money(n * 10.0)));
    }
    return report;
}

// QTest's mouse functions take whole window coordinates, while the tests reason in an item's own.
// The item must be laid out already, so settle first after a change of size or content.
QPoint inWindow(QQuickItem* item, QPointF local) { return item->mapToScene(local).toPoint(); }

// The texts of one column of the listed rows, top to bottom.
QStringList columnTexts(Harness& ui, int column) {
    // `value(column)` gives an empty text when a row has fewer cells, where indexing would be out
    // of range. The result follows the order in which findAll returns the rows.
    QStringList texts;
    for (QQuickItem* row : ui.findAll("tableRow")) {
        const QVariantList cells = row->property("cells").toList();
        texts << cells.value(column).toString();
    }
    return texts;
}

// Sorts the found items by their height on screen, so the result is the order a user reads and
// does not depend on the order of the item tree. After a re-sort the positions may need a moment,
// which is why callers wrap it in QTRY_COMPARE.
QStringList memberCustomers(Harness& ui) {
    QList<QQuickItem*> rows = ui.findAll("groupMemberCustomer");
    std::sort(rows.begin(), rows.end(), [](QQuickItem* a, QQuickItem* b) {
        return a->mapToScene({0, 0}).y() < b->mapToScene({0, 0}).y();
    });
    QStringList names;
    for (QQuickItem* row : rows) names << text(row);
    return names;
}

}  // namespace

class ReportViewTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void hoverShowsTheMonthsFigures() {
        ReportedHarness fixture(test::sampleReport());
        Harness& ui = fixture.ui;
        QQuickItem* plot = ui.find("mrrPlot");
        QVERIFY(plot);
        QCOMPARE(plot->property("current").toInt(), -1);
        QVERIFY(!ui.find("chartTip"));
        // Month 1 is 2026-02, the sample's second month.
        qreal centre = 0;
        // `monthCentre` is called by name through the meta-object and gives an x position in the
        // plot's own coordinates. Months count from 0 at the oldest, so 1 is 2026-02.
        QMetaObject::invokeMethod(plot, "monthCentre", Q_RETURN_ARG(qreal, centre), Q_ARG(int, 1));
        QTest::mouseMove(ui.window(), inWindow(plot, {centre, plot->height() / 2}));
        ui.settle();
        QCOMPARE(plot->property("current").toInt(), 1);
        QCOMPARE(text(ui.find("chartTipMonth")), QString("2026-02"));
        QStringList values;
        for (QQuickItem* value : ui.findAll("chartTipValue")) values << text(value);
        QCOMPARE(values, (QStringList{"250.00", "3"}));

        // The movement chart's tip lists the four parts of its month.
        QQuickItem* movement = ui.find("movementPlot");
        QMetaObject::invokeMethod(movement, "monthCentre", Q_RETURN_ARG(qreal, centre), Q_ARG(int, 2));
        QTest::mouseMove(ui.window(), inWindow(movement, {centre, movement->height() / 2}));
        ui.settle();
        // Moving the pointer to the second chart must clear the highlight of the first. Otherwise
        // two tips would be open and chartTipValue would collect the figures of both.
        QCOMPARE(plot->property("current").toInt(), -1);
        QCOMPARE(movement->property("currentMonth").toString(), QString("2026-03"));
        values.clear();
        for (QQuickItem* value : ui.findAll("chartTipValue")) values << text(value);
        // The parts are in the table's order: new, expansion, contraction, churned. They account
        // for the change in MRR: 250.00 in February plus 300.00 and 50.00 gives the 600.00 of
        // March.
        QCOMPARE(values, (QStringList{"300.00", "50.00", "0.00", "0.00"}));
    }

    void arrowKeysMoveTheHighlight_data() {
        QTest::addColumn<bool>("mirrored");
        QTest::newRow("left to right") << false;
        QTest::newRow("right to left") << true;
    }

    // The arrows follow the screen: right to left, the older months lie to the right.
    void arrowKeysMoveTheHighlight() {
        QFETCH(bool, mirrored);
        ReportedHarness fixture(test::sampleReport());
        Harness& ui = fixture.ui;
        QQuickItem* chart = ui.find("mrrChart");
        QQuickItem* plot = ui.find("mrrPlot");
        // Mirroring is set on the plot itself, so the same report and window serve both
        // directions.
        plot->setProperty("mirrored", mirrored);
        qreal oldest = 0, newest = 0;
        QMetaObject::invokeMethod(plot, "monthCentre", Q_RETURN_ARG(qreal, oldest), Q_ARG(int, 0));
        QMetaObject::invokeMethod(plot, "monthCentre", Q_RETURN_ARG(qreal, newest), Q_ARG(int, 5));
        // Guards the rest of the test: if the setting had no effect on the layout, the key checks
        // would not be testing a mirrored chart. Indexes keep their meaning either way, with 0 the
        // oldest month, and just the positions swap.
        QCOMPARE(oldest < newest, !mirrored);

        chart->forceActiveFocus(Qt::TabFocusReason);
        const Qt::Key towardsOlder = mirrored ? Qt::Key_Right : Qt::Key_Left;
        const Qt::Key towardsNewer = mirrored ? Qt::Key_Left : Qt::Key_Right;
        QTest::keyClick(ui.window(), towardsNewer);  // the first press takes the newest month
        QCOMPARE(plot->property("current").toInt(), 5);
        QTest::keyClick(ui.window(), towardsOlder);
        QTest::keyClick(ui.window(), towardsOlder);
        // Two steps back from 5 give 3, and with month 0 at 2026-01 that is 2026-04.
        QCOMPARE(plot->property("current").toInt(), 3);
        QCOMPARE(plot->property("currentMonth").toString(), QString("2026-04"));
        QCOMPARE(plot->property("currentCustomers").toString(), QString("4"));
        ui.settle();
        QCOMPARE(text(ui.find("chartTipMonth")), QString("2026-04"));
        QVERIFY(chart->property("currentSummary").toString().contains("630.00"));
        QTest::keyClick(ui.window(), Qt::Key_Home);
        QCOMPARE(plot->property("current").toInt(), 0);
        QTest::keyClick(ui.window(), towardsOlder);  // stays at the oldest
        QCOMPARE(plot->property("current").toInt(), 0);
        QTest::keyClick(ui.window(), Qt::Key_End);
        QCOMPARE(plot->property("current").toInt(), 5);
        QTest::keyClick(ui.window(), towardsNewer);  // stays at the newest
        QCOMPARE(plot->property("current").toInt(), 5);
        QTest::keyClick(ui.window(), Qt::Key_Escape);
        // Escape takes the chart back to -1, the same state as before the first key press.
        QCOMPARE(plot->property("current").toInt(), -1);
    }

    void noChartsWithoutAMonthlyTable() {
        AnalysisReport report = test::sampleReport();
        // The charts are drawn from the monthly table, which is the first one in the sample. The
        // other tables remain, so the table section must still be there.
        report.tables.erase(report.tables.begin());
        ReportedHarness fixture(report);
        QVERIFY(!fixture.ui.find("chartsSection"));
        QVERIFY(fixture.ui.find("tableSection"));
    }

    void aSingleMonthStillHasItsChart() {
        AnalysisReport report = test::sampleReport();
        // Rows are listed newest first, so cutting the table to one row keeps 2026-06. With a
        // single month, the middle of the plot is a point that must select it.
        report.tables[0].rows.resize(1);
        ReportedHarness fixture(report);
        QQuickItem* plot = fixture.ui.find("mrrPlot");
        QVERIFY(plot);
        QTest::mouseMove(fixture.ui.window(), inWindow(plot, {plot->width() / 2, plot->height() / 2}));
        fixture.ui.settle();
        QCOMPARE(plot->property("currentMonth").toString(), QString("2026-06"));
        QCOMPARE(plot->property("currentMrr").toString(), QString("830.00"));
    }

    void manyStoppedPayingMakeOneCollapsedGroup() {
        ReportedHarness fixture(reportWithStopped({3, 10, 1, 9, 2, 7, 20}));
        Harness& ui = fixture.ui;
        ui.window()->resize(1280, 1800);  // the whole list on screen
        ui.settle();
        // The two general findings stay cards; dune joins the seven others.
        QTRY_COMPARE(ui.findAll("findingCard").size(), 2);
        QCOMPARE(ui.findAll("findingGroup").size(), 1);
        QCOMPARE(text(ui.find("findingGroupTitle")), QString("8 customers stopped paying"));
        QVERIFY(!ui.find("groupMembers"));

        ui.click(ui.find("findingGroupHeader"));
        QVERIFY(ui.find("groupMembers"));
        QTRY_COMPARE(memberCustomers(ui),
                     (QStringList{"dune", "cus_3", "cus_10", "cus_1", "cus_9", "cus_2", "cus_7", "cus_20"}));
        ui.click(ui.find("groupSort-0"));
        QTRY_COMPARE(memberCustomers(ui),
                     (QStringList{"cus_1", "cus_2", "cus_3", "cus_7", "cus_9", "cus_10", "cus_20", "dune"}));
        ui.click(ui.find("groupSort-1"));
        QTRY_COMPARE(memberCustomers(ui).first(), QString("cus_1"));
        ui.click(ui.find("groupSort-1"));
        QTRY_COMPARE(memberCustomers(ui).mid(0, 3), (QStringList{"dune", "cus_20", "cus_10"}));
        QCOMPARE(text(ui.findAll("groupMemberAmount").first()), QString("250.00"));

        // The keyboard opens and closes it too.
        QQuickItem* header = ui.find("findingGroupHeader");
        header->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(ui.window(), Qt::Key_Space);
        ui.settle();
        QVERIFY(!ui.find("groupMembers"));
        // An open group stays open, in its order, while the rows are searched.
        QTest::keyClick(ui.window(), Qt::Key_Space);
        ui.settle();
        ui.session().results()->tablesView()->searchRows("2026");
        ui.settle();
        QVERIFY(ui.find("groupMembers"));
        QTRY_COMPARE(memberCustomers(ui).first(), QString("dune"));
    }

    void anOpenGroupGoesQuietlyWhenTheFindingsChange() {
        // Its list's model goes with the group; the open card must not read it
        // after (the harness fails on the TypeError that did).
        ReportedHarness fixture(reportWithStopped({3, 10, 1, 9, 2, 7, 20}));
        Harness& ui = fixture.ui;
        ui.window()->resize(1280, 1800);
        ui.settle();
        ui.click(ui.find("findingGroupHeader"));
        QTRY_VERIFY(ui.find("groupMembers"));
        ui.session().results()->findingsView()->toggleSeverity(Severity::high);
        ui.settle();
        QTRY_VERIFY(!ui.find("findingGroup"));
        ui.session().results()->findingsView()->toggleSeverity(Severity::high);
        ui.settle();
        QTRY_VERIFY(ui.find("findingGroup"));
        ui.session().startOver();
        ui.settle();
        QTRY_VERIFY(!ui.find("findingGroup"));
    }

    void findingsAreListedMostSevereFirst() {
        // The engine lists the partial month (medium) before the churn (high).
        ReportedHarness fixture(reportWithStopped({3, 10, 1, 9, 2, 7, 20}));
        Harness& ui = fixture.ui;
        ui.window()->resize(1280, 1800);
        ui.settle();
        QTRY_COMPARE(ui.findAll("findingCard").size(), 2);
        QStringList severities;
        QList<QQuickItem*> cards = ui.findAll("findingCard");
        std::sort(cards.begin(), cards.end(), [](QQuickItem* a, QQuickItem* b) {
            return a->mapToScene({0, 0}).y() < b->mapToScene({0, 0}).y();
        });
        for (QQuickItem* card : cards) severities << card->property("severity").toString();
        QCOMPARE(severities, (QStringList{"high", "medium"}));
        // The chips count what the list shows: the medium card and the group.
        QCOMPARE(text(ui.find("chip-high")), QString("High 1"));
        QCOMPARE(text(ui.find("chip-medium")), QString("Medium 2"));
    }

    // Four added customers and "dune" make five of a kind, which stay single cards. With the
    // sample's two general findings that is seven cards.
    void fiveOfAKindStayCards() {
        ReportedHarness fixture(reportWithStopped({1, 2, 3, 4}));
        QTRY_COMPARE(fixture.ui.findAll("findingCard").size(), 7);
        QVERIFY(!fixture.ui.find("findingGroup"));
    }

    void aHeaderClickSortsTheTable() {
        ReportedHarness fixture(test::sampleReport());
        Harness& ui = fixture.ui;
        QTRY_COMPARE(columnTexts(ui, 0),
                     (QStringList{"2026-06", "2026-05", "2026-04", "2026-03", "2026-02", "2026-01"}));
        const QList<QQuickItem*> headers = ui.findAll("headerCell");
        QCOMPARE(headers.size(), 8);
        ui.click(headers[7]);  // Growth: numbers by value, the blank last
        QTRY_COMPARE(columnTexts(ui, 0),
                     (QStringList{"2026-05", "2026-04", "2026-02", "2026-06", "2026-03", "2026-01"}));
        QVERIFY(text(headers[7]->property("contentItem").value<QQuickItem*>()).contains(u'▲'));
        ui.click(headers[7]);
        QTRY_COMPARE(columnTexts(ui, 0),
                     (QStringList{"2026-03", "2026-06", "2026-02", "2026-04", "2026-05", "2026-01"}));
        // Another table starts in the report's order, and so does the first again.
        ui.session().results()->tablesView()->selectTable(1);
        ui.settle();
        QCOMPARE(ui.session().results()->tablesView()->shownTable()->sortColumn(), -1);
        ui.session().results()->tablesView()->selectTable(0);
        ui.settle();
        QTRY_COMPARE(columnTexts(ui, 0).first(), QString("2026-06"));
    }

    void numbersReadLikeASpreadsheet() {
        ReportedHarness fixture(test::sampleReport());
        Harness& ui = fixture.ui;
        QTRY_COMPARE(ui.findAll("tableRow").size(), 6);
        // A true minus in the growth of May; months and numbers aligned apart.
        QCOMPARE(columnTexts(ui, 7)[1], QString::fromUtf8("\u22127.9%"));
        const QList<QQuickItem*> cells = ui.findAll("tableCell");
        QCOMPARE(cells[0]->property("horizontalAlignment").toInt(), int(Qt::AlignLeft));
        QCOMPARE(cells[1]->property("horizontalAlignment").toInt(), int(Qt::AlignRight));
    }

    void ctrlCCopiesTheSelectionOrTheWholeTable() {
        ReportedHarness fixture(test::sampleReport());
        Harness& ui = fixture.ui;
        QTRY_COMPARE(ui.findAll("tableRow").size(), 6);
        // The rows exist before they are laid out: click only once each lies below the one before.
        const auto top = [&](int row) { return ui.findAll("tableRow")[row]->mapToScene({0, 0}).y(); };
        QTRY_VERIFY(top(1) > top(0));
        QClipboard* clipboard = QGuiApplication::clipboard();
        clipboard->clear();
        const QList<QQuickItem*> rows = ui.findAll("tableRow");

        ui.click(rows[1]);
        QTest::keyClick(ui.window(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(clipboard->text(), QString("2026-05\t580.00\t4\t0.00\t0.00\t50.00\t0.00\t-7.9%\n"));

        QTest::mouseClick(ui.window(), Qt::LeftButton, Qt::ShiftModifier, inWindow(rows[2], {5, 5}));
        QTest::keyClick(ui.window(), Qt::Key_Down, Qt::ShiftModifier);
        QTest::keyClick(ui.window(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(clipboard->text().split('\n').size(), 4);  // 05, 04, 03 and the final break
        QVERIFY(clipboard->text().startsWith("2026-05\t"));
        QVERIFY(clipboard->text().contains("\n2026-03\t600.00\t"));

        // Nothing selected: the whole table as listed, in its order, under its header.
        QTest::keyClick(ui.window(), Qt::Key_Escape);
        ui.click(ui.findAll("headerCell")[1]);  // MRR, ascending
        ui.find("resultGrid")->forceActiveFocus();
        QTest::keyClick(ui.window(), Qt::Key_C, Qt::ControlModifier);
        const QStringList lines = clipboard->text().split('\n');
        QCOMPARE(lines.size(), 8);
        QCOMPARE(lines[0], QString("Month\tMRR\tCustomers\tNew\tExpansion\tContraction\tChurned\tGrowth"));
        QVERIFY(lines[1].startsWith("2026-01\t200.00"));
        QVERIFY(lines[6].startsWith("2026-06\t830.00"));
    }

    void wideTablesScrollSidewaysWithTheirFirstColumnInView() {
        ReportedHarness fixture(test::sampleReport(), 1100);
        Harness& ui = fixture.ui;
        ui.window()->resize(1100, 1800);  // the table on screen
        ui.session().results()->tablesView()->selectTable(2);  // retention by month: twelve columns
        ui.settle();
        QTRY_COMPARE(ui.findAll("tableRow").size(), 5);
        QQuickItem* grid = ui.find("resultGrid");
        QVERIFY(grid->property("tableWidth").toReal() > grid->width());
        const auto wheel = [&](QPoint angle, Qt::KeyboardModifiers modifiers, QPoint pixels = {}) {
            const QPointF at = grid->mapToScene({grid->width() / 2, 20});
            QWheelEvent event(at, ui.window()->mapToGlobal(at), pixels, angle, Qt::NoButton, modifiers,
                              pixels.isNull() ? Qt::NoScrollPhase : Qt::ScrollUpdate, false);
            QGuiApplication::sendEvent(ui.window(), &event);
            ui.settle();
        };
        const auto pinned = [&] {
            QList<QQuickItem*> visible;
            for (QQuickItem* cell : ui.findAll("pinnedCell"))
                if (cell->isVisible()) visible << cell;
            return visible;
        };

        // The wheel alone leaves the table where it is, for the page.
        wheel({0, -120}, Qt::NoModifier);
        QCOMPARE(grid->property("contentX").toReal(), 0.0);
        QVERIFY(pinned().isEmpty());

        wheel({0, -120}, Qt::ShiftModifier);
        const qreal shifted = grid->property("contentX").toReal();
        QVERIFY(shifted > 0);
        // The month stays in view, above the cells that passed under it.
        QCOMPARE(pinned().size(), 5);
        QCOMPARE(text(pinned().first()), QString("2026-06"));
        QCOMPARE(pinned().first()->mapToItem(grid, {0, 0}).x(), 0.0);
        QQuickItem* header = ui.find("pinnedHeader");
        QVERIFY(header->isVisible());
        QCOMPARE(header->mapToItem(grid, {0, 0}).x(), 0.0);
        ui.click(header);  // sorts by month, not by the column under it
        QCOMPARE(ui.session().results()->tablesView()->shownTable()->sortColumn(), 0);

        // Back to the start: Shift and the wheel the other way.
        for (int i = 0; i < 40; ++i) wheel({0, 120}, Qt::ShiftModifier);
        QCOMPARE(grid->property("contentX").toReal(), 0.0);
        QVERIFY(pinned().isEmpty());

        // A touchpad's sideways swipe.
        for (int i = 0; i < 5; ++i) wheel({-120, 0}, Qt::NoModifier, {-40, 0});
        QTRY_VERIFY(grid->property("contentX").toReal() > 0);
    }

    void cohortSharesAreTintedByLevel() {
        ReportedHarness fixture(test::sampleReport());
        Harness& ui = fixture.ui;
        QVERIFY(!ui.find("heatLegend"));
        ui.session().results()->tablesView()->selectTable(1);
        ui.settle();
        QTRY_COMPARE(ui.findAll("tableRow").size(), 5);
        // 2026-02's shares: 100%, then 0% three times; blanks untinted.
        const QList<QQuickItem*> heat = ui.findAll("heatCell");
        QCOMPARE(heat.size(), 14);
        QCOMPARE(heat[5]->property("heat").toInt(), 4);
        QCOMPARE(text(heat[6]), QString("0%"));
        QCOMPARE(heat[6]->property("heat").toInt(), 0);
        QVERIFY(ui.find("heatLegend"));
        QVERIFY(ui.find("cohortCaption")->property("text").toString().contains("M1 is the share"));
        QCOMPARE(ui.findAll("heatLegendEntry").size(), 5);
        QCOMPARE(text(ui.findAll("heatLegendEntry").first()), QString::fromUtf8("0\u201349%"));
        QCOMPARE(text(ui.findAll("heatLegendEntry").last()), QString::fromUtf8("90\u2013100%"));
    }

    // Cards, charts, then the table chooser, then the findings; at 1280 by
    // 720 the charts and the table chooser are on the first screen.
    void theOverviewFitsTheFirstScreen() {
        ReportedHarness fixture(reportWithStopped({1, 2, 3, 4, 5, 6, 7, 8, 9}));
        Harness& ui = fixture.ui;
        ui.window()->resize(1280, 720);
        ui.settle();
        QQuickItem* scroller = ui.find("resultsScroller");
        // Positions are measured from the scroller's own top edge, not from the start of its
        // content. While the view has not been scrolled, a y within the scroller's height is
        // therefore on the first screen.
        auto top = [&](const char* name) { return ui.find(name)->mapToItem(scroller, {0, 0}).y(); };
        QVERIFY(top("metricCards") < top("chartsSection"));
        QVERIFY(top("chartsSection") < top("tableSection"));
        QVERIFY(top("tableSection") < top("findingsSection"));
        QQuickItem* choice = ui.find("tableChoice");
        // Maps the bottom edge of the chooser, so it has to fit whole and not just begin above the
        // fold.
        QVERIFY(choice->mapToItem(scroller, {0, choice->height()}).y() <= scroller->height());
    }
};

// Gives back qExec's result, 0 when no test failed, so a caller can combine it with the other
// suites.
int runReportViewTests(int argc, char** argv) {
    ReportViewTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "report_view_test.moc"

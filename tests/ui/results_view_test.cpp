// The results view: empty state, the card grid rule, chips that toggle the
// filter, the table choice that clears the search, the caps with their
// notices at 300 findings and 200 rows, and those notices and the output
// actions in the interface language.
#include <QTest>

#include "ui/l10n/localization.hpp"
#include "cell_text.hpp"
#include "ui_harness.hpp"

using namespace tallyrise;
using namespace tallyrise::testing;

namespace {

// A null item reads as "<missing>" instead of crashing. That also keeps an absent item apart from
// one whose text is empty, since only the latter matches an expected QString().
QString text(QQuickItem* item) { return item ? item->property("text").toString() : QString("<missing>"); }

// The counts alone decide which sections the view has to show. With tables at 0 the rows argument
// has no effect; at 1 only "MRR by month" is added, and at 2 "Cohorts" follows it.
AnalysisReport reportWith(int findings, int rows, int tables = 2, int cards = 6) {
    AnalysisReport report;
    for (int i = 0; i < cards; ++i) report.cards.push_back({"Card " + std::to_string(i), Cell::count(std::size_t(i)), Tone::good});
    report.note = "How the figures were built.";
    // The pattern is high, high, low, so 3 findings give the "High 2" and "Low 1" that the chip
    // tests expect. No finding is medium.
    for (int i = 0; i < findings; ++i)
        report.findings.push_back(
            test::generalFinding(i % 3 == 2 ? Severity::low : Severity::high, "Finding " + std::to_string(i), "detail"));
    if (tables >= 1) {
        ResultTable first = test::textTable("MRR by month", {"Month", "Customer"}, {});
        // Odd rows hold "Acme Corp" and even ones "bolt", so a search for acme matches half of an
        // even count: 3 of 6 rows, 250 of 500.
        for (int i = 0; i < rows; ++i)
            first.rows.push_back({Cell::month("2026-" + std::to_string(i)), Cell::plain(i % 2 ? "Acme Corp" : "bolt")});
        report.tables.push_back(first);
    }
    if (tables >= 2) report.tables.push_back(test::textTable("Cohorts", {"Cohort"}, {{"2026-01"}, {"2026-02"}}));
    return report;
}

}  // namespace

class ResultsViewTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void emptyStateWithoutReport() {
        Harness ui;
        QVERIFY(ui.find("emptyResults"));
        QVERIFY(!ui.find("metricCard"));
        QVERIFY(!ui.find("printButton"));
    }

    // Qt Test runs the function of the same name without _data once for each row added here. 1173
    // less 440 and 32 leaves 701, and the divider brings that down to the 700 at which six cards
    // go two to a row.
    void cardsPerRowFollowTheWidthAndCount_data() {
        QTest::addColumn<int>("windowWidth");
        QTest::addColumn<int>("cards");
        QTest::addColumn<int>("perRow");
        // The view is the window minus the 440 input column, the divider and 32 of margins.
        QTest::newRow("six cards, wide") << 1280 << 6 << 3;
        QTest::newRow("eight cards, wide") << 1280 << 8 << 4;
        QTest::newRow("six cards, at most 700") << 1173 << 6 << 2;
    }

    void cardsPerRowFollowTheWidthAndCount() {
        QFETCH(int, windowWidth);
        QFETCH(int, cards);
        QFETCH(int, perRow);
        ReportedHarness fixture(reportWith(0, 1, 1, cards), windowWidth);
        QQuickItem* grid = fixture.ui.find("metricCards");
        QCOMPARE(grid->property("perRow").toInt(), perRow);
        const QList<QQuickItem*> shown = fixture.ui.findAll("metricCard");
        QCOMPARE(shown.size(), cards);
        // The positions are checked as well as the property: the last card of the first row lies
        // level with the first card, and the next one lies lower. Reading shown[perRow] needs more
        // cards than perRow, so a new data row must keep to that.
        QCOMPARE(shown[perRow - 1]->y(), shown[0]->y());
        QVERIFY(shown[perRow]->y() > shown[0]->y());
    }

    void reportWithoutFindingsOrTables() {
        ReportedHarness fixture(reportWith(0, 0, 0));
        QVERIFY(!fixture.ui.find("findingsSection"));
        // The printable report is offered for cards and a note alone, while the CSV and XLSX
        // buttons go with the tables.
        QVERIFY(fixture.ui.find("printButton"));
        QVERIFY(!fixture.ui.find("exportButton"));
        QVERIFY(!fixture.ui.find("workbookButton"));
        QVERIFY(!fixture.ui.find("tableSection"));
    }

    void severitiesAreNamedInTheInterfacesLanguage() {
        ReportedHarness fixture(reportWith(3, 1));
        // The language changes with the report already on screen, so the existing chips have to be
        // renamed. actionsAndNoticesFollowTheLanguage takes the other order, language first.
        Localization::instance().applyLanguage("de");
        QTRY_COMPARE(Localization::instance().currentLanguage(), QString("de"));
        fixture.ui.settle();
        QCOMPARE(text(fixture.ui.find("chip-high")), QString("Hoch 2"));
        QCOMPARE(text(fixture.ui.find("chip-low")), QString("Niedrig 1"));
        // Localization is one shared instance that outlives the harness, so English is put back
        // for the tests that compare English texts.
        Localization::instance().applyLanguage("en");
        QTRY_COMPARE(Localization::instance().currentLanguage(), QString("en"));
    }

    void chipsToggleTheFilter() {
        ReportedHarness fixture(reportWith(3, 1));
        Harness& ui = fixture.ui;
        QCOMPARE(text(ui.find("chip-high")), QString("High 2"));
        QCOMPARE(text(ui.find("chip-low")), QString("Low 1"));
        QVERIFY(!ui.find("chip-medium"));
        // The first click on a chip sets the filter and the second one clears it, so the cards go
        // from 3 to 2 and back to 3.
        ui.click(ui.find("chip-high"));
        QCOMPARE(ui.session().results()->findingsView()->severityFilterName(), QString("high"));
        QTRY_COMPARE(ui.findAll("findingCard").size(), 2);
        QVERIFY(ui.find("chip-high")->property("selected").toBool());
        // The chips count the whole report, not the filtered list.
        QCOMPARE(text(ui.find("chip-low")), QString("Low 1"));
        ui.click(ui.find("chip-high"));
        QCOMPARE(ui.session().results()->findingsView()->severityFilterName(), QString());
        QTRY_COMPARE(ui.findAll("findingCard").size(), 3);
    }

    void choosingATableClearsTheSearch() {
        ReportedHarness fixture(reportWith(0, 6));
        Harness& ui = fixture.ui;
        QQuickItem* search = ui.find("search-0");
        QVERIFY(search);
        ui.click(search);
        // The spaces and capitals stay in rowSearch() as typed, but matching ignores them, so the
        // 3 "Acme Corp" rows of 6 remain.
        for (char letter : std::string("  ACME ")) QTest::keyClick(ui.window(), letter);
        ui.settle();
        QCOMPARE(ui.session().results()->tablesView()->rowSearch(), std::string("  ACME "));
        QTRY_COMPARE(ui.findAll("tableRow").size(), 3);
        QQuickItem* choice = ui.find("tableChoice");
        QCOMPARE(choice->property("contentItem").value<QQuickItem*>()->property("text").toString(),
                 QString("MRR by month (6)"));
        // With the focus on the choice, one Down key moves it from table 0 to table 1.
        choice->forceActiveFocus();
        QTest::keyClick(ui.window(), Qt::Key_Down);
        ui.settle();
        QCOMPARE(ui.session().results()->tablesView()->selectedTableIndex(), 1);
        QCOMPARE(ui.session().results()->tablesView()->rowSearch(), std::string());
        // The field's name carries the table's index, so another table means another name. Reading
        // it through text() proves both that search-1 exists and that it is empty.
        QVERIFY(!ui.find("search-0"));
        QCOMPARE(text(ui.find("search-1")), QString());
        QTRY_COMPARE(ui.findAll("tableRow").size(), 2);
    }

    void aSearchMatchingNothingKeepsTheHeader() {
        ReportedHarness fixture(reportWith(0, 6));
        fixture.ui.session().results()->tablesView()->searchRows("zzz");
        fixture.ui.settle();
        QVERIFY(fixture.ui.find("tableHeader"));
        QTRY_COMPARE(fixture.ui.findAll("tableRow").size(), 0);
    }

    // 300 is the last count shown in full and 301 the first that is cut, so the two rows pin the
    // limit from both sides.
    void findingsAreCappedAt300_data() {
        QTest::addColumn<int>("findings");
        QTest::addColumn<int>("cards");
        QTest::addColumn<QString>("notice");
        QTest::newRow("300") << 300 << 300 << QString();
        QTest::newRow("301") << 301 << 300 << QString("Showing 300 of 301. The printable report lists them all.");
    }

    void findingsAreCappedAt300() {
        QFETCH(int, findings);
        QFETCH(int, cards);
        QFETCH(QString, notice);
        ReportedHarness fixture(reportWith(findings, 1));
        QTRY_COMPARE(fixture.ui.findAll("findingCard").size(), cards);
        QQuickItem* shown = fixture.ui.find("findingsNotice");
        // An absent notice counts as an empty string here; text() alone would give "<missing>" and
        // fail the 300 case.
        QCOMPARE(shown ? text(shown) : QString(), notice);
    }

    void rowsAreCappedAt200_data() {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("shown");
        QTest::addColumn<QString>("notice");
        QTest::newRow("200") << 200 << 200 << QString();
        QTest::newRow("250") << 250 << 200 << QString("Showing 200 of 250 rows. Export the CSV for all of them.");
    }

    void rowsAreCappedAt200() {
        QFETCH(int, rows);
        QFETCH(int, shown);
        QFETCH(QString, notice);
        ReportedHarness fixture(reportWith(0, rows));
        QTRY_COMPARE(fixture.ui.findAll("tableRow").size(), shown);
        QQuickItem* label = fixture.ui.find("rowsNotice");
        QCOMPARE(label ? text(label) : QString(), notice);
    }

    void noticeCountsMatchingRowsNotAllRows() {
        // Half of the 500 rows match acme, so the notice has to say 250, while the cap still holds
        // the list at 200.
        ReportedHarness fixture(reportWith(0, 500));
        fixture.ui.session().results()->tablesView()->searchRows("acme");
        fixture.ui.settle();
        QCOMPARE(text(fixture.ui.find("rowsNotice")), QString("Showing 200 of 250 rows. Export the CSV for all of them."));
    }

    void actionsAndNoticesFollowTheLanguage() {
        Localization::instance().applyLanguage("de");
        QTRY_COMPARE(Localization::instance().currentLanguage(), QString("de"));
        {
            // 301 findings and 250 rows both exceed their caps, so both notices are on screen at
            // once.
            ReportedHarness fixture(reportWith(301, 250));
            Harness& ui = fixture.ui;
            QCOMPARE(text(ui.find("printButton")), QString("Druckbarer Bericht"));
            QCOMPARE(text(ui.find("exportButton")), QString("CSV exportieren"));
            QCOMPARE(text(ui.find("workbookButton")), QString("XLSX exportieren"));
            QCOMPARE(text(ui.find("rowsNotice")),
                     QString("200 von 250 Zeilen werden angezeigt. Exportieren Sie die CSV-Datei für alle."));
            QTRY_COMPARE(text(ui.find("findingsNotice")),
                         QString("300 von 301 werden angezeigt. Der druckbare Bericht führt alle auf."));
        }
        {
            // Narrow, so the top bar folds "Load sample" into its menu.
            Harness ui({}, 700);
            ui.click(ui.find("moreButton"));
            QTRY_VERIFY(ui.find("loadSampleItem"));
            QCOMPARE(text(ui.find("loadSampleItem")), QString("Beispiel laden"));
        }
        Localization::instance().applyLanguage("en");
        QTRY_COMPARE(Localization::instance().currentLanguage(), QString("en"));
    }

    void longCellsStayWithin280Pixels() {
        AnalysisReport report = reportWith(0, 0, 0);
        // 400 wide letters without a space ask for far more than 280 pixels, so the single column
        // has to end exactly at the cap.
        report.tables.push_back(test::textTable("Long", {"Text"}, {{std::string(400, 'w')}}));
        ReportedHarness fixture(report);
        const QVariantList widths = fixture.ui.find("resultGrid")->property("widths").toList();
        QCOMPARE(widths.size(), 1);
        QCOMPARE(widths[0].toDouble(), 280.0);
    }
};

// qExec returns 0 when every test passed, and the caller gets that number unchanged.
int runResultsViewTests(int argc, char** argv) {
    ResultsViewTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "results_view_test.moc"

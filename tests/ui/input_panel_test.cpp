// The input panel through the session's states: fresh, loaded, busy,
// failed; the summary line; the pickers' choices and selection.
#include <QTest>

#include "ui/l10n/localization.hpp"
#include "ui_harness.hpp"

using namespace tallyrise;
using namespace tallyrise::testing;

namespace {

// Puts the session into one state at a time through Harness, by loading made-up tables, setting
// options or forcing an error, and then reads the input panel by object name. Options are changed
// both in the session and through the picker, so the link between the two is checked in each
// direction. Texts are compared exactly in most places, which also fixes singular forms,
// separators and the order of the parts.
QString text(QQuickItem* item) { return item ? item->property("text").toString() : QString("<missing>"); }

// Reads the entries by calling the drop-down's textAt by name, so the test needs no C++ type for
// it. The order is kept, because tests also check which entry comes first.
QStringList comboEntries(QQuickItem* combo) {
    QStringList entries;
    const int count = combo->property("count").toInt();
    for (int index = 0; index < count; ++index) {
        QString entry;
        QMetaObject::invokeMethod(combo, "textAt", Q_RETURN_ARG(QString, entry), Q_ARG(int, index));
        entries.append(entry);
    }
    return entries;
}

}  // namespace

class InputPanelTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void freshStart() {
        Harness ui;
        QCOMPARE(text(ui.find("heading")), QString("MRR, churn and cohorts from your payments export"));
        QVERIFY(ui.find("intro"));
        QCOMPARE(ui.findAll("fileCard").size(), 1);
        // The badge shows the step's number until a file is loaded and a check mark afterwards,
        // never both.
        QCOMPARE(text(ui.find("badgeNumber")), QString("1"));
        QVERIFY(!ui.find("badgeCheck"));
        QCOMPARE(text(ui.find("fileSummary")), QString("CSV or XLSX: customer, date, amount (optional: billing interval)"));
        QCOMPARE(text(ui.find("fileButton")), QString("Choose CSV, TSV or XLSX"));
        QVERIFY(!ui.find("optionsCard"));
        QVERIFY(!ui.find("errorBox"));
        QVERIFY(!ui.find("progressBar"));
        QVERIFY(!ui.find("runButton")->isEnabled());
        QCOMPARE(text(ui.find("privacyLine")), QString("Your files are read on this device and never uploaded."));
    }

    void loadedTableShowsSummaryPickersAndEnablesTheRun() {
        Harness ui;
        ui.loadTable(paymentsTable());
        // Each option is set to the column of the same name, so the test does not depend on which
        // columns the session would pick by itself.
        for (const char* id : {"customer", "date", "amount", "interval"}) ui.session().input()->setOption(id, id);
        ui.settle();
        QCOMPARE(text(ui.find("fileSummary")), QString("sample-pay.csv \u00b7 16 rows"));
        QVERIFY(ui.find("badgeCheck"));
        QVERIFY(!ui.find("badgeNumber"));
        QCOMPARE(text(ui.find("fileButton")), QString("Replace file"));
        QVERIFY(ui.find("optionsCard"));
        for (const char* id : {"customer", "date", "amount", "interval"})
            QCOMPARE(ui.find(QString("field-") + id)->property("displayText").toString(), QString(id));
        // Only the optional interval offers "(none)", and first.
        QCOMPARE(comboEntries(ui.find("field-interval")),
                 QStringList({"(none)", "customer", "date", "amount", "interval"}));
        // The customer column is required, so its list holds only the file's columns and no empty
        // choice.
        QCOMPARE(comboEntries(ui.find("field-customer")), QStringList({"customer", "date", "amount", "interval"}));
        QVERIFY(ui.find("runButton")->isEnabled());
    }

    void workbookSummaryNamesTheSheet() {
        Harness ui;
        // A count above a thousand shows that the number is written without a separator: "1280
        // rows".
        std::vector<std::vector<std::string>> rows(1280, {"a", "2026-01-01", "1"});
        ui.loadTable(makeTable("payments.xlsx", {"customer", "date", "amount"}, rows, "Sheet1"));
        QCOMPARE(text(ui.find("fileSummary")), QString("payments.xlsx \u00b7 Sheet1 \u00b7 1280 rows"));
    }

    void theRowCountIsSaidInTheInterfacesLanguageAndNeverCutOff() {
        // A narrow window with a long file name and a long sheet name leaves little room, which is
        // when the row count could be cut off.
        Harness ui({}, 760);
        // A single row asks for the singular, "1 Zeile", which a fixed plural would get wrong.
        std::vector<std::vector<std::string>> rows(1, {"a", "2026-01-01", "1"});
        ui.loadTable(makeTable("payments-exported-from-the-billing-system-for-the-whole-year-2026.xlsx",
                               {"customer", "date", "amount"}, rows, "Transactions of every month of the year"));
        // The language changes after the file is loaded, so the summary has to be written anew and
        // not kept from the load.
        Localization::instance().applyLanguage("de");
        QTRY_COMPARE(Localization::instance().currentLanguage(), QString("de"));
        ui.settle();
        auto* summary = ui.find("fileSummary");
        // Only the end is compared, because the count comes last and would be the first part to be
        // lost.
        QVERIFY(text(summary).endsWith(QString("\u00b7 1 Zeile")));
        QVERIFY(!summary->property("truncated").toBool());
        // Puts the shared language back for the tests that follow, which compare English texts.
        Localization::instance().applyLanguage("en");
        QTRY_COMPARE(Localization::instance().currentLanguage(), QString("en"));
    }

    void aRecognisedExportIsNamedBesideTheFile() {
        Harness ui;
        // The set of column headers is what marks the export, since the file name says nothing
        // about it. The one data row also checks the singular, "1 row".
        ui.loadTable(makeTable("payments.csv",
                               {"id", "Created (UTC)", "Amount", "Amount Refunded", "Converted Amount", "Customer ID"},
                               {{"ch_1", "2026-01-05", "10", "0", "10", "cus_1"}}));
        QCOMPARE(text(ui.find("fileSummary")), QString("payments.csv \u00b7 1 row \u00b7 Stripe payments export"));
    }

    void emptyHeaderIsListedUnderItsKeyAndAnUnsetColumnShowsNoChoice() {
        Harness ui;
        // Built directly because headers and keys differ here: the second header is empty, but its
        // key is "column2".
        LoadedTable table("odd.csv", std::nullopt, {"Who", "", "Amount"}, {"who", "column2", "amount"},
                          "xy1", {1, 2, 3});
        ui.loadTable(table);
        // An entry shows the column's header, or its key when the header is empty.
        QCOMPARE(comboEntries(ui.find("field-date")), QStringList({"Who", "column2", "Amount"}));
        // "date" has no matching column: the picker asks for one rather than
        // showing a column the option does not hold.
        ui.session().input()->setOption("date", "");
        ui.settle();
        QQuickItem* date = ui.find("field-date");
        // An index of -1 means that nothing is selected, so the drop-down cannot fall back to its
        // first entry.
        QCOMPARE(date->property("currentIndex").toInt(), -1);
        QCOMPARE(text(date->findChild<QQuickItem*>("shownValue")), QString("Select a column"));
        // Showing the prompt must not write a choice back: the option stays empty until someone
        // picks a column.
        QCOMPARE(ui.session().input()->optionValues().at("date"), std::string());
        // Choosing one shows it; a value the file does not hold shows none again.
        ui.session().input()->setOption("date", "amount");
        ui.settle();
        // The option holds the key "amount", while the picker shows the header "Amount".
        QCOMPARE(text(date->findChild<QQuickItem*>("shownValue")), QString("Amount"));
        // No column has this key, so the picker has to drop the earlier selection instead of still
        // showing "Amount".
        ui.session().input()->setOption("date", "gone");
        ui.settle();
        QCOMPARE(date->property("currentIndex").toInt(), -1);
    }

    void pickingAChoiceSetsTheOptionAndAReplacedFileRebuildsThePicker() {
        Harness ui;
        ui.loadTable(paymentsTable());
        ui.session().input()->setOption("amount", "amount");
        ui.settle();
        QQuickItem* amount = ui.find("field-amount");
        amount->forceActiveFocus();
        // The entries are customer, date, amount and interval, so one step down from amount lands
        // on interval.
        QTest::keyClick(ui.window(), Qt::Key_Down);
        ui.settle();
        QCOMPARE(ui.session().input()->optionValues().at("amount"), std::string("interval"));
        // A change from elsewhere moves the picker with the stored value.
        ui.session().input()->setOption("amount", "amount");
        ui.settle();
        // The key press must not cut the picker's link to the session: a later change there still
        // has to move it.
        QCOMPARE(ui.find("field-amount")->property("displayText").toString(), QString("amount"));
        ui.loadTable(makeTable("other.csv", {"client", "paid", "net"}, {{"x", "2026-01-01", "3"}}));
        // Looked up again instead of using the earlier pointer, because a new file can rebuild the
        // pickers.
        QCOMPARE(comboEntries(ui.find("field-amount")), QStringList({"client", "paid", "net"}));
    }

    void busyShowsProgressAndDisablesTheRun() {
        Harness ui;
        ui.loadTable(paymentsTable());
        // The starting values are the opposite of what is expected, so the test fails if the
        // callback never runs.
        bool progressShown = false;
        bool runEnabled = true;
        QStringList stages;
        // Set after the first load, so it sees only second.csv. It just records what is shown, and
        // the checks come later, because a failed QVERIFY inside the lambda would return from the
        // lambda and not from the test.
        ui.duringLoad = [&] {
            QQuickItem* progress = ui.find("progressBar");
            progressShown = progress != nullptr;
            runEnabled = ui.find("runButton")->isEnabled();
            // Both the input panel and the results pane name the stage.
            for (QQuickItem* stage : ui.findAll("busyText")) stages << text(stage);
        };
        ui.loadTable(paymentsTable("second.csv"));
        QVERIFY(progressShown);
        QCOMPARE(stages, QStringList({"Reading second.csv…", "Reading second.csv…"}));
        QVERIFY(!runEnabled);
        // Once the load is over the panel has to return to its usual state, with no progress bar
        // and the run enabled again.
        QVERIFY(!ui.find("progressBar"));
        QVERIFY(ui.find("runButton")->isEnabled());
    }

    // With every picker shown, the panel scrolls; the run button and the
    // run's error stay pinned in view at the window's usual height.
    void runButtonAndErrorStayInView_data() {
        // QTest runs the test below once for each row, so both window widths get the same checks.
        QTest::addColumn<int>("width");
        QTest::newRow("wide") << 1280;
        QTest::newRow("narrow") << 760;
    }

    void runButtonAndErrorStayInView() {
        QFETCH(int, width);
        // Fails every run, so pressing the button is sure to bring up the error. The return type
        // is written out because a lambda that only throws would be taken to return void.
        Harness ui([](const TableMap&, const OptionValues&) -> AnalysisReport {
            throw AnalysisError("Choose the customer column.");
        }, width);
        ui.window()->resize(width, 720);
        ui.loadTable(paymentsTable());
        QQuickItem* scroller = ui.find("inputScroller");
        // Confirms that the panel really has to scroll. If everything fitted, finding the button
        // in view would prove nothing.
        QVERIFY(scroller->property("contentHeight").toReal() > scroller->height());
        QVERIFY(whollyInWindow(ui.find("runButton")));
        ui.click(ui.find("runButton"));
        QTRY_VERIFY(ui.find("errorBox"));
        // Lets the layout finish after the error box appears, so the positions measured below are
        // final.
        ui.settle();
        QVERIFY(whollyInWindow(ui.find("errorBox")));
        // Checked a second time because the error box takes up room and could push the button out
        // of the window.
        QVERIFY(whollyInWindow(ui.find("runButton")));
    }

    void errorBoxShowsTheMessageUnchangedAndKeepsTheTable() {
        Harness ui;
        ui.loadTable(paymentsTable());
        // Makes the next load fail with this message, which the panel has to show word for word.
        ui.nextError = "The file needs a header row and at least one data row.";
        ui.session().analysis()->loadFile("x", "bad.csv");
        ui.settle();
        QVERIFY(ui.find("errorBox"));
        QCOMPARE(text(ui.find("errorText")), QString("The file needs a header row and at least one data row."));
        // The summary still names the earlier file: a failed load must not replace the table or
        // hide its options.
        QCOMPARE(text(ui.find("fileSummary")), QString("sample-pay.csv \u00b7 16 rows"));
        QVERIFY(ui.find("optionsCard"));
    }
};

// Returns qExec's result, which is 0 when every test passed.
int runInputPanelTests(int argc, char** argv) {
    InputPanelTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "input_panel_test.moc"

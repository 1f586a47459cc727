// The controller's behaviour table: for every operation the fields it
// changes, the fields it leaves, and which properties it notifies how often;
// the lists the screens show.
#include <QSignalSpy>
#include <QTest>

#include <atomic>
#include <condition_variable>
#include <mutex>

#include "ui/session/app_controller.hpp"
#include "analysis/column_mapping.hpp"
#include "analysis/finding_texts.hpp"
#include "analysis/mrr_engine.hpp"
#include "intake/load_table.hpp"
#include "cell_text.hpp"
#include "table_of.hpp"

using namespace tallyrise;

namespace {

using test::makeTable;

// Copies the real tool and replaces only its analysis, so slots, options and column mapping behave
// as in the program while the test decides what a run returns or throws.
ToolDefinition toolWith(AnalyzeFunction analyze) {
    ToolDefinition tool = tallyriseTool();
    tool.analyze = std::move(analyze);
    return tool;
}

// The tests rely on these exact contents. The findings are high, low, high, so filtering for high
// leaves A and C. In "First" the word acme stands in row 0's first column and in row 2's second,
// so a search has to look at more than one column. "Second" has two rows, which tells it from the
// three of "First".
AnalysisReport reportWithTwoTables() {
    AnalysisReport report;
    report.cards = {{"ARR", Cell::money(1200), Tone::neutral}};
    report.findings = {test::generalFinding(Severity::high, "A", "a"),
                       test::generalFinding(Severity::low, "B", "b", Cell::money(5)),
                       test::generalFinding(Severity::high, "C", "c")};
    report.tables = {test::textTable("First", {"Name", "Note"}, {{"Acme Corp", ""}, {"bolt", "x"}, {"x", "ACME ltd"}}),
                     test::textTable("Second", {"N"}, {{"x"}, {"y"}})};
    return report;
}

// A loader that reads a small fixed vocabulary of "files" by name.
AppController::TableLoader fakeLoader() {
    // The file name picks the outcome and the bytes become the first cell, so a test needs no real
    // CSV text. Names other than the three special ones give the same five columns.
    return [](const std::string& bytes, const std::string& fileName) -> LoadedTable {
        // This is the expected kind of failure, whose message is shown to the user. The
        // logic_error below stands for an unexpected one, which is logged and not shown.
        if (fileName == "broken.csv") throw FileReadError("The file is empty.");
        if (fileName == "crash.csv") throw std::logic_error("internal");
        if (fileName == "renamed.csv")
            return makeTable(fileName, {"who", "amount", "when"}, {{"a", "1", "2026-01-01"}});
        // Both customer and customerid are present, so a test can choose a column that the
        // automatic mapping would not take. The column period is the one that gets mapped to the
        // interval option.
        return makeTable(fileName, {"customer", "customerid", "date", "amount", "period"},
                         {{bytes, "c1", "2026-01-01", "10", "month"}});
    };
}

// Records the busy flag at every notification of it.
struct BusyLog {
    // Each notification is logged, even when the flag has not changed, so repeated true values
    // show up in the list. The lambda keeps a pointer to this log, so the log must stay where it
    // was built for as long as the controller notifies.
    explicit BusyLog(AppController& controller) {
        QObject::connect(&controller, &AppController::busyChanged, [&] { states.push_back(controller.busy()); });
    }
    std::vector<bool> states;
};

// Lets a worker thread wait until the test releases it.
class Gate {
public:
    // The flag is set under the mutex, so a thread that is just about to sleep cannot miss the
    // wake-up. The gate never closes again, and later calls to wait() pass straight through.
    void open() {
        std::lock_guard lock(mutex_);
        open_ = true;
        wake_.notify_all();
    }
    // The condition is checked before sleeping and after each wake-up. A gate opened early
    // therefore does not block, and a spurious wake-up does not let the worker through.
    void wait() {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [&] { return open_; });
    }

private:
    std::mutex mutex_;
    std::condition_variable wake_;
    bool open_ = false;
};

// Runs a block with real worker threads instead of inline jobs.
struct RealWorkers {
    // Declare this first in a test, so that it is destroyed last and the variable stays unset for
    // the controller's whole life.
    RealWorkers() { qunsetenv("TALLYRISE_INLINE_JOBS"); }
    // Puts inline jobs back for the tests that follow, which check results directly after run() or
    // loadFile() returns.
    ~RealWorkers() { qputenv("TALLYRISE_INLINE_JOBS", "1"); }
};

}  // namespace

class AppControllerTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void newControllerIsEmpty() {
        AppController controller(tallyriseTool());
        QVERIFY(!controller.isReady());
        QVERIFY(controller.visibleFindings().empty());
        QVERIFY(controller.filteredRowIndices().empty());
        // All seven option ids exist from the start with empty values, so at() works on them
        // before any file is loaded.
        QCOMPARE(controller.optionValues().size(), std::size_t(7));
        for (const char* id : {"customer", "date", "amount", "interval", "status", "through", "dateOrder"})
            QCOMPARE(controller.optionValues().at(id), std::string());
        QVERIFY(!controller.report());
        QVERIFY(!controller.errorText());
        QVERIFY(!controller.busy());
        QVERIFY(!controller.severityFilter());
        QCOMPARE(controller.selectedTableIndex(), 0);
        QCOMPARE(controller.rowSearch(), std::string());
        // A slot without a table gives an empty list of columns, not an error.
        QVERIFY(controller.columnKeysFor("pay").empty());
    }

    void sampleLoadsSixteenRowsAndMapsEveryOption() {
        AppController controller(tallyriseTool());
        QSignalSpy readyNotifications(&controller, &AppController::readyChanged);
        QSignalSpy optionNotifications(&controller, &AppController::optionValuesChanged);
        controller.loadSample();
        // Loading maps several options in one go, yet each property is notified once, so a screen
        // bound to them updates once per load.
        QCOMPARE(readyNotifications.count(), 1);
        QCOMPARE(optionNotifications.count(), 1);
        QVERIFY(controller.isReady());
        const LoadedTable& table = *controller.loadedTables().at("pay");
        QCOMPARE(table.rowCount(), std::size_t(16));
        QCOMPARE(table.fileName(), std::string("sample-pay.csv"));
        // These four of the sample's columns are keyed exactly like the options they serve, so an
        // option's id is also its expected value.
        for (const char* id : {"customer", "date", "amount", "interval"})
            QCOMPARE(controller.optionValues().at(id), std::string(id));
        QVERIFY(!controller.report());
        QVERIFY(!controller.errorText());
        QVERIFY(!controller.busy());
    }

    // The command-line tool loads, maps and analyses without the controller;
    // both roads must give the same report.
    void sampleRunMatchesTheDirectAnalysis() {
        AppController controller(tallyriseTool());
        controller.loadSample();
        bool produced = false;
        // Jobs run inline here, so the callback has already been called when run() returns and
        // produced can be checked on the next line.
        controller.run([&](bool answer) { produced = answer; });
        QVERIFY(produced);

        const ToolDefinition& tool = tallyriseTool();
        // The same sample text and file name are used as in loadSample(), so a difference in the
        // reports can only come from the road taken.
        TableMap tables{{"pay", std::make_shared<const LoadedTable>(
                                    loadTableFile(tool.slots[0].sampleCsv, "sample-pay.csv"))}};
        OptionValues options;
        autoMapOptionValues(tool.options, tables, options);
        QVERIFY(*controller.report() == tallyriseTool().analyze(tables, options));
        // The fixed figure catches a change that alters both roads in the same way, which
        // comparing them with each other would miss.
        QCOMPARE(cellText(controller.report()->cards.at(0).value), std::string("830.00"));
    }

    void aChangedOptionKeepsTheReportDimmedAndRunsAgainAfterThePause() {
        std::atomic<int> runs{0};
        AppController controller(toolWith([&](const TableMap&, const OptionValues& options) -> AnalysisReport {
            // Counted before the throw, so failed runs count too. The expected totals are 1 for
            // the run by hand, 2 after the typing, 3 for the wrong date column, 4 for the right
            // one and 5 for the change after the undo.
            ++runs;
            if (options.at("date") == "when") throw AnalysisError("Choose the date column.");
            return reportWithTwoTables();
        }));
        controller.loadSample();
        // Before the first run a change runs nothing: the run button starts it.
        controller.setOption("amount", "x");
        // Waiting 100 ms beyond the pause gives a wrongly started timer the time to fire, so the
        // count of 0 means something.
        QTest::qWait(AppController::kRerunDelayMs + 100);
        QCOMPARE(runs.load(), 0);

        controller.run();
        QTRY_VERIFY(controller.report());
        QVERIFY(!controller.stale());
        // Each run makes a new report object, so comparing pointers tells a fresh report from the
        // old one even though their contents are equal.
        const AnalysisReportPtr first = controller.report();
        // Typing: each change restarts the pause, and one run follows the last.
        for (const char* value : {"a", "am", "amo"}) controller.setOption("amount", value);
        QVERIFY(controller.stale());
        QCOMPARE(controller.report(), first);  // the old figures stay till the new arrive
        QTRY_VERIFY(controller.report() != first);
        QCOMPARE(runs.load(), 2);
        QVERIFY(!controller.stale());
        // A change undone before the pause ends runs nothing.
        controller.setOption("amount", "b");
        // "amo" is the value the last run used, so going back to it makes the report current again
        // and cancels the pending run.
        controller.setOption("amount", "amo");
        QVERIFY(!controller.stale());
        QTest::qWait(AppController::kRerunDelayMs + 100);
        QCOMPARE(runs.load(), 2);

        // An error shows once its cause is chosen and clears once it is undone.
        controller.setOption("date", "when");
        QTRY_COMPARE(controller.errorTextForView(), QString("Choose the date column."));
        controller.setOption("date", "date");
        // The failed run dropped the report, so a report that is there again can only come from
        // the new run.
        QTRY_VERIFY(controller.report());
        QVERIFY(!controller.errorText());

        // Started over and undone, a change still runs by itself.
        controller.startOver();
        controller.undoStartOver();
        controller.setOption("amount", "again");
        QTRY_COMPARE(runs.load(), 5);
        QVERIFY(!controller.stale());
    }

    void startOverEmptiesDataButKeepsTheViewState() {
        AppController controller(toolWith([](const TableMap&, const OptionValues&) { return reportWithTwoTables(); }));
        controller.loadSample();
        controller.run();
        // The view state is set after the run, because a successful run resets it.
        controller.toggleSeverity(Severity::low);
        controller.selectTable(1);
        controller.searchRows("y");
        QSignalSpy readyNotifications(&controller, &AppController::readyChanged);
        QSignalSpy reportNotifications(&controller, &AppController::hasReportChanged);
        QSignalSpy viewNotifications(&controller, &AppController::severityFilterChanged);
        controller.startOver();
        QCOMPARE(readyNotifications.count(), 1);
        QCOMPARE(reportNotifications.count(), 1);
        QCOMPARE(viewNotifications.count(), 0);
        QVERIFY(controller.loadedTables().empty());
        // The option ids stay in the map and only their values are emptied.
        for (const auto& [id, value] : controller.optionValues()) QCOMPARE(value, std::string());
        QVERIFY(!controller.report());
        QVERIFY(!controller.errorText());
        QCOMPARE(controller.severityFilter(), std::optional<Severity>(Severity::low));
        QCOMPARE(controller.selectedTableIndex(), 1);
        QCOMPARE(controller.rowSearch(), std::string("y"));
    }

    void startOverCanBeUndoneUntilTheNextChange() {
        AppController controller(toolWith([](const TableMap&, const OptionValues&) { return reportWithTwoTables(); }));
        QSignalSpy startedOver(&controller, &AppController::startedOver);
        QSignalSpy clearable(&controller, &AppController::canStartOverChanged);
        // Nothing to clear: no undo offered.
        QVERIFY(!controller.canStartOver());
        // With no data, report or error there is nothing to bring back, so the signal that offers
        // the undo must not be sent.
        controller.startOver();
        QCOMPARE(startedOver.count(), 0);

        controller.loadSample();
        // "customer" is a deliberately odd choice for the amount. Mapping the file again would
        // give "amount", so finding "customer" after the undo proves that the old values were
        // restored.
        controller.setOption("amount", "customer");
        controller.run();
        controller.selectTable(1);
        QVERIFY(controller.canStartOver());
        const AnalysisReportPtr report = controller.report();
        controller.startOver();
        QCOMPARE(startedOver.count(), 1);
        QVERIFY(!controller.canStartOver());
        controller.undoStartOver();
        QVERIFY(controller.isReady());
        QCOMPARE(controller.optionValues().at("amount"), std::string("customer"));
        // The pointers are equal, so the undo hands back the very same report and does not run the
        // analysis again.
        QCOMPARE(controller.report(), report);
        QCOMPARE(controller.selectedTableIndex(), 1);
        // The three changes are the load to true, the clear to false and the undo to true again.
        QCOMPARE(clearable.count(), 3);

        // Undo is for the clear just made: once data changes it does nothing.
        controller.startOver();
        // The new load ends the chance to undo. If the undo still worked, the amount would read
        // "customer" again and the report would be back.
        controller.loadSample();
        controller.undoStartOver();
        QVERIFY(!controller.report());
        QCOMPARE(controller.optionValues().at("amount"), std::string("amount"));
        // An error alone is something to clear.
        AppController failing(toolWith([](const TableMap&, const OptionValues&) -> AnalysisReport {
            throw AnalysisError("No payments.");
        }));
        // No file is loaded, so the failed run leaves an error and nothing else.
        failing.run();
        QVERIFY(failing.errorText());
        QVERIFY(failing.canStartOver());
    }

    void aLoadNamesItsFileWhileBusy() {
        AppController controller(tallyriseTool(), fakeLoader());
        QStringList names;
        QObject::connect(&controller, &AppController::busyChanged,
                         [&] { names.append(controller.loadingFileName()); });
        controller.loadFile("x", "payments 2026.csv");
        controller.loadSample();
        controller.run();
        // The four entries are the start and end of the load, then the start and end of the run.
        // The name is set before the first notification and gone by the second. loadSample() adds
        // no entry, as it never turns busy.
        QCOMPARE(names, QStringList({"payments 2026.csv", "", "", ""}));
    }

    void successfulLoadReplacesTheTableAndMaps() {
        AppController controller(toolWith([](const TableMap&, const OptionValues&) { return reportWithTwoTables(); }),
                                 fakeLoader());
        // This run leaves a report behind, so the check at the end shows that a successful load
        // drops it.
        controller.run();
        BusyLog busy(controller);
        controller.loadFile("acme", "payments.csv");
        QCOMPARE(busy.states, (std::vector<bool>{true, false}));
        QCOMPARE(controller.loadedTables().at("pay")->fileName(), std::string("payments.csv"));
        QCOMPARE(controller.optionValues().at("customer"), std::string("customer"));
        QCOMPARE(controller.optionValues().at("date"), std::string("date"));
        QCOMPARE(controller.optionValues().at("amount"), std::string("amount"));
        QCOMPARE(controller.optionValues().at("interval"), std::string("period"));
        QVERIFY(!controller.report());
        QVERIFY(!controller.errorText());
    }

    void replacingAFileKeepsAChoiceItsTableStillHas() {
        AppController controller(tallyriseTool(), fakeLoader());
        controller.loadFile("acme", "payments.csv");
        controller.setOption("customer", "customerid");
        // The new table has the same columns, so the user's customerid is kept although the
        // automatic mapping would take customer.
        controller.loadFile("bolt", "again.csv");
        QCOMPARE(controller.optionValues().at("customer"), std::string("customerid"));

        controller.loadFile("", "renamed.csv");  // has no customer-like column and no interval
        // Neither who nor when can stand in for customerid, so that choice is emptied instead of
        // pointing at a column the table lacks. The amount column is still there and keeps its
        // option.
        QCOMPARE(controller.optionValues().at("customer"), std::string());
        QCOMPARE(controller.optionValues().at("amount"), std::string("amount"));
        QCOMPARE(controller.optionValues().at("interval"), std::string());
    }

    void failedLoadKeepsEverythingAndShowsTheMessage() {
        AppController controller(toolWith([](const TableMap&, const OptionValues&) { return reportWithTwoTables(); }),
                                 fakeLoader());
        controller.loadFile("acme", "payments.csv");
        // A choice the mapping would not make shows that the failed load neither cleared the
        // options nor mapped them again.
        controller.setOption("customer", "customerid");
        controller.run();
        const AnalysisReportPtr report = controller.report();
        BusyLog busy(controller);
        controller.loadFile("", "broken.csv");
        QCOMPARE(busy.states, (std::vector<bool>{true, false}));
        QCOMPARE(controller.errorTextForView(), QString("The file is empty."));
        QCOMPARE(controller.loadedTables().at("pay")->fileName(), std::string("payments.csv"));
        QCOMPARE(controller.optionValues().at("customer"), std::string("customerid"));
        QCOMPARE(controller.report(), report);
    }

    void unexpectedLoadErrorIsLoggedNotShown() {
        AppController controller(tallyriseTool(), fakeLoader());
        BusyLog busy(controller);
        // The expected message has to be registered before the load that logs it. Qt Test also
        // fails the test if the message never arrives, so this line checks the logging as well.
        QTest::ignoreMessage(QtCriticalMsg, "Unhandled error while loading a file: internal");
        controller.loadFile("", "crash.csv");
        // The busy flag has to fall on this path too, or the screen would stay busy after an
        // unexpected error.
        QCOMPARE(busy.states, (std::vector<bool>{true, false}));
        QVERIFY(!controller.errorText());
        QVERIFY(controller.loadedTables().empty());
    }

    // An AnalysisError is written for the user and shown as it stands. Other exceptions get a
    // prefix that says what was being done when they were thrown.
    void runFailureKeepsItsOwnMessageOrGetsThePrefix_data() {
        QTest::addColumn<bool>("analysisError");
        QTest::addColumn<QString>("expected");
        QTest::newRow("analysis error") << true << "Choose the customer column.";
        QTest::newRow("other error") << false << "Could not analyze these files: boom";
    }

    void runFailureKeepsItsOwnMessageOrGetsThePrefix() {
        QFETCH(bool, analysisError);
        QFETCH(QString, expected);
        int calls = 0;
        AppController controller(toolWith([&](const TableMap&, const OptionValues&) -> AnalysisReport {
            // The first run succeeds, so that the failing second run has a report to drop.
            if (++calls == 1) return reportWithTwoTables();
            if (analysisError) throw AnalysisError("Choose the customer column.");
            throw std::runtime_error("boom");
        }));
        controller.run();
        QVERIFY(controller.report());
        BusyLog busy(controller);
        // Empty until the callback is called, which keeps "never answered" apart from an answer of
        // false.
        std::optional<bool> answer;
        controller.run([&](bool produced) { answer = produced; });
        QCOMPARE(busy.states, (std::vector<bool>{true, false}));
        QCOMPARE(answer, std::optional<bool>(false));
        QCOMPARE(controller.errorTextForView(), expected);
        QVERIFY(!controller.report());
    }

    void successfulRunResetsTheViewState() {
        AppController controller(toolWith([](const TableMap&, const OptionValues&) { return reportWithTwoTables(); }),
                                 fakeLoader());
        // The failed load leaves an error for the successful run to clear. The three calls after
        // it move each part of the view state off its default, so that the reset can be seen.
        controller.loadFile("", "broken.csv");
        controller.toggleSeverity(Severity::low);
        controller.selectTable(1);
        controller.searchRows("x");
        BusyLog busy(controller);
        bool produced = false;
        controller.run([&](bool answer) { produced = answer; });
        QVERIFY(produced);
        QCOMPARE(busy.states, (std::vector<bool>{true, false}));
        QVERIFY(controller.report());
        QVERIFY(!controller.severityFilter());
        QCOMPARE(controller.selectedTableIndex(), 0);
        QCOMPARE(controller.rowSearch(), std::string());
        QVERIFY(!controller.errorText());
    }

    void runWorksOnCopiesTakenAtItsStart() {
        RealWorkers workers;
        Gate gate;
        std::string seenCustomer;
        AppController controller(toolWith([&](const TableMap&, const OptionValues& options) {
            // Holds the analysis until the option has been changed on the test's thread. Without
            // the gate the worker might read the options before the change, and the test would
            // pass even if nothing had been copied.
            gate.wait();
            seenCustomer = options.at("customer");
            return reportWithTwoTables();
        }));
        controller.setOption("customer", "before");
        bool finished = false;
        controller.run([&](bool) { finished = true; });
        QVERIFY(controller.busy());
        controller.setOption("customer", "after");
        gate.open();
        // QTRY_VERIFY keeps the event loop running, which the worker's result needs to reach the
        // controller. By then seenCustomer has been written.
        QTRY_VERIFY(finished);
        QCOMPARE(seenCustomer, std::string("before"));
        QCOMPARE(controller.optionValues().at("customer"), std::string("after"));
        QVERIFY(!controller.busy());
    }

    void overlappingRunsShowTheNewestWhicheverEndsLast() {
        RealWorkers workers;
        Gate slow;
        AppController controller(toolWith([&](const TableMap&, const OptionValues& options) {
            // Only the run started with "older" waits, so the run started second ends first.
            if (options.at("customer") == "older") slow.wait();
            AnalysisReport report = reportWithTwoTables();
            // The note carries the option the run worked with, which shows whose report is on
            // screen.
            report.note = options.at("customer");
            return report;
        }));
        std::vector<bool> answers;
        controller.setOption("customer", "older");
        controller.run([&](bool produced) { answers.push_back(produced); });
        controller.setOption("customer", "newer");
        controller.run([&](bool produced) { answers.push_back(produced); });
        QTRY_COMPARE(answers.size(), std::size_t(1));
        QCOMPARE(controller.note(), QString("newer"));
        QVERIFY(controller.busy());  // the older run is still under way
        slow.open();
        QTRY_COMPARE(answers.size(), std::size_t(2));
        // The answers come in the order the runs end. The newer run answers true, and the older
        // one answers false because a newer run has replaced it, even though its analysis
        // succeeded.
        QCOMPARE(answers, (std::vector<bool>{true, false}));
        QCOMPARE(controller.note(), QString("newer"));
        // The report shown belongs to the current value "newer", so the late end of the older run
        // must not mark it as outdated.
        QVERIFY(!controller.stale());
        QVERIFY(!controller.busy());
    }

    void overlappingLoadsKeepTheLastFinisher() {
        RealWorkers workers;
        Gate slow;
        std::atomic<int> finished{0};
        AppController controller(tallyriseTool(), [&](const std::string& bytes, const std::string& fileName) {
            // Loads differ from runs here: each load that ends puts its table in place. slow.csv
            // is started first but ends last, so it replaces fast.csv.
            if (fileName == "slow.csv") slow.wait();
            return makeTable(fileName, {"customer"}, {{bytes}});
        });
        BusyLog busy(controller);
        controller.loadFile("1", "slow.csv", [&] { ++finished; });
        controller.loadFile("2", "fast.csv", [&] { ++finished; });
        QTRY_COMPARE(finished.load(), 1);
        QCOMPARE(controller.loadedTables().at("pay")->fileName(), std::string("fast.csv"));
        slow.open();
        QTRY_COMPARE(finished.load(), 2);
        QCOMPARE(controller.loadedTables().at("pay")->fileName(), std::string("slow.csv"));
        // Busy until the last of the two is in.
        QCOMPARE(busy.states, (std::vector<bool>{true, true, true, false}));
    }

    void severityFilterToggles() {
        AppController controller(toolWith([](const TableMap&, const OptionValues&) { return reportWithTwoTables(); }));
        controller.run();
        QSignalSpy notifications(&controller, &AppController::severityFilterChanged);
        controller.toggleSeverity(Severity::high);
        QCOMPARE(controller.visibleFindings().size(), std::size_t(2));
        // The filter keeps the report's order and skips the low finding B, so C comes second.
        QCOMPARE(findingTitle(controller.visibleFindings()[1]), std::string("C"));
        controller.toggleSeverity(Severity::high);
        QVERIFY(!controller.severityFilter());
        QCOMPARE(controller.visibleFindings().size(), std::size_t(3));
        controller.toggleSeverity(Severity::low);
        controller.toggleSeverity(Severity::medium);
        QCOMPARE(controller.severityFilter(), std::optional<Severity>(Severity::medium));
        QVERIFY(controller.visibleFindings().empty());
        // The four changes are high on, high off, low on, and medium in place of low. Choosing
        // another severity replaces the old one in a single step, without passing through an empty
        // filter.
        QCOMPARE(notifications.count(), 4);
    }

    // A column option lists its slot's columns under their header text, the
    // key when the header is empty; an optional one offers "(none)" first.
    void columnChoicesFollowTheLoadedTable() {
        // Uses the real loader on fixed text, because the key column2 for the empty second header
        // is made there.
        AppController controller(tallyriseTool(), [](const std::string&, const std::string& fileName) {
            return loadTableFile("Customer ID,,Amount\na,b,1\n", fileName);
        });
        // Before a file is loaded the screen shows no options at all, although their values
        // already exist in the controller.
        QCOMPARE(controller.shownOptions()->count(), 0);
        controller.loadFile("", "payments.csv");
        const std::vector<OptionRecord>& options = controller.shownOptions()->records();
        QCOMPARE(options.size(), 7u);
        // Joins key and label as "key=text", so one comparison covers both and the order too. An
        // entry with an empty key, such as "(none)", starts with the equals sign.
        const auto entriesOf = [&](std::size_t row) {
            QStringList entries;
            for (const OptionEntry& entry : options[row].entries->records()) entries.append(entry.key + "=" + entry.text);
            return entries;
        };
        QCOMPARE(options[0].optionId, QString("customer"));
        QCOMPARE(entriesOf(0), QStringList({"customerid=Customer ID", "column2=column2", "amount=Amount"}));
        QCOMPARE(options[3].optionId, QString("interval"));
        QCOMPARE(entriesOf(3), QStringList({"=(none)", "customerid=Customer ID", "column2=column2", "amount=Amount"}));
        // A choice option lists its fixed values with their labels.
        QCOMPARE(options[5].optionId, QString("through"));
        QCOMPARE(options[5].kind, QString("choice"));
        QCOMPARE(entriesOf(5), (QStringList{"=All months", QString(kThroughLastCompleteMonth) + "=The last complete month",
                                            QString(kThroughBeforeFarDates) + "=Before dates far after the rest"}));
        QCOMPARE(controller.fileSlots()->records().at(0).fileName, QString("payments.csv"));
        QCOMPARE(controller.fileSlots()->records().at(0).rowCount, 1u);
    }

    // The lists reset only when their own records change, so typing a search
    // leaves the findings' items alone; they stop at the screens' limits.
    void reportListsResetOnlyWhenTheirRecordsChange() {
        AnalysisReport report = reportWithTwoTables();
        // These are added to the three findings and three rows already there, so both lists exceed
        // their limits by 3 while the totals still count everything.
        for (int i = 0; i < AppController::kFindingLimit; ++i) report.findings.push_back(test::generalFinding(Severity::info, "F", "f"));
        for (int i = 0; i < AppController::kRowLimit; ++i) report.tables[0].rows.push_back({Cell::plain("acme"), Cell::plain("y")});
        AppController controller(toolWith([&](const TableMap&, const OptionValues&) { return report; }));
        controller.run();
        QCOMPARE(controller.findings()->count(), AppController::kFindingLimit);
        QCOMPARE(controller.findingTotal(), AppController::kFindingLimit + 3);
        QCOMPARE(controller.rows()->count(), AppController::kRowLimit);
        QCOMPARE(controller.rowTotal(), AppController::kRowLimit + 3);
        // Record 0 is the high severity, with findings A and C. The count covers the whole report,
        // not the capped list.
        QCOMPARE(controller.severityCounts()->records().at(0).findingCount, 2);
        QCOMPARE(controller.tables()->records().at(1).title, QString("Second"));
        QCOMPARE(controller.tables()->records().at(1).rowCount, 2);

        // The spies are created after the run, so the resets of the first filling are not counted.
        QSignalSpy findingResets(controller.findings(), &QAbstractItemModel::modelReset);
        QSignalSpy rowResets(controller.rows(), &QAbstractItemModel::modelReset);
        controller.searchRows("acme");
        controller.searchRows("acme ");  // the same matches
        QCOMPARE(rowResets.count(), 1);
        QCOMPARE(findingResets.count(), 0);
        // All the added rows match acme, as do "Acme Corp" and "ACME ltd"; only the bolt row drops
        // out, which gives the limit plus 2.
        QCOMPARE(controller.rowTotal(), AppController::kRowLimit + 2);
        controller.toggleSeverity(Severity::low);
        QCOMPARE(findingResets.count(), 1);
        QCOMPARE(controller.findings()->records().at(0).amount, std::optional<QString>("5.00"));
        QCOMPARE(controller.shownTableColumns(), QStringList({"Name", "Note"}));
    }

    void tableChoiceAndRowSearch() {
        AppController controller(toolWith([](const TableMap&, const OptionValues&) { return reportWithTwoTables(); }));
        controller.run();
        QSignalSpy searchNotifications(&controller, &AppController::rowSearchChanged);
        QSignalSpy tableNotifications(&controller, &AppController::selectedTableIndexChanged);
        controller.searchRows("  ACME ");
        QCOMPARE(controller.rowSearch(), std::string("  ACME "));
        QCOMPARE(controller.filteredRowIndices(), (std::vector<int>{0, 2}));
        // Index 5 is past the end, so the last table, index 1, is shown. Choosing a table also
        // clears the search, and both of its rows are listed again.
        controller.selectTable(5);
        QCOMPARE(controller.rowSearch(), std::string());
        QCOMPARE(controller.shownTableIndex(), 1);
        QCOMPARE(controller.filteredRowIndices(), (std::vector<int>{0, 1}));
        controller.selectTable(std::nullopt);
        QCOMPARE(controller.selectedTableIndex(), 0);
        // One notification is for typing the search and one for clearing it with the first table
        // choice. The second choice finds it already empty and sends none.
        QCOMPARE(searchNotifications.count(), 2);
        QCOMPARE(tableNotifications.count(), 2);
    }

    // The rows follow the order chosen on the shown table, numbers with a
    // true minus; a search keeps the order, another table drops it. Findings
    // gathered in a group leave the findings list and its total.
    void rowsFollowTheChosenOrderAndGroupsTakeTheirFindings() {
        AnalysisReport report;
        report.tables = {test::textTable("Growth", {"Month", "Change"}, {}),
                         test::textTable("Other", {"N"}, {{"b"}, {"a"}})};
        for (const auto& [month, change] : {std::pair{"2026-01", 0.05}, {"2026-02", -0.025}, {"2026-04", 0.1}})
            report.tables.front().rows.push_back({Cell::month(month), Cell::percent(change)});
        // March gets an empty change and goes in at index 2, in month order, so the sorts below
        // show where a row without a number ends up.
        report.tables.front().rows.insert(report.tables.front().rows.begin() + 2,
                                          {Cell::month("2026-03"), Cell::empty()});
        // Six findings of the same kind are enough to be gathered into one group, while the single
        // general finding added after them stays in the list.
        for (int n = 1; n <= 6; ++n) {
            report.findings.push_back(test::stoppedPaying("cus_" + std::to_string(n), Cell::money(10)));
        }
        report.findings.push_back(test::generalFinding(Severity::high, "A", "a"));
        AppController controller(toolWith([&](const TableMap&, const OptionValues&) { return report; }));
        controller.run();
        const auto changes = [&] {
            QStringList texts;
            for (int row = 0; row < controller.rows()->count(); ++row)
                texts << controller.rows()->records().at(std::size_t(row)).cells.value(1);
            return texts;
        };
        // The expected text uses the minus sign U+2212, not the ASCII hyphen, so a comparison with
        // "-2.5%" would fail.
        const QString minus = QString::fromUtf8("\u22122.5%");
        QCOMPARE(changes(), QStringList({"5.0%", minus, "", "10.0%"}));
        controller.shownTable()->sortBy(1);
        // The order follows the numbers, not the text: -2.5, 5, 10. The empty cell goes last.
        QCOMPARE(changes(), QStringList({minus, "5.0%", "10.0%", ""}));
        controller.shownTable()->sortBy(1);
        // Sorting by the same column again reverses the numbers, but the empty cell stays last
        // instead of moving to the top.
        QCOMPARE(changes(), QStringList({"10.0%", "5.0%", minus, ""}));
        // Each filled change contains a percent sign, so this search drops only the March row. The
        // descending order stays.
        controller.searchRows("%");
        QCOMPARE(changes(), QStringList({"10.0%", "5.0%", minus}));
        QCOMPARE(controller.rowTotal(), 3);
        controller.selectTable(1);
        // -1 means that no column is chosen. Returning to the first table then gives the report's
        // own order, so the earlier sort is not remembered.
        QCOMPARE(controller.shownTable()->sortColumn(), -1);
        controller.selectTable(0);
        QCOMPARE(changes(), QStringList({"5.0%", minus, "", "10.0%"}));

        QCOMPARE(controller.findingGroups()->rowCount(), 1);
        QCOMPARE(controller.findings()->count(), 1);
        QCOMPARE(controller.findings()->records().at(0).title, QString("A"));
        // The total leaves out the six grouped findings, so it is 1 and not 7.
        QCOMPARE(controller.findingTotal(), 1);
        // The severity filter applies to groups as well as to single findings, and no group is
        // left for high.
        controller.toggleSeverity(Severity::high);
        QCOMPARE(controller.findingGroups()->rowCount(), 0);
    }
};

// The controller needs an event loop for its timers and worker results but no window, so a main
// function without GUI support is enough.
QTEST_GUILESS_MAIN(AppControllerTest)
#include "app_controller_test.moc"

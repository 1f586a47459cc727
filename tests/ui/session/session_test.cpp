// The session's behaviour table: for every operation the fields it
// changes, the fields it leaves, and which properties it notifies how often;
// the lists the screens show.
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>

#include <atomic>
#include <condition_variable>
#include <mutex>

#include "ui/session/session.hpp"
#include "analysis/column_mapping.hpp"
#include "analysis/finding_texts.hpp"
#include "analysis/mrr_engine.hpp"
#include "intake/load_table.hpp"
#include "cell_text.hpp"
#include "table_of.hpp"

using namespace tallyrise;

namespace {

using test::makeTable;

// Copies the real tool and swaps only its analyze function, so slots, option ids and column
// mapping in these tests are the real ones. The function may throw to play a failed analysis, or
// wait on a Gate to play a slow one.
ToolDefinition toolWith(AnalyzeFunction analyze) {
    ToolDefinition tool = tallyriseTool();
    tool.analyze = std::move(analyze);
    return tool;
}

// A loader that reads a small fixed vocabulary of "files" by name.
AnalysisRun::TableLoader fakeLoader() {
    // The bytes are not parsed: they become the customer cell of the one row. The file name alone
    // picks the outcome, so a test chooses success, failure or another set of columns by the name
    // it passes to loadFile.
    return [](const std::string& bytes, const std::string& fileName) -> LoadedTable {
        // The two throwing names take different paths in the session: a FileReadError has its text
        // shown to the user, while any other exception, like the logic_error below, goes to the
        // log.
        if (fileName == "broken.csv") throw FileReadError("The file is empty.");
        if (fileName == "crash.csv") throw std::logic_error("internal");
        // This table shares only the amount column with the default one, which lets a test see
        // which earlier choices survive a change of file.
        if (fileName == "renamed.csv")
            return makeTable(fileName, {"who", "amount", "when"}, {{"a", "1", "2026-01-01"}});
        // Both customer and customerid are present on purpose: mapping picks the first by itself,
        // so a choice of customerid can only have come from setOption. The period column is what
        // the interval option gets mapped to.
        return makeTable(fileName, {"customer", "customerid", "date", "amount", "period"},
                         {{bytes, "c1", "2026-01-01", "10", "month"}});
    };
}

// Records the busy flag at every notification of it.
struct BusyLog {
    // The lambda writes through this, so the log must stay at its address while the session can
    // still notify. Create it after the session and after any setup whose notifications should not
    // be counted.
    explicit BusyLog(Session& session) {
        QObject::connect(session.analysis(), &AnalysisRun::busyChanged, [&] { states.push_back(session.analysis()->busy()); });
    }
    // One entry per busyChanged notification, not per change of value, so repeated true entries
    // are possible when jobs overlap.
    std::vector<bool> states;
};

// Lets a worker thread wait until the test releases it.
class Gate {
public:
    // A gate opens once and never closes again, so a thread that arrives after open() passes
    // straight through. The flag is set under the mutex so that a waiter cannot miss the wake-up
    // between its check and its sleep.
    void open() {
        std::lock_guard lock(mutex_);
        open_ = true;
        wake_.notify_all();
    }
    void wait() {
        std::unique_lock lock(mutex_);
        // The predicate covers both a spurious wake-up and a gate opened before the wait began.
        wake_.wait(lock, [&] { return open_; });
    }

private:
    std::mutex mutex_;
    std::condition_variable wake_;
    bool open_ = false;
};

// Runs a block with real worker threads instead of inline jobs.
struct RealWorkers {
    // Declare it as the first local of a test: it then takes effect before the session starts a
    // job and is destroyed after the session. The destructor sets the variable to 1 whatever it
    // held before, so later tests run inline.
    RealWorkers() { qunsetenv("TALLYRISE_INLINE_JOBS"); }
    ~RealWorkers() { qputenv("TALLYRISE_INLINE_JOBS", "1"); }
};

}  // namespace

// Qt Test runs the private slots in order of declaration, and a slot ending in _data supplies the
// rows for its namesake. Tests that check a result right after run() or loadFile() rely on inline
// jobs, so TALLYRISE_INLINE_JOBS must be set for them; those with RealWorkers wait with the QTRY
// macros instead.
class SessionTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void newSessionIsEmpty() {
        Session session(tallyriseTool());
        QVERIFY(!session.input()->isReady());
        QVERIFY(session.results()->findingsView()->visibleFindings().empty());
        QVERIFY(session.results()->tablesView()->filteredRowIndices().empty());
        // The size together with the seven lookups by at(), which throws on a missing key, pins
        // the exact set of ids. An option not chosen is present with an empty string rather than
        // absent.
        QCOMPARE(session.input()->optionValues().size(), std::size_t(7));
        for (const char* id : {"customer", "date", "amount", "interval", "status", "through", "dateOrder"})
            QCOMPARE(session.input()->optionValues().at(id), std::string());
        QVERIFY(!session.analysis()->report());
        QVERIFY(!session.analysis()->errorText());
        QVERIFY(!session.analysis()->busy());
        QVERIFY(!session.results()->findingsView()->severityFilter());
        QCOMPARE(session.results()->tablesView()->selectedTableIndex(), 0);
        QCOMPARE(session.results()->tablesView()->rowSearch(), std::string());
        QVERIFY(session.input()->columnKeysFor("pay").empty());
    }

    void sampleLoadsSixteenRowsAndMapsEveryOption() {
        Session session(tallyriseTool());
        // The spies are connected before the load so that they count its notifications from the
        // start.
        QSignalSpy readyNotifications(session.input(), &InputState::readyChanged);
        QSignalSpy optionNotifications(session.input(), &InputState::optionValuesChanged);
        session.loadSample();
        QCOMPARE(readyNotifications.count(), 1);
        // Several options are mapped by this one load, yet listeners hear of it once: the new
        // values are announced together and not option by option.
        QCOMPARE(optionNotifications.count(), 1);
        QVERIFY(session.input()->isReady());
        const LoadedTable& table = *session.input()->loadedTables().at("pay");
        QCOMPARE(table.rowCount(), std::size_t(16));
        QCOMPARE(table.fileName(), std::string("sample-pay.csv"));
        for (const char* id : {"customer", "date", "amount", "interval"})
            QCOMPARE(session.input()->optionValues().at(id), std::string(id));
        // Loading the sample shows no report by itself; that takes a call to run().
        QVERIFY(!session.analysis()->report());
        QVERIFY(!session.analysis()->errorText());
        QVERIFY(!session.analysis()->busy());
    }

    // The command-line tool loads, maps and analyses without the session;
    // both roads must give the same report.
    void sampleRunMatchesTheDirectAnalysis() {
        Session session(tallyriseTool());
        session.loadSample();
        bool produced = false;
        session.analysis()->run([&](bool answer) { produced = answer; });
        QVERIFY(produced);

        const ToolDefinition& tool = tallyriseTool();
        // This rebuilds by hand what loadSample does: the sample text of the first slot goes
        // through the real loader under the same file name and is stored under the slot's id.
        TableMap tables{{"pay", std::make_shared<const LoadedTable>(
                                    loadTableFile(tool.slots[0].sampleCsv, "sample-pay.csv"))}};
        OptionValues options;
        // Fills the empty options from the tables' columns, as the session does on a load, so both
        // analyses start from the same choices.
        autoMapOptionValues(tool.options, tables, options);
        // Compares the reports by value through the pointer, since the two are separate objects.
        QVERIFY(*session.analysis()->report() == tallyriseTool().analyze(tables, options));
        QCOMPARE(cellText(session.analysis()->report()->cards.at(0).value), std::string("830.00"));
    }

    void aChangedOptionKeepsTheReportDimmedAndRunsAgainAfterThePause() {
        // Counts the analyses over the whole test and is checked after each step. It is declared
        // before the session because the analyze function holds a reference to it.
        std::atomic<int> runs{0};
        Session session(toolWith([&](const TableMap&, const OptionValues& options) -> AnalysisReport {
            ++runs;
            if (options.at("date") == "when") throw AnalysisError("Choose the date column.");
            return test::reportWithTwoTables();
        }));
        session.loadSample();
        // Before the first run a change runs nothing: the run button starts it.
        session.input()->setOption("amount", "x");
        // Waits a little longer than the pause, so a rerun that was wrongly scheduled would have
        // had time to start. The zero also shows that loading the sample begins no analysis of its
        // own.
        QTest::qWait(AnalysisRun::kRerunDelayMs + 100);
        QCOMPARE(runs.load(), 0);

        session.analysis()->run();
        QTRY_VERIFY(session.analysis()->report());
        QVERIFY(!session.analysis()->stale());
        const AnalysisReportPtr first = session.analysis()->report();
        // Typing: each change restarts the pause, and one run follows the last.
        for (const char* value : {"a", "am", "amo"}) session.input()->setOption("amount", value);
        // The report counts as stale at once, before the pause has ended, which is what lets the
        // screen dim it.
        QVERIFY(session.analysis()->stale());
        QCOMPARE(session.analysis()->report(), first);  // the old figures stay till the new arrive
        // The report is a shared pointer, so a different pointer means a new analysis came in,
        // even though its contents equal the old ones here.
        QTRY_VERIFY(session.analysis()->report() != first);
        // One run from the explicit call and one for the three changes together; a rerun per
        // change would have made it four.
        QCOMPARE(runs.load(), 2);
        QVERIFY(!session.analysis()->stale());
        // A change undone before the pause ends runs nothing.
        session.input()->setOption("amount", "b");
        // The last run used amo. Going to b and back to amo makes the choices equal to that run's
        // again, so staleness depends on comparing values and not on whether setOption was called.
        session.input()->setOption("amount", "amo");
        QVERIFY(!session.analysis()->stale());
        QTest::qWait(AnalysisRun::kRerunDelayMs + 100);
        QCOMPARE(runs.load(), 2);

        // An error shows once its cause is chosen and clears once it is undone.
        session.input()->setOption("date", "when");
        // The rerun that follows the pause calls analyze with date set to when, which throws; this
        // is the third analysis.
        QTRY_COMPARE(session.analysis()->errorTextForView(), QString("Choose the date column."));
        session.input()->setOption("date", "date");
        // A failed run leaves no report, so a report here proves that the fourth analysis ran by
        // itself after the choice was put back.
        QTRY_VERIFY(session.analysis()->report());
        QVERIFY(!session.analysis()->errorText());

        // Started over and undone, a change still runs by itself.
        session.startOver();
        session.undoStartOver();
        session.input()->setOption("amount", "again");
        // The count goes from four to five: neither starting over nor undoing it runs an analysis,
        // and the change after them runs one. The undo must therefore also restore the state in
        // which changes rerun by themselves.
        QTRY_COMPARE(runs.load(), 5);
        QVERIFY(!session.analysis()->stale());
    }

    void startOverEmptiesDataButKeepsTheViewState() {
        Session session(toolWith([](const TableMap&, const OptionValues&) { return test::reportWithTwoTables(); }));
        session.loadSample();
        session.analysis()->run();
        // The filter, table and search are set to values other than their defaults after the run,
        // because a successful run would reset them.
        session.results()->findingsView()->toggleSeverity(Severity::low);
        session.results()->tablesView()->selectTable(1);
        session.results()->tablesView()->searchRows("y");
        QSignalSpy readyNotifications(session.input(), &InputState::readyChanged);
        QSignalSpy reportNotifications(session.analysis(), &AnalysisRun::hasReportChanged);
        QSignalSpy viewNotifications(session.results()->findingsView(), &FindingsView::severityFilterChanged);
        session.startOver();
        QCOMPARE(readyNotifications.count(), 1);
        QCOMPARE(reportNotifications.count(), 1);
        // No notification at all for the filter, so a view bound to it is not refreshed for a
        // value that stayed the same.
        QCOMPARE(viewNotifications.count(), 0);
        QVERIFY(session.input()->loadedTables().empty());
        // The ids stay in the map and only their values are emptied, as in a new session.
        for (const auto& [id, value] : session.input()->optionValues()) QCOMPARE(value, std::string());
        QVERIFY(!session.analysis()->report());
        QVERIFY(!session.analysis()->errorText());
        QCOMPARE(session.results()->findingsView()->severityFilter(), std::optional<Severity>(Severity::low));
        // The chosen index is kept even though there is no report left for it to point into.
        QCOMPARE(session.results()->tablesView()->selectedTableIndex(), 1);
        QCOMPARE(session.results()->tablesView()->rowSearch(), std::string("y"));
    }

    void startOverCanBeUndoneUntilTheNextChange() {
        Session session(toolWith([](const TableMap&, const OptionValues&) { return test::reportWithTwoTables(); }));
        QSignalSpy startedOver(&session, &Session::startedOver);
        QSignalSpy clearable(&session, &Session::canStartOverChanged);
        // Nothing to clear: no undo offered.
        QVERIFY(!session.canStartOver());
        session.startOver();
        // With nothing to clear, startOver() must not emit startedOver, since that signal is what
        // offers the undo.
        QCOMPARE(startedOver.count(), 0);

        session.loadSample();
        // A choice that mapping would not make, so that the check after the undo can tell a
        // restored value from one mapped afresh.
        session.input()->setOption("amount", "customer");
        session.analysis()->run();
        session.results()->tablesView()->selectTable(1);
        QVERIFY(session.canStartOver());
        const AnalysisReportPtr report = session.analysis()->report();
        session.startOver();
        QCOMPARE(startedOver.count(), 1);
        QVERIFY(!session.canStartOver());
        session.undoStartOver();
        QVERIFY(session.input()->isReady());
        QCOMPARE(session.input()->optionValues().at("amount"), std::string("customer"));
        // The same pointer comes back: the undo restores the kept report and does not analyse
        // again.
        QCOMPARE(session.analysis()->report(), report);
        QCOMPARE(session.results()->tablesView()->selectedTableIndex(), 1);
        // The three changes are the sample load (false to true), the clear (true to false) and the
        // undo (false to true). The first startOver(), the changed option and the run add none.
        QCOMPARE(clearable.count(), 3);

        // Undo is for the clear just made: once data changes it does nothing.
        session.startOver();
        session.loadSample();
        session.undoStartOver();
        // Had the undo still worked, the old report would be back and amount would read customer.
        // Instead the fresh sample stays, with amount mapped to the column of that name.
        QVERIFY(!session.analysis()->report());
        QCOMPARE(session.input()->optionValues().at("amount"), std::string("amount"));
        // An error alone is something to clear.
        Session failing(toolWith([](const TableMap&, const OptionValues&) -> AnalysisReport {
            throw AnalysisError("No payments.");
        }));
        // Runs without any table loaded: run() does not check readiness itself but leaves it to
        // the analysis to refuse.
        failing.analysis()->run();
        QVERIFY(failing.analysis()->errorText());
        QVERIFY(failing.canStartOver());
    }

    void aLoadNamesItsFileWhileBusy() {
        Session session(tallyriseTool(), fakeLoader());
        QStringList names;
        QObject::connect(session.analysis(), &AnalysisRun::busyChanged,
                         [&] { names.append(session.analysis()->loadingFileName()); });
        session.analysis()->loadFile("x", "payments 2026.csv");
        session.loadSample();
        session.analysis()->run();
        // The first two entries are the start and end of the file load, the last two those of the
        // run; loading the sample adds none. The name is read inside the notification, so it must
        // be set before busy is announced and cleared before its end is.
        QCOMPARE(names, QStringList({"payments 2026.csv", "", "", ""}));
    }

    void successfulLoadReplacesTheTableAndMaps() {
        Session session(toolWith([](const TableMap&, const OptionValues&) { return test::reportWithTwoTables(); }),
                                 fakeLoader());
        // Gives the session a report first, so that its absence after the load shows the load
        // dropped it.
        session.analysis()->run();
        BusyLog busy(session);
        session.analysis()->loadFile("acme", "payments.csv");
        QCOMPARE(busy.states, (std::vector<bool>{true, false}));
        QCOMPARE(session.input()->loadedTables().at("pay")->fileName(), std::string("payments.csv"));
        QCOMPARE(session.input()->optionValues().at("customer"), std::string("customer"));
        QCOMPARE(session.input()->optionValues().at("date"), std::string("date"));
        QCOMPARE(session.input()->optionValues().at("amount"), std::string("amount"));
        QCOMPARE(session.input()->optionValues().at("interval"), std::string("period"));
        // The load has already begun a report for the new table, but it stays hidden until run()
        // asks for one.
        QVERIFY(!session.analysis()->report());
        QVERIFY(!session.analysis()->errorText());
    }

    void replacingAFileKeepsAChoiceItsTableStillHas() {
        Session session(tallyriseTool(), fakeLoader());
        session.analysis()->loadFile("acme", "payments.csv");
        session.input()->setOption("customer", "customerid");
        // The second file has the same columns, so customerid is still valid. Mapping from scratch
        // would have gone back to customer.
        session.analysis()->loadFile("bolt", "again.csv");
        QCOMPARE(session.input()->optionValues().at("customer"), std::string("customerid"));

        session.analysis()->loadFile("", "renamed.csv");  // has no customer-like column and no interval
        // The chosen customerid does not exist in the new table and who is not recognised as a
        // customer column, so the option becomes empty instead of keeping a key with no column.
        // The interval loses its period column in the same way.
        QCOMPARE(session.input()->optionValues().at("customer"), std::string());
        QCOMPARE(session.input()->optionValues().at("amount"), std::string("amount"));
        QCOMPARE(session.input()->optionValues().at("interval"), std::string());
    }

    void failedLoadKeepsEverythingAndShowsTheMessage() {
        Session session(toolWith([](const TableMap&, const OptionValues&) { return test::reportWithTwoTables(); }),
                                 fakeLoader());
        session.analysis()->loadFile("acme", "payments.csv");
        session.input()->setOption("customer", "customerid");
        session.analysis()->run();
        const AnalysisReportPtr report = session.analysis()->report();
        BusyLog busy(session);
        session.analysis()->loadFile("", "broken.csv");
        QCOMPARE(busy.states, (std::vector<bool>{true, false}));
        QCOMPARE(session.analysis()->errorTextForView(), QString("The file is empty."));
        QCOMPARE(session.input()->loadedTables().at("pay")->fileName(), std::string("payments.csv"));
        QCOMPARE(session.input()->optionValues().at("customer"), std::string("customerid"));
        // A failed load leaves the report on show next to the error message, unlike a failed run,
        // which drops it.
        QCOMPARE(session.analysis()->report(), report);
    }

    void unexpectedLoadErrorIsLoggedNotShown() {
        Session session(tallyriseTool(), fakeLoader());
        BusyLog busy(session);
        // Must come before the load. Qt Test fails the test if the announced message never
        // arrives, so this line is also the check that the error was logged.
        QTest::ignoreMessage(QtCriticalMsg, "Unhandled error while loading a file: internal");
        session.analysis()->loadFile("", "crash.csv");
        // Busy must end on this path too, or the screen would stay blocked after an exception
        // nobody expected.
        QCOMPARE(busy.states, (std::vector<bool>{true, false}));
        QVERIFY(!session.analysis()->errorText());
        QVERIFY(session.input()->loadedTables().empty());
    }

    void runFailureKeepsItsOwnMessageOrGetsThePrefix_data() {
        QTest::addColumn<bool>("analysisError");
        QTest::addColumn<QString>("expected");
        QTest::newRow("analysis error") << true << "Choose the customer column.";
        // The cause's own text follows the prefix, so boom is what the analyze function below
        // throws.
        QTest::newRow("other error") << false << "Could not analyze these files: boom";
    }

    void runFailureKeepsItsOwnMessageOrGetsThePrefix() {
        QFETCH(bool, analysisError);
        QFETCH(QString, expected);
        int calls = 0;
        Session session(toolWith([&](const TableMap&, const OptionValues&) -> AnalysisReport {
            // The first call succeeds so that there is a report for the second, failing run to
            // drop. A plain int is enough because the jobs run inline here.
            if (++calls == 1) return test::reportWithTwoTables();
            if (analysisError) throw AnalysisError("Choose the customer column.");
            throw std::runtime_error("boom");
        }));
        session.analysis()->run();
        QVERIFY(session.analysis()->report());
        BusyLog busy(session);
        std::optional<bool> answer;
        session.analysis()->run([&](bool produced) { answer = produced; });
        QCOMPARE(busy.states, (std::vector<bool>{true, false}));
        // An optional tells a callback that was called with false from one that was never called.
        QCOMPARE(answer, std::optional<bool>(false));
        QCOMPARE(session.analysis()->errorTextForView(), expected);
        QVERIFY(!session.analysis()->report());
    }

    void successfulRunResetsTheViewState() {
        Session session(toolWith([](const TableMap&, const OptionValues&) { return test::reportWithTwoTables(); }),
                                 fakeLoader());
        // The broken file leaves an error behind, so the last check shows that a successful run
        // clears it.
        session.analysis()->loadFile("", "broken.csv");
        session.results()->findingsView()->toggleSeverity(Severity::low);
        session.results()->tablesView()->selectTable(1);
        session.results()->tablesView()->searchRows("x");
        BusyLog busy(session);
        bool produced = false;
        session.analysis()->run([&](bool answer) { produced = answer; });
        QVERIFY(produced);
        QCOMPARE(busy.states, (std::vector<bool>{true, false}));
        QVERIFY(session.analysis()->report());
        QVERIFY(!session.results()->findingsView()->severityFilter());
        QCOMPARE(session.results()->tablesView()->selectedTableIndex(), 0);
        QCOMPARE(session.results()->tablesView()->rowSearch(), std::string());
        QVERIFY(!session.analysis()->errorText());
    }

    void runWorksOnCopiesTakenAtItsStart() {
        RealWorkers workers;
        Gate gate;
        std::string seenCustomer;
        Session session(toolWith([&](const TableMap&, const OptionValues& options) {
            // Holds the analysis on its worker until the option has been changed on the test's
            // thread; only then does it read the options, so a shared map would show the later
            // value.
            gate.wait();
            seenCustomer = options.at("customer");
            return test::reportWithTwoTables();
        }));
        session.input()->setOption("customer", "before");
        bool finished = false;
        session.analysis()->run([&](bool) { finished = true; });
        // Busy is set before run() returns, not when the worker gets going.
        QVERIFY(session.analysis()->busy());
        session.input()->setOption("customer", "after");
        gate.open();
        // The QTRY macros process events while they wait, which the session needs to hand a
        // worker's result back.
        QTRY_VERIFY(finished);
        QCOMPARE(seenCustomer, std::string("before"));
        QCOMPARE(session.input()->optionValues().at("customer"), std::string("after"));
        QVERIFY(!session.analysis()->busy());
    }

    // A file's report is begun as soon as its table is in: the first run
    // with the choices made for it takes that report, any other analyses anew.
    void theFirstRunTakesTheReportBegunWithTheTable() {
        std::vector<std::string> analysed;  // the customer column of each analysis
        Session session(toolWith([&](const TableMap&, const OptionValues& options) {
                            analysed.push_back(options.at("customer"));
                            AnalysisReport report = test::reportWithTwoTables();
                            report.note = options.at("customer");
                            return report;
                        }),
                        fakeLoader());
        session.analysis()->loadFile("acme", "payments.csv");
        const std::string guessed = session.input()->optionValues().at("customer");
        QVERIFY(guessed != "customerid");  // the choice changed below
        // The load alone has caused one analysis, made with the columns just mapped.
        QCOMPARE(analysed, std::vector<std::string>{guessed});
        std::optional<bool> answer;
        session.analysis()->run([&](bool produced) { answer = produced; });
        QCOMPARE(answer, std::optional<bool>(true));
        // Still one: the run was answered from the report begun at the load.
        QCOMPARE(analysed.size(), std::size_t(1));
        QCOMPARE(session.analysis()->note(), QString::fromStdString(guessed));
        session.analysis()->run();
        // A begun report is used up by the first run that takes it, so a second run analyses anew
        // even though nothing changed.
        QCOMPARE(analysed.size(), std::size_t(2));

        // A choice changed before the first run: that run reads the new choice.
        session.analysis()->loadFile("bolt", "again.csv");
        QCOMPARE(analysed.size(), std::size_t(3));
        session.input()->setOption("customer", "customerid");
        session.analysis()->run();
        // The load made the third analysis with the choices of that moment. As the customer
        // changed since, the run does not take that report but makes a fourth.
        QCOMPARE(analysed.back(), std::string("customerid"));
        QCOMPARE(session.analysis()->note(), QString("customerid"));

        // "Start over" drops a report begun and not yet taken.
        session.analysis()->loadFile("cora", "third.csv");
        session.startOver();
        session.undoStartOver();
        const std::size_t before = analysed.size();
        session.analysis()->run();
        // The undo brings the table and the choices back but not the begun report, so this run has
        // to analyse for itself.
        QCOMPARE(analysed.size(), before + 1);
    }

    // The report begun with the table is the report a run of that table
    // gives, for a delimited file and a workbook read for real.
    void theFirstReportIsTheTablesReport_data() {
        QTest::addColumn<QString>("fixture");
        QTest::newRow("delimited with left-out rows") << "data-check/left-out-rows.csv";
        QTest::newRow("workbook") << "xlsx/openpyxl-payments.xlsx";
        QTest::newRow("workbook of 1904 dates") << "xlsx/libreoffice-1904.xlsx";
    }
    void theFirstReportIsTheTablesReport() {
        QFETCH(QString, fixture);
        QFile file(QStringLiteral(TALLYRISE_FIXTURES "/") + fixture);
        QVERIFY(file.open(QIODevice::ReadOnly));
        Session session(tallyriseTool());
        // The file goes in as raw bytes with its bare name, without the fixture's folder.
        session.analysis()->loadFile(file.readAll().toStdString(), QFileInfo(fixture).fileName().toStdString());
        QVERIFY(session.input()->isReady());
        std::optional<bool> answer;
        session.analysis()->run([&](bool produced) { answer = produced; });
        QCOMPARE(answer, std::optional<bool>(true));
        // The expected report is computed from the session's own tables and choices, so a begun
        // report made from anything else would differ.
        QVERIFY(*session.analysis()->report() ==
                tallyriseTool().analyze(session.input()->loadedTables(), session.input()->optionValues()));
    }

    // A column changed while the first run waits for the report begun with
    // the table: the changed run's report is shown, the first run's dropped.
    void aChangeWhileTheFirstReportIsUnderWayWins() {
        RealWorkers workers;
        Gate firstReport;
        std::string guessed;
        std::mutex guessedMutex;
        Session session(toolWith([&](const TableMap&, const OptionValues& options) {
                            {
                                std::lock_guard lock(guessedMutex);
                                if (guessed.empty()) guessed = options.at("customer");
                            }
                            // Only analyses with another customer column wait here. That holds up
                            // the report begun at the load while the changed run passes freely.
                            if (options.at("customer") != "customerid") firstReport.wait();
                            AnalysisReport report = test::reportWithTwoTables();
                            report.note = options.at("customer");
                            return report;
                        }),
                        fakeLoader());
        session.analysis()->loadFile("acme", "payments.csv");
        // The load ends and busy turns false although the begun report is still held at the gate:
        // work done ahead of a run does not count as busy.
        QTRY_VERIFY(session.input()->isReady() && !session.analysis()->busy());
        std::vector<bool> answers;
        session.analysis()->run([&](bool produced) { answers.push_back(produced); });
        session.input()->setOption("customer", "customerid");
        session.analysis()->run([&](bool produced) { answers.push_back(produced); });
        // The second run answers first, since it analyses on its own and does not queue behind the
        // first.
        QTRY_COMPARE(answers.size(), std::size_t(1));
        QCOMPARE(session.analysis()->note(), QString("customerid"));
        QVERIFY(session.analysis()->busy());  // the first run still waits
        firstReport.open();
        QTRY_COMPARE(answers.size(), std::size_t(2));
        // Answers arrive in the order the runs end. The false belongs to the first run: its
        // analysis succeeded, but its report was not shown.
        QCOMPARE(answers, (std::vector<bool>{true, false}));
        QCOMPARE(session.analysis()->note(), QString("customerid"));
        QVERIFY(!session.analysis()->busy());
        QVERIFY(!session.analysis()->stale());
    }

    void overlappingRunsShowTheNewestWhicheverEndsLast() {
        RealWorkers workers;
        Gate slow;
        Session session(toolWith([&](const TableMap&, const OptionValues& options) {
            // The option's text serves as a label for the run: it decides which one waits, and the
            // note carries it into the report so the test can see whose figures are shown.
            if (options.at("customer") == "older") slow.wait();
            AnalysisReport report = test::reportWithTwoTables();
            report.note = options.at("customer");
            return report;
        }));
        std::vector<bool> answers;
        session.input()->setOption("customer", "older");
        session.analysis()->run([&](bool produced) { answers.push_back(produced); });
        session.input()->setOption("customer", "newer");
        session.analysis()->run([&](bool produced) { answers.push_back(produced); });
        QTRY_COMPARE(answers.size(), std::size_t(1));
        QCOMPARE(session.analysis()->note(), QString("newer"));
        QVERIFY(session.analysis()->busy());  // the older run is still under way
        slow.open();
        QTRY_COMPARE(answers.size(), std::size_t(2));
        // The older run ends last and is told false, so its callback does not act on a report that
        // was never put on show.
        QCOMPARE(answers, (std::vector<bool>{true, false}));
        QCOMPARE(session.analysis()->note(), QString("newer"));
        QVERIFY(!session.analysis()->stale());
        QVERIFY(!session.analysis()->busy());
    }

    void overlappingLoadsKeepTheLastFinisher() {
        RealWorkers workers;
        Gate slow;
        // Both callbacks are counted in one number, so the test can tell when the first load is in
        // and when the second is.
        std::atomic<int> finished{0};
        Session session(tallyriseTool(), [&](const std::string& bytes, const std::string& fileName) {
            if (fileName == "slow.csv") slow.wait();
            return makeTable(fileName, {"customer"}, {{bytes}});
        });
        BusyLog busy(session);
        session.analysis()->loadFile("1", "slow.csv", [&] { ++finished; });
        session.analysis()->loadFile("2", "fast.csv", [&] { ++finished; });
        QTRY_COMPARE(finished.load(), 1);
        QCOMPARE(session.input()->loadedTables().at("pay")->fileName(), std::string("fast.csv"));
        slow.open();
        QTRY_COMPARE(finished.load(), 2);
        // Loads follow another rule than runs: whichever finishes last provides the table, even if
        // it was started first.
        QCOMPARE(session.input()->loadedTables().at("pay")->fileName(), std::string("slow.csv"));
        // Busy until the last of the two is in.
        QCOMPARE(busy.states, (std::vector<bool>{true, true, true, false}));
    }

    void severityFilterToggles() {
        Session session(toolWith([](const TableMap&, const OptionValues&) { return test::reportWithTwoTables(); }));
        session.analysis()->run();
        // Connected after the run, so that only the toggles are counted.
        QSignalSpy notifications(session.results()->findingsView(), &FindingsView::severityFilterChanged);
        session.results()->findingsView()->toggleSeverity(Severity::high);
        QCOMPARE(session.results()->findingsView()->visibleFindings().size(), std::size_t(2));
        QCOMPARE(findingTitle(session.results()->findingsView()->visibleFindings()[1]), std::string("C"));
        // Toggling the severity already chosen removes the filter, and the three findings are
        // back.
        session.results()->findingsView()->toggleSeverity(Severity::high);
        QVERIFY(!session.results()->findingsView()->severityFilter());
        QCOMPARE(session.results()->findingsView()->visibleFindings().size(), std::size_t(3));
        session.results()->findingsView()->toggleSeverity(Severity::low);
        // Toggling another severity replaces the filter rather than adding to it. The test report
        // has no medium finding, so the list is empty.
        session.results()->findingsView()->toggleSeverity(Severity::medium);
        QCOMPARE(session.results()->findingsView()->severityFilter(), std::optional<Severity>(Severity::medium));
        QVERIFY(session.results()->findingsView()->visibleFindings().empty());
        // Each of the four toggles changed the filter: to high, to none, to low and to medium.
        QCOMPARE(notifications.count(), 4);
    }

    // A column option lists its slot's columns under their header text, the
    // key when the header is empty; an optional one offers "(none)" first.
    void columnChoicesFollowTheLoadedTable() {
        Session session(tallyriseTool(), [](const std::string&, const std::string& fileName) {
            // Uses the real loader on a fixed text, because the keys it derives from the headers
            // are part of what is tested. The second header is empty on purpose.
            return loadTableFile("Customer ID,,Amount\na,b,1\n", fileName);
        });
        // Without a table no options are offered, although their values already exist in the
        // session.
        QCOMPARE(session.input()->shownOptions()->count(), 0);
        session.analysis()->loadFile("", "payments.csv");
        const std::vector<OptionRecord>& options = session.input()->shownOptions()->records();
        QCOMPARE(options.size(), 7u);
        // Joins key and text with an equals sign, so one comparison checks both as well as the
        // order of the entries.
        const auto entriesOf = [&](std::size_t row) {
            QStringList entries;
            for (const OptionEntry& entry : options[row].entries->records()) entries.append(entry.key + "=" + entry.text);
            return entries;
        };
        QCOMPARE(options[0].optionId, QString("customer"));
        // Keys come from the headers: Customer ID becomes customerid, and the empty second header
        // becomes column2, which also stands in as its text.
        QCOMPARE(entriesOf(0), QStringList({"customerid=Customer ID", "column2=column2", "amount=Amount"}));
        QCOMPARE(options[3].optionId, QString("interval"));
        // The entry (none) has an empty key, the same value an option holds when nothing is
        // chosen.
        QCOMPARE(entriesOf(3), QStringList({"=(none)", "customerid=Customer ID", "column2=column2", "amount=Amount"}));
        // A choice option lists its fixed values with their labels.
        QCOMPARE(options[5].optionId, QString("through"));
        QCOMPARE(options[5].kind, QString("choice"));
        QCOMPARE(entriesOf(5), (QStringList{"=All months", QString(kThroughLastCompleteMonth) + "=The last complete month",
                                            QString(kThroughBeforeFarDates) + "=Before dates far after the rest"}));
        QCOMPARE(session.input()->fileSlots()->records().at(0).fileName, QString("payments.csv"));
        // The header line is not counted, so the text's two lines give one row.
        QCOMPARE(session.input()->fileSlots()->records().at(0).rowCount, 1u);
    }
};

// Runs the tests under a QCoreApplication without any GUI; the rerun pause and the QTRY waits need
// the event loop it provides.
QTEST_GUILESS_MAIN(SessionTest)
#include "session_test.moc"

// The controller's behaviour table: fields changed and notifications counted
// for every operation, with a fake analysis where the test needs control.
#include <QSignalSpy>
#include <QTest>

#include "frame/app_controller.hpp"
#include "intake/load_table.hpp"

using namespace tallyrise;

namespace {

// A tool like the real one whose analysis the test decides.
ToolDefinition toolWith(AnalyzeFunction analyze) {
    // Only the analysis is replaced. The options stay those of tallyriseTool(), so the controller
    // under test is set up as it is with the real tool.
    ToolDefinition tool = tallyriseTool();
    tool.analyze = std::move(analyze);
    return tool;
}

AnalysisReport reportWithTwoTables() {
    AnalysisReport report;
    report.cards = {{"ARR", "1,200.00", Tone::neutral}};
    report.findings = {{Severity::high, "A", "a", std::nullopt}, {Severity::low, "B", "b", "5.00"},
                       {Severity::high, "C", "c", std::nullopt}};
    report.tables = {{"First", {"Name"}, {{"Acme Corp"}, {"bolt"}, {"ACME ltd"}}},
                     {"Second", {"N"}, {{"x"}, {"y"}}}};
    return report;
}

}  // namespace

// Qt Test runs the private slots as test functions. A slot ending in _data is not a test itself:
// it fills the rows for the slot of the same name, which then runs once per row and reads its
// columns with QFETCH.
class AppControllerTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void newControllerIsEmpty() {
        AppController controller(tallyriseTool());
        QVERIFY(!controller.isReady());
        QVERIFY(controller.visibleFindings().empty());
        QVERIFY(controller.filteredRowIndices().empty());
        for (const char* id : {"customer", "date", "amount", "interval"})
            QCOMPARE(controller.optionValues().at(id), std::string());
        QVERIFY(!controller.report());
        QVERIFY(!controller.errorText());
        QVERIFY(!controller.busy());
        QCOMPARE(controller.selectedTableIndex(), 0);
    }

    void runFailureKeepsItsOwnMessageOrGetsThePrefix_data() {
        QTest::addColumn<bool>("analysisError");
        QTest::addColumn<QString>("expected");
        QTest::newRow("analysis error") << true << "Choose the customer column.";
        QTest::newRow("other error") << false << "Could not analyze these files: boom";
    }

    void runFailureKeepsItsOwnMessageOrGetsThePrefix() {
        QFETCH(bool, analysisError);
        QFETCH(QString, expected);
        // The return type has to be spelled out: both paths throw, so the compiler would otherwise
        // deduce void and the lambda would not fit AnalyzeFunction.
        const ToolDefinition tool = toolWith([analysisError](const TableMap&, const OptionValues&) -> AnalysisReport {
            if (analysisError) throw AnalysisError("Choose the customer column.");
            throw std::runtime_error("boom");
        });
        AppController controller(tool);
        QSignalSpy notifications(&controller, &AppController::changed);
        // Empty until the callback runs, so a callback that was not called differs from one that
        // answered false.
        std::optional<bool> answer;
        controller.run([&](bool produced) { answer = produced; });
        // The event loop is not spun here, so the checks rely on run() having called back before
        // it returns. A failed run notifies twice, as the successful one below does.
        QCOMPARE(notifications.count(), 2);
        QCOMPARE(answer, std::optional<bool>(false));
        QCOMPARE(controller.errorTextForView(), expected);
        QVERIFY(!controller.report());
        QVERIFY(!controller.busy());
    }

    void successfulRunResetsTheViewState() {
        const ToolDefinition tool =
            toolWith([](const TableMap&, const OptionValues&) { return reportWithTwoTables(); });
        AppController controller(tool);
        // The view state is disturbed first; with a fresh controller the checks for the defaults
        // would pass even if the run reset nothing.
        controller.toggleSeverityFilter(Severity::low);
        controller.selectTable(1);
        controller.setRowSearch("x");
        // Created after the three setters, so that only the run's own notifications are counted.
        QSignalSpy notifications(&controller, &AppController::changed);
        bool produced = false;
        controller.run([&](bool answer) { produced = answer; });
        QVERIFY(produced);
        QCOMPARE(notifications.count(), 2);
        QVERIFY(controller.report());
        QVERIFY(!controller.severityFilter());
        QCOMPARE(controller.selectedTableIndex(), 0);
        QCOMPARE(controller.rowSearch(), std::string());
        QVERIFY(!controller.errorText());
    }
};

QTEST_GUILESS_MAIN(AppControllerTest)
#include "app_controller_test.moc"

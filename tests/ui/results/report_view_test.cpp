// What the results view shows of a report and how its parts follow the view
// state: each change updates its own part (a row search the rows, the
// severity filter the findings) and leaves the rest alone.
#include <QSignalSpy>
#include <QTest>

#include "ui/results/report_view.hpp"
#include "cell_text.hpp"

using namespace tallyrise;

namespace {

// Counts every notification of an object: its signals, and for a model its resets.
class Notifications {
public:
    void watch(QObject* object) {
        const QMetaObject* meta = object->metaObject();
        for (int at = 0; at < meta->methodCount(); ++at) {
            const QMetaMethod method = meta->method(at);
            if (method.methodType() != QMetaMethod::Signal || method.name() == "destroyed" ||
                method.name() == "objectNameChanged")
                continue;
            spies_.push_back(std::make_unique<QSignalSpy>(object, method));
        }
    }
    int count() const {
        int total = 0;
        for (const auto& spy : spies_) total += int(spy->count());
        return total;
    }

private:
    std::vector<std::unique_ptr<QSignalSpy>> spies_;
};

}  // namespace

class ReportViewTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A row search re-filters the shown table's rows; the cards, charts, data
    // check, findings and the table list hear nothing of it. The severity
    // filter in turn rebuilds the findings and leaves the tables alone.
    void eachChangeNotifiesOnlyItsOwnPart() {
        AnalysisReport report = test::reportWithTwoTables();
        for (int n = 1; n <= 4; ++n) report.findings.push_back(test::stoppedPaying("cus_" + std::to_string(n), Cell::money(10)));
        ReportView view;
        view.show(std::make_shared<const AnalysisReport>(report), nullptr);
        Notifications others;
        for (QObject* part : std::initializer_list<QObject*>{&view, view.cards(), view.charts(), view.dataCheck(),
                                                             view.findingsView(), view.findingsView()->findings(),
                                                             view.findingsView()->severityCounts(),
                                                             view.findingsView()->findingGroups(),
                                                             view.tablesView()->tables()})
            others.watch(part);
        QSignalSpy rowResets(view.tablesView()->rows(), &QAbstractItemModel::modelReset);
        for (const char* typed : {"b", "bo", "x", "xy", ""}) view.tablesView()->searchRows(typed);
        QCOMPARE(rowResets.count(), 4);  // "bo" matches what "b" did
        QCOMPARE(others.count(), 0);

        Notifications tables;
        tables.watch(view.tablesView());
        tables.watch(view.tablesView()->rows());
        tables.watch(view.tablesView()->shownTable());
        QSignalSpy findingResets(view.findingsView()->findings(), &QAbstractItemModel::modelReset);
        view.findingsView()->toggleSeverity(Severity::low);
        QCOMPARE(findingResets.count(), 1);
        QCOMPARE(tables.count(), 0);
    }

    // Without a report the view is empty but keeps its state for undoing
    // "Start over"; the next report starts from all findings and the first table.
    void aNewReportResetsTheViewStateAndNoReportKeepsIt() {
        const auto report = std::make_shared<const AnalysisReport>(test::reportWithTwoTables());
        ReportView view;
        view.show(report, nullptr);
        view.restore({Severity::high, 1, "y"});
        QCOMPARE(view.tablesView()->filteredRowIndices(), (std::vector<int>{1}));
        view.show(nullptr, nullptr);
        QCOMPARE(view.cards()->count(), 0);
        QCOMPARE(view.tablesView()->rowTotal(), 0);
        QCOMPARE(view.state().severityFilter, std::optional<Severity>(Severity::high));
        QCOMPARE(view.state().selectedTableIndex, 1);
        QCOMPARE(view.state().rowSearch, std::string("y"));
        view.show(std::make_shared<const AnalysisReport>(test::reportWithTwoTables()), nullptr);
        QCOMPARE(view.state().severityFilter, std::nullopt);
        QCOMPARE(view.state().selectedTableIndex, 0);
        QCOMPARE(view.state().rowSearch, std::string());
        QCOMPARE(view.findingsView()->findingTotal(), 3);
    }

    // The lists reset only when their own records change, so typing a search
    // leaves the findings' items alone; they stop at the screens' limits.
    void reportListsResetOnlyWhenTheirRecordsChange() {
        AnalysisReport report = test::reportWithTwoTables();
        for (int i = 0; i < FindingsView::kFindingLimit; ++i) report.findings.push_back(test::generalFinding(Severity::info, "F", "f"));
        for (int i = 0; i < TablesView::kRowLimit; ++i) report.tables[0].rows.push_back({Cell::plain("acme"), Cell::plain("y")});
        ReportView view;
        view.show(std::make_shared<const AnalysisReport>(report), nullptr);
        QCOMPARE(view.findingsView()->findings()->count(), FindingsView::kFindingLimit);
        QCOMPARE(view.findingsView()->findingTotal(), FindingsView::kFindingLimit + 3);
        QCOMPARE(view.tablesView()->rows()->count(), TablesView::kRowLimit);
        QCOMPARE(view.tablesView()->rowTotal(), TablesView::kRowLimit + 3);
        QCOMPARE(view.findingsView()->severityCounts()->records().at(0).findingCount, 2);
        QCOMPARE(view.tablesView()->tables()->records().at(1).title, QString("Second"));
        QCOMPARE(view.tablesView()->tables()->records().at(1).rowCount, 2);

        QSignalSpy findingResets(view.findingsView()->findings(), &QAbstractItemModel::modelReset);
        QSignalSpy rowResets(view.tablesView()->rows(), &QAbstractItemModel::modelReset);
        view.tablesView()->searchRows("acme");
        view.tablesView()->searchRows("acme ");  // the same matches
        QCOMPARE(rowResets.count(), 1);
        QCOMPARE(findingResets.count(), 0);
        QCOMPARE(view.tablesView()->rowTotal(), TablesView::kRowLimit + 2);
        view.findingsView()->toggleSeverity(Severity::low);
        QCOMPARE(findingResets.count(), 1);
        QCOMPARE(view.findingsView()->findings()->records().at(0).amount, std::optional<QString>("5.00"));
        QCOMPARE(view.tablesView()->shownTableColumns(), QStringList({"Name", "Note"}));
    }

    void tableChoiceAndRowSearch() {
        ReportView view;
        view.show(std::make_shared<const AnalysisReport>(test::reportWithTwoTables()), nullptr);
        QSignalSpy searchNotifications(view.tablesView(), &TablesView::rowSearchChanged);
        QSignalSpy tableNotifications(view.tablesView(), &TablesView::selectedTableIndexChanged);
        view.tablesView()->searchRows("  ACME ");
        QCOMPARE(view.tablesView()->rowSearch(), std::string("  ACME "));
        QCOMPARE(view.tablesView()->filteredRowIndices(), (std::vector<int>{0, 2}));
        view.tablesView()->selectTable(5);
        QCOMPARE(view.tablesView()->rowSearch(), std::string());
        QCOMPARE(view.tablesView()->shownTableIndex(), 1);
        QCOMPARE(view.tablesView()->filteredRowIndices(), (std::vector<int>{0, 1}));
        view.tablesView()->selectTable(std::nullopt);
        QCOMPARE(view.tablesView()->selectedTableIndex(), 0);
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
        report.tables.front().rows.insert(report.tables.front().rows.begin() + 2,
                                          {Cell::month("2026-03"), Cell::empty()});
        for (int n = 1; n <= 6; ++n) {
            report.findings.push_back(test::stoppedPaying("cus_" + std::to_string(n), Cell::money(10)));
        }
        report.findings.push_back(test::generalFinding(Severity::high, "A", "a"));
        ReportView view;
        view.show(std::make_shared<const AnalysisReport>(report), nullptr);
        const auto changes = [&] {
            QStringList texts;
            for (int row = 0; row < view.tablesView()->rows()->count(); ++row)
                texts << view.tablesView()->rows()->records().at(std::size_t(row)).cells.value(1);
            return texts;
        };
        const QString minus = QString::fromUtf8("\u22122.5%");
        QCOMPARE(changes(), QStringList({"5.0%", minus, "", "10.0%"}));
        view.tablesView()->shownTable()->sortBy(1);
        QCOMPARE(changes(), QStringList({minus, "5.0%", "10.0%", ""}));
        view.tablesView()->shownTable()->sortBy(1);
        QCOMPARE(changes(), QStringList({"10.0%", "5.0%", minus, ""}));
        view.tablesView()->searchRows("%");
        QCOMPARE(changes(), QStringList({"10.0%", "5.0%", minus}));
        QCOMPARE(view.tablesView()->rowTotal(), 3);
        view.tablesView()->selectTable(1);
        QCOMPARE(view.tablesView()->shownTable()->sortColumn(), -1);
        view.tablesView()->selectTable(0);
        QCOMPARE(changes(), QStringList({"5.0%", minus, "", "10.0%"}));

        QCOMPARE(view.findingsView()->findingGroups()->rowCount(), 1);
        QCOMPARE(view.findingsView()->findings()->count(), 1);
        QCOMPARE(view.findingsView()->findings()->records().at(0).title, QString("A"));
        QCOMPARE(view.findingsView()->findingTotal(), 1);
        view.findingsView()->toggleSeverity(Severity::high);
        QCOMPARE(view.findingsView()->findingGroups()->rowCount(), 0);
    }
};

QTEST_GUILESS_MAIN(ReportViewTest)
#include "report_view_test.moc"

// The data check as the results view reads it from the session: a small
// export with a row for each common reason to leave one out (a blank line and
// a quoted cell over two lines among them), the notes' values, the report
// through the last complete month, and the finding about the incomplete month
// that goes out with its placeholders.
#include <algorithm>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

#include "analysis/mrr_engine.hpp"
#include "analysis/finding_texts.hpp"
#include "ui/session/session.hpp"

using namespace tallyrise;

namespace {

std::string fixtureBytes() {
    QFile file(QStringLiteral(TALLYRISE_FIXTURES "/data-check/left-out-rows.csv"));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll().toStdString();
}

// A session with the fixture loaded, its columns mapped as on screen.
// The tests run jobs inline: loading and running finish before they return.
struct Loaded {
    Loaded() { session.analysis()->loadFile(fixtureBytes(), "left-out-rows.csv"); }
    bool run() {
        bool produced = false;
        session.analysis()->run([&](bool answer) { produced = answer; });
        return produced;
    }
    Session session{tallyriseTool()};
};

struct ReasonRow {
    QString reason;
    QString label;
    int count;
    QVariantList rows;
    QStringList texts;
    int more;
};

QList<ReasonRow> reasonsOf(const DataCheckModel& model) {
    QList<ReasonRow> shown;
    for (int r = 0; r < model.rowCount(); ++r) {
        const QModelIndex at = model.index(r);
        shown.append({at.data(DataCheckModel::ReasonRole).toString(), at.data(DataCheckModel::LabelRole).toString(),
                      at.data(DataCheckModel::CountRole).toInt(), at.data(DataCheckModel::ExampleRowsRole).toList(),
                      at.data(DataCheckModel::ExampleTextsRole).toStringList(),
                      at.data(DataCheckModel::MoreRole).toInt()});
    }
    return shown;
}

}  // namespace

class DataCheckModelTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void emptyWithoutAReport() {
        Session session(tallyriseTool());
        const DataCheckModel& check = *session.results()->dataCheck();
        QVERIFY(!check.available());
        QCOMPARE(check.rowCount(), 0);
        QVERIFY(check.allRowsUsed());
        QCOMPARE(check.lastDate(), QString());
    }

    void eachReasonWithItsCountAndFirstRows() {
        Loaded loaded;
        QVERIFY(loaded.session.input()->isReady());
        QCOMPARE(loaded.session.input()->optionValues().at("status"), std::string("status"));
        QSignalSpy changes(loaded.session.results()->dataCheck(), &DataCheckModel::checkChanged);
        QVERIFY(loaded.run());
        QVERIFY(changes.count() >= 1);

        const DataCheckModel& check = *loaded.session.results()->dataCheck();
        QVERIFY(check.available());
        QCOMPARE(check.rowsRead(), 12);
        QCOMPARE(check.rowsUsed(), 6);
        QVERIFY(!check.allRowsUsed());
        // Row numbers as a spreadsheet shows them: the header is row 1, the
        // blank line is row 4, and the quoted name over two lines is one row.
        const QList<ReasonRow> reasons = reasonsOf(check);
        QCOMPARE(reasons.size(), 6);
        const ReasonRow expected[] = {
            {"noDate", "No date", 1, {5}, {""}, 0},
            {"badDate", "Unreadable date", 1, {6}, {"soon"}, 0},
            {"badAmount", "Unreadable amount", 1, {10}, {"abc"}, 0},
            {"zeroAmount", "Zero amount", 1, {11}, {"0"}, 0},
            {"negativeAmount", "Negative amount or refund", 1, {9}, {"-50"}, 0},
            {"notPaid", "Status says not paid", 1, {12}, {"failed"}, 0},
        };
        for (int i = 0; i < reasons.size(); ++i) {
            QCOMPARE(reasons[i].reason, expected[i].reason);
            QCOMPARE(reasons[i].label, expected[i].label);
            QCOMPARE(reasons[i].count, expected[i].count);
            QCOMPARE(reasons[i].rows, expected[i].rows);
            QCOMPARE(reasons[i].texts, expected[i].texts);
            QCOMPARE(reasons[i].more, expected[i].more);
        }

        QCOMPARE(check.blankCustomer(), 1);
        QCOMPARE(check.lastDate(), QString("2026-03-16"));
        QCOMPARE(check.partialMonth(), QString("2026-03"));
        QCOMPARE(check.currencies(), QString("USD 4, EUR 2"));
        QCOMPARE(check.statusWarnings(), QString("failed 1"));
        QVERIFY(check.statusRowsLeftOut());
    }

    void aStatusColumnLeftUnchosenCountsThoseRows() {
        Loaded loaded;
        loaded.session.input()->setOption("status", "");
        QVERIFY(loaded.run());
        const DataCheckModel& check = *loaded.session.results()->dataCheck();
        QCOMPARE(check.rowsUsed(), 7);
        QCOMPARE(check.statusWarnings(), QString("failed 1"));
        QVERIFY(!check.statusRowsLeftOut());
        QCOMPARE(check.currencies(), QString("USD 5, EUR 2"));
    }

    // Through the last complete month, March's rows are left out as if
    // absent: the months end with February, which is complete.
    void throughTheLastCompleteMonth() {
        Loaded loaded;
        loaded.session.input()->setOption("through", kThroughLastCompleteMonth);
        QVERIFY(loaded.run());
        const DataCheckModel& check = *loaded.session.results()->dataCheck();
        QCOMPARE(check.rowsUsed(), 4);
        const QList<ReasonRow> reasons = reasonsOf(check);
        QCOMPARE(reasons.size(), 7);
        // The failed payment of March is left out for its status first.
        QCOMPARE(reasons[5].reason, QString("notPaid"));
        QCOMPARE(reasons[6].reason, QString("afterThrough"));
        QCOMPARE(reasons[6].count, 2);
        QCOMPARE(reasons[6].rows, (QVariantList{13, 14}));
        QCOMPARE(reasons[6].texts, (QStringList{"2026-03-12", "2026-03-16"}));
        QCOMPARE(check.lastDate(), QString("2026-03-16"));
        QCOMPARE(check.partialMonth(), QString());
        QCOMPARE(loaded.session.analysis()->report()->cards.at(0).label, std::string("MRR (2026-02)"));
        for (const Finding& finding : loaded.session.analysis()->report()->findings)
            QVERIFY(!findingTitle(finding).starts_with("Data ends on"));

        // Back to every month: March is there again, and incomplete.
        loaded.session.input()->setOption("through", "");
        QVERIFY(loaded.run());
        QCOMPARE(loaded.session.analysis()->report()->cards.at(0).label, std::string("MRR (2026-03)"));
        QCOMPARE(check.partialMonth(), QString("2026-03"));
    }

    // Each finding goes out as its kind's catalog texts and their values,
    // which fill in to the report's own title and detail.
    void findingsCarryTheirKindsTextsAndValues() {
        Loaded loaded;
        QVERIFY(loaded.run());
        const std::vector<FindingRecord>& findings = loaded.session.results()->findingsView()->findings()->records();
        QVERIFY(findings.size() >= 2);
        // Listed the most severe first: the high churn above the partial month.
        std::vector<Finding> listed = loaded.session.analysis()->report()->findings;
        std::stable_sort(listed.begin(), listed.end(),
                         [](const Finding& a, const Finding& b) { return a.severity < b.severity; });
        QCOMPARE(findings[0].severity, QString("high"));
        QCOMPARE(findings[1].title, QString("Data ends on {date}: {month} is not complete"));
        QCOMPARE(findings[1].values, (QVariantMap{{"date", "2026-03-16"}, {"month", "2026-03"}}));
        for (std::size_t at = 0; at < findings.size(); ++at) {
            const QVariantMap& values = findings[at].values;
            const auto filled = [&](QString text) {
                for (auto it = values.begin(); it != values.end(); ++it)
                    text.replace("{" + it.key() + "}", it.value().toString());
                return text.toStdString();
            };
            const Finding& finding = listed[at];
            QCOMPARE(filled(findings[at].title), findingTitle(finding));
            QCOMPARE(filled(findings[at].detail), findingDetail(finding));
        }
    }

    // The status list's check box asks the session to count a value; the
    // next run counts its rows and keeps it listed, ticked.
    void aStatusCountedFromTheCheckCountsOnTheNextRun() {
        Loaded loaded;
        QVERIFY(loaded.run());
        const DataCheckModel& check = *loaded.session.results()->dataCheck();
        const RecordList<ValueRecord>& statuses = *loaded.session.results()->dataCheck()->statusValues();
        QCOMPARE(statuses.records(), (std::vector<ValueRecord>{
                                         {"failed", "failed", "did not go through", false, 1, "100.00", "12"}}));
        loaded.session.input()->countValue("status", "failed", true);
        QVERIFY2(loaded.session.analysis()->report(), "the report stays until the next run");
        QVERIFY(loaded.run());
        QCOMPARE(check.rowsUsed(), 7);
        QCOMPARE(statuses.records().at(0).counted, true);
        QCOMPARE(loaded.session.input()->optionValues().at(kCountStatusOption), std::string("failed\n"));
        loaded.session.input()->countValue("status", "failed", false);
        QVERIFY(loaded.run());
        QCOMPARE(check.rowsUsed(), 6);
        // Another file's values mean nothing here.
        loaded.session.input()->countValue("status", "failed", true);
        loaded.session.analysis()->loadFile(fixtureBytes(), "left-out-rows.csv");
        QCOMPARE(loaded.session.input()->optionValues().count(kCountStatusOption), 0u);
    }

    // A run where nothing counts keeps its check: the statuses it lists can be
    // counted from there.
    void aRunWhereNothingCountsKeepsItsCheck() {
        Session session(tallyriseTool());
        session.analysis()->loadFile("customer,date,amount,status\na,2026-01-05,10,Pending\nb,2026-02-05,20,Pending\n",
                            "pending.csv");
        bool produced = true;
        session.analysis()->run([&](bool answer) { produced = answer; });
        QVERIFY(!produced);
        QCOMPARE(session.analysis()->errorTextForView(), QString("All 2 payments are Pending: none went through."));
        const DataCheckModel& check = *session.results()->dataCheck();
        QVERIFY(check.available());
        QCOMPARE(check.rowsRead(), 2);
        QCOMPARE(session.results()->dataCheck()->statusValues()->records().at(0).amount, QString("30.00"));
        session.input()->countValue("status", "pending", true);
        session.analysis()->run([&](bool answer) { produced = answer; });
        QVERIFY(produced);
        QCOMPARE(cellText(session.analysis()->report()->cards.at(0).value), std::string("20.00"));
        session.startOver();
        QVERIFY(!check.available());
    }

    void oneOffSalesAreNotedAndCanBeCounted() {
        Session session(tallyriseTool());
        session.analysis()->loadFile("customer,date,amount,recurring\na,2026-01-05,10,yes\nb,2026-01-06,25,no\n", "one-off.csv");
        session.analysis()->run();
        const DataCheckModel& check = *session.results()->dataCheck();
        QCOMPARE(check.oneOffRows(), 1);
        QCOMPARE(check.oneOffAmount(), QString("25.00"));
        QVERIFY(!check.oneOffCounted());
        session.input()->countValue("oneOff", "", true);
        session.analysis()->run();
        QVERIFY(check.oneOffCounted());
        QCOMPARE(cellText(session.analysis()->report()->cards.at(0).value), std::string("35.00"));
    }

    void aNewReportOrNoneResetsTheModel() {
        Loaded loaded;
        QVERIFY(loaded.run());
        DataCheckModel& check = *loaded.session.results()->dataCheck();
        QSignalSpy resets(&check, &QAbstractItemModel::modelReset);
        loaded.session.startOver();  // drops the report
        QCOMPARE(resets.count(), 1);
        QVERIFY(!check.available());
        QCOMPARE(check.rowCount(), 0);
        loaded.session.results()->tablesView()->selectTable(1);  // the same (no) report: nothing to redo
        QCOMPARE(resets.count(), 1);
    }
};

QTEST_GUILESS_MAIN(DataCheckModelTest)
#include "data_check_model_test.moc"

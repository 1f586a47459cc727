// What the app keeps between runs: the recent files and the column choices
// per export layout, in an in-memory store so no test touches real settings.

#include <QSignalSpy>
#include <QTest>

#include "analysis/mrr_engine.hpp"
#include "ui/session/session.hpp"
#include "ui/session/remembered_choices.hpp"
#include "table_of.hpp"

using namespace tallyrise;

namespace {

// Files of two layouts: "a*.csv" with the headers of a German export,
// "b*.csv" with other headers. Each has a column the mapping would not pick.
AnalysisRun::TableLoader twoLayouts() {
    return [](const std::string&, const std::string& fileName) -> LoadedTable {
        if (fileName.front() == 'a')
            return test::makeTable(fileName, {"kunde", "datum", "betrag", "plan_name"},
                                   {{"k1", "2026-01-05", "10", "Pro"}});
        return test::makeTable(fileName, {"customer", "date", "amount", "plan"}, {{"c1", "2026-01-05", "10", "x"}});
    };
}

}  // namespace

class RememberedChoicesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void recentFilesAreTheLastTenNewestFirstWithoutRepeats() {
        MemoryChoiceStore store;
        RememberedChoices choices(&store);
        for (int n = 0; n < 12; ++n) choices.noteOpened(QString("/data/%1.csv").arg(n));
        choices.noteOpened("/data/5.csv");
        const QStringList recent = choices.recentFiles();
        QCOMPARE(recent.size(), kRecentFileLimit);
        QCOMPARE(recent.front(), QString("/data/5.csv"));
        QCOMPARE(recent.count("/data/5.csv"), 1);
        QCOMPARE(recent.at(1), QString("/data/11.csv"));
        QVERIFY(!recent.contains("/data/1.csv"));  // the oldest fell off

        RememberedChoices none;  // no store: nothing kept, nothing read
        none.noteOpened("/data/x.csv");
        QVERIFY(none.recentFiles().isEmpty());
        QCOMPARE(none.theme(), QString("system"));
    }

    void aLayoutIsKnownByItsHeadersInOrder() {
        QCOMPARE(layoutKeyOf({"a", "b"}), layoutKeyOf({"a", "b"}));
        QVERIFY(layoutKeyOf({"a", "b"}) != layoutKeyOf({"b", "a"}));
        QVERIFY(layoutKeyOf({"ab", "c"}) != layoutKeyOf({"a", "bc"}));
    }

    void aSecondFileOfTheSameLayoutNeedsNoPicking() {
        MemoryChoiceStore store;
        Session session(tallyriseTool(), twoLayouts());
        session.setChoiceStore(&store);
        QSignalSpy recentChanges(session.kept(), &KeptChoices::recentFilesChanged);
        session.analysis()->loadFile("", "a1.csv", {}, "/data/a1.csv");
        QCOMPARE(recentChanges.count(), 1);
        QVERIFY(!session.input()->columnsRemembered());
        session.input()->setOption("interval", "plan_name");
        session.input()->setOption("customer", "kunde");
        QVERIFY(session.input()->columnsRemembered());

        // Another file in between does not carry the choice over.
        session.analysis()->loadFile("", "b1.csv", {}, "/data/b1.csv");
        QCOMPARE(session.input()->optionValues().at("interval"), std::string());
        QVERIFY(!session.input()->columnsRemembered());

        // A later file of the first layout brings its choices back, and a
        // fresh session over the same store does too (the next start).
        session.analysis()->loadFile("", "a2.csv", {}, "/data/a2.csv");
        QCOMPARE(session.input()->optionValues().at("interval"), std::string("plan_name"));
        QCOMPARE(session.input()->optionValues().at("customer"), std::string("kunde"));
        Session next(tallyriseTool(), twoLayouts());
        next.setChoiceStore(&store);
        QCOMPARE(next.kept()->recentFiles(), (QStringList{"/data/a2.csv", "/data/b1.csv", "/data/a1.csv"}));
        next.analysis()->loadFile("", "a3.csv");
        QCOMPARE(next.input()->optionValues().at("interval"), std::string("plan_name"));

        // Choosing again forgets them for the layout.
        next.input()->resetColumnChoices();
        QCOMPARE(next.input()->optionValues().at("interval"), std::string());
        QVERIFY(!next.input()->columnsRemembered());
        next.analysis()->loadFile("", "a4.csv");
        QCOMPARE(next.input()->optionValues().at("interval"), std::string());
    }

    void aKeptColumnTheFileLacksIsNotRestored() {
        MemoryChoiceStore store;
        RememberedChoices choices(&store);
        const QString layout = layoutKeyOf({"kunde", "datum", "betrag", "plan_name"});
        choices.rememberColumn(layout, "interval", "gone");
        Session session(tallyriseTool(), twoLayouts());
        session.setChoiceStore(&store);
        session.analysis()->loadFile("", "a1.csv");
        QCOMPARE(session.input()->optionValues().at("interval"), std::string());
    }
};

QTEST_GUILESS_MAIN(RememberedChoicesTest)
#include "remembered_choices_test.moc"

// The first screen over real analyses: a month not over yet said in words
// beside the cards with a one-click switch, judgement icons only on the judged
// card, the data check summed up under the cards, a changed choice dimming the
// figures till the run that follows by itself, the recent files and the theme.
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "analysis/mrr_engine.hpp"
#include "ui/l10n/localization.hpp"
#include "ui_harness.hpp"

using namespace tallyrise;
using namespace tallyrise::testing;

namespace {

// Loads tables into a session, lets the analysis run and reads the screen back through object
// names. SampleReport and LeftOutRowsReport supply a Harness with a report ready, while other
// tests build their own Harness with a file or an analysis callback. The screen follows the
// session through the event loop, so tests settle or retry before they read it. Localization is
// one shared instance, so the test that switches to German also switches back. A missing item
// reads as "<missing>", which makes a comparison fail with a clear message instead of crashing on
// null.
QString text(QQuickItem* item) { return item ? item->property("text").toString() : QString("<missing>"); }

// The tone icons shown, by the card's label.
QStringList judgedCards(Harness& ui) {
    QStringList labels;
    // Walks the tree of visual children under each card with an explicit stack, so an icon is
    // found at any depth. A card with two visible icons would be listed twice, which the exact
    // comparison in the test would catch.
    for (QQuickItem* card : ui.findAll("metricCard")) {
        QList<QQuickItem*> stack{card};
        while (!stack.isEmpty()) {
            QQuickItem* item = stack.takeLast();
            // isVisible is also false when a parent item is hidden, so an icon that exists but is
            // not shown does not count.
            if (item->objectName() == QLatin1String("toneIcon") && item->isVisible())
                labels.append(card->property("label").toString());
            stack.append(item->childItems());
        }
    }
    return labels;
}

}  // namespace

class FirstScreenTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void aMonthNotOverIsSaidBesideTheCardsAndOneClickEndsBeforeIt() {
        SampleReport fixture;
        Harness& ui = fixture.ui;
        QCOMPARE(text(ui.find("partialMonthWords")), QString("2026-06 is not over yet: the data ends on 2026-06-25."));
        QCOMPARE(text(ui.find("completeMonthWords")),
                 QString("Last complete month, 2026-05: MRR 580.00, growth \u22127.9%."));
        // Checked first so that the later check for its absence proves that the click removed it.
        QVERIFY(ui.find("partialLegend"));
        QCOMPARE(ui.findAll("partialLegend").size(), 2);  // on both charts
        // The MRR card's colour is fixed, not a judgement: only churn is marked.
        QCOMPARE(judgedCards(ui), QStringList{"Avg monthly revenue churn"});

        QQuickItem* button = ui.find("lastCompleteMonthButton");
        QVERIFY(button);
        QCOMPARE(text(button), QString("Show the last complete month"));
        ui.click(button);
        QTRY_VERIFY(!ui.session().analysis()->busy());
        ui.settle();
        // The effect is checked from the inside out: the stored option, then the report's first
        // card, now dated 2026-05, then the notice and legends, which must be gone once the
        // unfinished month is left out.
        QCOMPARE(ui.session().input()->optionValues().at("through"), std::string(kThroughLastCompleteMonth));
        QCOMPARE(ui.session().analysis()->report()->cards.at(0).label, std::string("MRR (2026-05)"));
        QVERIFY(!ui.find("partialMonthNotice"));
        QVERIFY(!ui.find("partialLegend"));
    }

    void aFindingThatNamesTheColumnToChooseChoosesItInOneClick() {
        // Yearly plans read without a billing interval: churn runs at 40.9%
        // until the column that names the periods is chosen.
        Harness ui{{}, 1280, StartUp{{}, true}};
        // The fix button has to lie inside the window to be clicked, so the window is made tall
        // enough for content far down the page.
        ui.window()->resize(1280, 2400);
        QFile file(QStringLiteral(TALLYRISE_FIXTURES "/plausibility/yearly-plans-no-interval.csv"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        ui.session().analysis()->loadFile(file.readAll().toStdString(), "yearly-plans-no-interval.csv");
        QTRY_VERIFY(!ui.session().analysis()->busy());
        ui.session().analysis()->run();
        QTRY_VERIFY2(ui.session().analysis()->report(),
                     ui.session().analysis()->errorText().value_or("no error").c_str());
        ui.settle();
        // The value is a fraction: 40.9% is stored as about 0.409, just above this bound. After
        // the fix the same card has to fall below 0.02, which is 2%.
        QVERIFY(ui.session().analysis()->report()->cards.at(3).value.number > 0.4);
        // The cards are made a few at a time.
        QQuickItem* fix = nullptr;
        // The lookup is repeated on every try because the item may not exist yet; fix keeps the
        // item found by the last one.
        QTRY_VERIFY((fix = ui.find("findingFix")) && fix->isVisible());
        QCOMPARE(text(fix), QString("Use Product"));
        ui.click(fix);
        // The button shows the column's header, "Product", while the option stores its key,
        // "product".
        QCOMPARE(ui.session().input()->optionValues().at("interval"), std::string("product"));
        // Nothing here calls run(): changing the option has to start it. The wait ends when there
        // is a report, it matches the current options and no run is under way.
        QTRY_VERIFY(ui.session().analysis()->report() && !ui.session().analysis()->stale() &&
                    !ui.session().analysis()->busy());
        ui.settle();
        QTRY_VERIFY(!ui.find("findingFix"));
        QVERIFY(ui.session().analysis()->report()->cards.at(3).value.number < 0.02);
    }

    // The printable report's title starts as the file's name; what the user
    // types there is the title the report is saved under.
    void theReportTitleFieldStartsWithTheFilesName() {
        SampleReport fixture;
        Harness& ui = fixture.ui;
        QQuickItem* field = ui.find("reportTitleField");
        QCOMPARE(text(field), QString("sample-pay"));
        // Key events sent to the window go to the item with focus, so the field needs it before
        // the typing starts.
        field->forceActiveFocus();
        // Selects the whole title, so the first typed letter replaces "sample-pay" instead of
        // adding to it.
        QTest::keyClick(ui.window(), Qt::Key_A, Qt::ControlModifier);
        for (const char key : std::string_view("Board")) QTest::keyClick(ui.window(), key);
        // Checks both ends: the session has to take the typed title, and the field has to keep it
        // rather than fall back to the file's name.
        QTRY_COMPARE(ui.session().reportTitle()->text(), QString("Board"));
        QCOMPARE(text(field), QString("Board"));
    }

    void theWordsAreTranslated() {
        SampleReport fixture;
        // The language changes while the report is on screen, so texts already shown have to be
        // replaced, not only those made later.
        Localization::instance().applyLanguage("de");
        QTRY_COMPARE(Localization::instance().currentLanguage(), QString("de"));
        fixture.ui.settle();
        QCOMPARE(text(fixture.ui.find("partialMonthWords")),
                 QString("2026-06 ist noch nicht vorbei: Die Daten enden am 2026-06-25."));
        QCOMPARE(text(fixture.ui.find("lastCompleteMonthButton")), QString("Letzten vollständigen Monat zeigen"));
        // The language belongs to the whole process. Without this step the later tests would meet
        // German texts where they expect English ones.
        Localization::instance().applyLanguage("en");
        QTRY_COMPARE(Localization::instance().currentLanguage(), QString("en"));
    }

    void theDataCheckIsSummedUpUnderTheCardsAndOpensFromThere() {
        LeftOutRowsReport fixture;
        Harness& ui = fixture.ui;
        const QString line = text(ui.find("dataCheckLineText"));
        // 6 counted and 6 left out make up the 12 rows. The reason after "mostly:" is left open,
        // as is the date checked below.
        QVERIFY2(line.startsWith("6 of 12 rows counted \u00b7 6 left out, mostly: "), qPrintable(line));
        QVERIFY2(line.contains(" \u00b7 Last date: "), qPrintable(line));

        QQuickItem* section = ui.find("dataCheckSection");
        // Closes the section first, so finding it open afterwards proves that the key press opened
        // it.
        section->setProperty("expanded", false);
        QQuickItem* summary = ui.find("dataCheckLine");
        summary->forceActiveFocus();
        QTest::keyClick(ui.window(), Qt::Key_Space);
        ui.settle();
        QVERIFY(section->property("expanded").toBool());
        // Focus has to move to the section's own toggle, so someone using the keyboard carries on
        // where the content opened.
        QVERIFY(ui.find("dataCheckToggle")->hasActiveFocus());
    }

    void aChangedChoiceDimsTheFiguresUntilTheRunThatFollowsByItself() {
        int runs = 0;
        // Counts each run before doing anything else, so a run that fails is counted too. The
        // customer column as amount gives a fixed error; other choices go to the real tool. runs
        // is captured by reference and declared before the Harness, so it outlives the callback.
        Harness ui([&](const TableMap& tables, const OptionValues& options) {
            ++runs;
            if (options.at("amount") == "customer") throw AnalysisError("The amount column holds no amounts.");
            return tallyriseTool().analyze(tables, options);
        });
        ui.session().loadSample();
        ui.session().analysis()->run();
        ui.settle();
        QCOMPARE(runs, 1);
        QQuickItem* results = ui.find("resultsScroller");

        ui.session().input()->setOption("amount", "customer");
        ui.settle();
        QVERIFY(ui.session().analysis()->stale());
        // Retried because the opacity may take some time to reach its dimmed value.
        QTRY_VERIFY(results->opacity() < 0.5);
        QVERIFY(ui.find("metricCard"));  // the old figures stay in view
        QTRY_COMPARE(text(ui.find("errorText")), QString("The amount column holds no amounts."));
        // The second run is the one that failed: one changed choice starts exactly one run.
        QCOMPARE(runs, 2);

        // Putting the column back clears the error without pressing Run.
        ui.session().input()->setOption("amount", "amount");
        QTRY_VERIFY(ui.session().analysis()->report() && !ui.session().analysis()->stale());
        QCOMPARE(ui.session().analysis()->errorTextForView(), QString());
        QTRY_COMPARE(results->opacity(), 1.0);
        // Three runs in all: the first by hand, the failed one, and the one after the column was
        // put back.
        QCOMPARE(runs, 3);
    }

    void recentFilesOpenFromTheFirstScreenAndTheTopBar() {
        QTemporaryDir dir;
        const QString path = dir.filePath("payments.csv");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("customer,date,amount\na,2026-01-05,10\n");
        // Closing writes out the buffered row, so the picker reads the complete file.
        file.close();

        Harness ui;
        // With no recent files, neither the list nor the top bar's button exists.
        QVERIFY(!ui.find("recentFiles"));
        QVERIFY(!ui.find("recentButton"));
        ui.dialog().nextFile = QUrl::fromLocalFile(path);
        ui.click(ui.find("fileButton"));
        QTRY_COMPARE(ui.loads.size(), std::size_t(1));
        ui.settle();
        QCOMPARE(ui.session().kept()->recentFiles(), QStringList{path});
        QVERIFY(ui.find("recentButton"));

        // Starting over brings back the first screen, where the list is shown; the recent files
        // themselves have to survive it.
        ui.session().startOver();
        ui.settle();
        QQuickItem* entry = ui.find("recentFile");
        QVERIFY(entry);
        ui.click(entry);
        // The second load comes from the recent entry alone, without the dialog, and has to carry
        // the same file name.
        QTRY_COMPARE(ui.loads.size(), std::size_t(2));
        QCOMPARE(ui.loads.back().fileName, std::string("payments.csv"));
    }

    void aRecentFileThatIsGoneIsNoticedAndDropped() {
        QTemporaryDir dir;
        const QString kept = dir.filePath("kept.csv");
        const QString gone = dir.filePath("gone.csv");
        for (const QString& path : {kept, gone}) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("customer,date,amount\na,2026-01-05,10\n");
        }
        Harness ui;
        // The order of the picks matters: the newest comes first in the list, so picking kept.csv
        // and then gone.csv puts gone.csv on top.
        for (const QString& path : {kept, gone}) {
            ui.dialog().nextFile = QUrl::fromLocalFile(path);
            ui.click(ui.find("fileButton"));
            ui.settle();
        }
        QTRY_COMPARE(ui.session().kept()->recentFiles(), (QStringList{gone, kept}));
        // Deleted only after both files are in the list, so the entry was valid when it was made.
        QVERIFY(QFile::remove(gone));
        ui.session().startOver();
        ui.settle();
        // Taken as the baseline, so the click on the missing file can be shown to start no load.
        const std::size_t loads = ui.loads.size();

        const QList<QQuickItem*> entries = ui.findAll("recentFile");
        QCOMPARE(entries.size(), 2);
        ui.click(entries.first());  // the newest: gone.csv
        ui.settle();
        QQuickItem* notice = ui.find("notice");
        QVERIFY(notice);
        QCOMPARE(notice->property("text").toString(),
                 QString("gone.csv is no longer there and has been removed from the recent files."));
        QCOMPARE(ui.loads.size(), loads);
        QCOMPARE(ui.session().kept()->recentFiles(), QStringList{kept});
        // The entry has to leave the saved choices as well as the list in memory, or the two would
        // disagree.
        QCOMPARE(ui.choices().value("recentFiles").toStringList(), QStringList{kept});
        QTRY_COMPARE(ui.findAll("recentFile").size(), 1);
    }

    void theThemeIsChosenBesideTheLanguage() {
        Harness ui;
        ui.click(ui.find("themeButton"));
        QQuickItem* dark = ui.find("theme-dark");
        QVERIFY(dark);
        ui.click(dark);
        // Checks the choice both in the session and in the saved choices, under the key "theme".
        QCOMPARE(ui.session().kept()->themeChoice(), QString("dark"));
        QCOMPARE(ui.choices().value("theme").toString(), QString("dark"));
    }
};

int runFirstScreenTests(int argc, char** argv) {
    FirstScreenTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "first_screen_test.moc"

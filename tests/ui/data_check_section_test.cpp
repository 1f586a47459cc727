// The data check section, the "Report through" picker and the retention
// table's header tooltips over real analyses: the section folded to one line
// when every row counted, unfolded with each reason's count and first rows
// otherwise, opened from the keyboard; the formulas on the headers, and the
// incomplete month's title, in English and once translated; a wide table
// shown from its start right to left.
#include <QFile>
#include <QTest>

#include "analysis/mrr_engine.hpp"
#include "ui/l10n/localization.hpp"
#include "ui_harness.hpp"

using namespace tallyrise;
using namespace tallyrise::testing;

namespace {

QString text(QQuickItem* item) { return item ? item->property("text").toString() : QString("<missing>"); }

// The texts a drop-down lists, as it shows them.
QStringList entryTexts(QQuickItem* comboBox) {
    QStringList texts;
    for (int index = 0; index < comboBox->property("count").toInt(); ++index) {
        QString entry;
        QMetaObject::invokeMethod(comboBox, "textAt", Q_RETURN_ARG(QString, entry), Q_ARG(int, index));
        QVariant shown;
        QMetaObject::invokeMethod(comboBox, "shown", Q_RETURN_ARG(QVariant, shown), Q_ARG(QVariant, entry),
                                  Q_ARG(QVariant, index));
        texts.append(shown.toString());
    }
    return texts;
}

QStringList textsOf(const QList<QQuickItem*>& items) {
    QStringList texts;
    for (QQuickItem* item : items) texts.append(text(item));
    return texts;
}

// Every text shown under the item.
void collectTexts(QQuickItem* item, QStringList& texts) {
    if (!item || !item->isVisible()) return;
    const QVariant shown = item->property("text");
    if (shown.isValid() && !shown.toString().isEmpty()) texts.append(shown.toString());
    for (QQuickItem* child : item->childItems()) collectTexts(child, texts);
}

// The header cells' formulas by column text.
QMap<QString, QString> headerFormulas(Harness& ui) {
    QMap<QString, QString> formulas;
    for (QQuickItem* cell : ui.findAll("headerCell")) formulas[text(cell)] = cell->property("formula").toString();
    return formulas;
}

void useLanguage(const QString& code) {
    Localization::instance().applyLanguage(code);
    QTRY_COMPARE(Localization::instance().currentLanguage(), code);
}

}  // namespace

class DataCheckSectionTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyRowCountedFoldsToOneLineThatTheKeyboardOpens() {
        SampleReport fixture;
        Harness& ui = fixture.ui;
        QVERIFY(ui.find("dataCheckSection"));
        QCOMPARE(text(ui.find("dataCheckSummary")), QString("Rows read: 16. Counted as payments: 16."));
        QQuickItem* section = ui.find("dataCheckSection");
        QQuickItem* toggle = ui.find("dataCheckToggle");
        QVERIFY(!section->property("expanded").toBool());
        QVERIFY(!ui.find("leftOutReason"));
        QVERIFY(!ui.find("dataCheckNote"));

        toggle->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(ui.window(), Qt::Key_Space);
        ui.settle();
        QVERIFY(section->property("expanded").toBool());
        QCOMPARE(textsOf(ui.findAll("dataCheckNote")),
                 QStringList{"Data ends on 2026-06-25. 2026-06 is not complete."});
        QTest::keyClick(ui.window(), Qt::Key_Space);
        ui.settle();
        QVERIFY(!ui.find("dataCheckNote"));
    }

    void leftOutRowsShowUnfoldedWithTheirFirstRows() {
        LeftOutRowsReport fixture;
        Harness& ui = fixture.ui;

        QCOMPARE(text(ui.find("dataCheckSummary")), QString("Rows read: 12. Counted as payments: 6."));
        QVERIFY(ui.find("dataCheckSection")->property("expanded").toBool());
        QCOMPARE(ui.findAll("leftOutReason").size(), 6);
        QCOMPARE(textsOf(ui.findAll("leftOutCount")), (QStringList{"1", "1", "1", "1", "1", "1"}));
        QCOMPARE(textsOf(ui.findAll("leftOutExample")),
                 (QStringList{"Row 5", "Row 6: “soon”", "Row 10: “abc”", "Row 11: “0”", "Row 9: “-50”",
                              "Row 12: “failed”"}));
        QCOMPARE(textsOf(ui.findAll("dataCheckNote")),
                 (QStringList{"Counted rows without a customer: 1. They count together as one customer without a name.",
                              "Data ends on 2026-03-16. 2026-03 is not complete.",
                              "Amounts in more than one currency were added as they stand. Rows per currency: USD 4, EUR 2.",
                              "Share of the counted amount by currency: USD 87.0%, EUR 13.0%.",
                              "Rows whose status says the payment did not go through were left out. Rows per status: failed 1."}));
    }

    // A status that left rows out has a check box: ticking it counts the
    // status and runs again, and the box stays ticked in the new report.
    void aStatusIsCountedFromItsCheckBox() {
        Harness ui({}, 1280, StartUp{{}, true});
        ui.session().analysis()->loadFile("customer,date,amount,status,kind\n"
                                 "a,2026-01-05,10,paid,sale\nb,2026-01-06,20,Pending,sale\nc,2026-01-07,5,paid,fee\n",
                                 "pending.csv");
        ui.session().analysis()->run();
        ui.settle();
        QCOMPARE(textsOf(ui.findAll("valueDetail")),
                 (QStringList{"Rows: 1, amount 20.00 (did not go through). First rows: 3.",
                              "Rows: 1, amount 5.00 (no sale). First rows: 4."}));
        QList<QQuickItem*> boxes = ui.findAll("countValueBox");
        QCOMPARE(textsOf(boxes), (QStringList{"Pending", "fee"}));
        QVERIFY(!boxes[0]->property("checked").toBool());
        // From the keyboard: the list lies below the window's fold.
        boxes[0]->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(ui.window(), Qt::Key_Space);
        ui.settle();
        QCOMPARE(cellText(ui.session().analysis()->report()->cards.at(0).value), std::string("30.00"));
        boxes = ui.findAll("countValueBox");
        QVERIFY(boxes[0]->property("checked").toBool());
        QVERIFY(!boxes[1]->property("checked").toBool());
    }

    // When nothing counts, the run's check shows where the report would (under
    // the options on a narrow window), and a status can be counted from it.
    void aRunWhereNothingCountsShowsItsCheck() {
        for (const int width : {1280, 760}) {
            Harness ui({}, width, StartUp{{}, true});
            ui.session().analysis()->loadFile("customer,date,amount,status\na,2026-01-05,10,Pending\nb,2026-01-06,20,Pending\n",
                                     "pending.csv");
            ui.session().analysis()->run();
            ui.settle();
            QCOMPARE(ui.findAll("failedRunCheck").size(), 1);
            QCOMPARE(ui.find("failedRunScroller") != nullptr, width == 1280);
            QQuickItem* box = ui.find("countValueBox");
            QVERIFY(box);
            box->forceActiveFocus(Qt::TabFocusReason);
            QTest::keyClick(ui.window(), Qt::Key_Space);
            ui.settle();
            QVERIFY(ui.session().analysis()->report());
            QCOMPARE(cellText(ui.session().analysis()->report()->cards.at(0).value), std::string("30.00"));
            QVERIFY(!ui.find("failedRunCheck"));  // only shown items are found
        }
    }

    // The input panel's "Report through" picker stores the value the
    // analysis reads, under labels of its own.
    void theThroughPickerSetsTheOption() {
        Harness ui;
        ui.session().loadSample();
        ui.settle();
        QQuickItem* through = ui.find("field-through");
        QVERIFY(through);
        QCOMPARE(entryTexts(through), (QStringList{"All months", "The last complete month", "Before dates far after the rest"}));
        QCOMPARE(through->property("displayText").toString(), QString("All months"));
        through->forceActiveFocus();
        QTest::keyClick(ui.window(), Qt::Key_Down);
        ui.settle();
        QCOMPARE(ui.session().input()->optionValues().at("through"), std::string(kThroughLastCompleteMonth));
        // The sample's June is not over: the report ends with May.
        ui.session().analysis()->run();
        ui.settle();
        QCOMPARE(ui.session().analysis()->report()->cards.at(0).label, std::string("MRR (2026-05)"));
        ui.session().input()->setOption("through", "");
        ui.settle();
        QCOMPARE(ui.find("field-through")->property("displayText").toString(), QString("All months"));
    }

    // A mistyped year is named with its rows, and the picker's third choice
    // ends the report before it; in German the note names the German choice.
    void datesFarAfterTheRestAreNamedAndCanBeLeftOut() {
        Harness ui({}, 1280, StartUp{{}, true});
        ui.session().analysis()->loadFile("customer,date,amount\na,2025-11-10,10\nb,2025-12-10,20\na,2025-12-11,10\n"
                                 "b,2026-01-10,20\nb,2062-01-09,20\n",
                                 "typo.csv");
        ui.session().analysis()->run();
        ui.settle();
        QCOMPARE(ui.session().analysis()->report()->cards.at(0).label, std::string("MRR (2062-01)"));
        const QString note = "Rows dated far after the rest, probably mistyped: 1 (file rows 6: 2062-01-09). Choose "
                             "“Before dates far after the rest” in Report through to leave them out.";
        QVERIFY2(textsOf(ui.findAll("dataCheckNote")).contains(note), qPrintable(textsOf(ui.findAll("dataCheckNote")).join('|')));
        useLanguage("de");
        ui.settle();
        QVERIFY(textsOf(ui.findAll("dataCheckNote")).join('|').contains("„Vor Daten weit nach den übrigen“"));
        useLanguage("en");

        ui.session().input()->setOption("through", kThroughBeforeFarDates);
        ui.session().analysis()->run();
        ui.settle();
        QCOMPARE(ui.session().analysis()->report()->cards.at(0).label, std::string("MRR (2026-01)"));
        QVERIFY(!textsOf(ui.findAll("dataCheckNote")).join('|').contains("far after"));
    }

    // An interval that names no period and dates whose order nothing tells
    // open the check with a note each; the headline card names the currency;
    // the "Date order" picker reads the dates month first.
    void readingNotesTheCurrencyAndTheDateOrderPicker() {
        Harness ui({}, 1280, StartUp{{}, true});
        ui.session().analysis()->loadFile("customer,date,amount,interval,currency\na,09/04/2025,30,quarterly,EUR\n"
                                 "b,10/04/2025,10,Gold,EUR\n",
                                 "plans.csv");
        ui.session().analysis()->run();
        ui.settle();
        // April, day first: a's quarter 30 / 3 + b's 10 counted as monthly.
        QCOMPARE(cellText(ui.session().analysis()->report()->cards.at(0).value), std::string("20.00"));
        QVERIFY(ui.find("dataCheckSection")->property("expanded").toBool());
        const QStringList notes = textsOf(ui.findAll("dataCheckNote"));
        QVERIFY2(notes.contains("Intervals that name no known period were counted as monthly. Rows per interval, "
                                "with the first file rows: “Gold” 1 (3)."),
                 qPrintable(notes.join('|')));
        QVERIFY2(notes.contains("Dates such as “09/04/2025” (row 2) could put the day or the month first and nothing "
                                "in the file tells which: they were read day first, as 2025-04-09. Choose “Month "
                                "first” in Date order if they are month first."),
                 qPrintable(notes.join('|')));
        QCOMPARE(textsOf(ui.findAll("metricCurrency")), QStringList{"EUR"});
        useLanguage("de");
        ui.settle();
        QVERIFY(textsOf(ui.findAll("dataCheckNote")).join('|').contains("Wählen Sie „Monat zuerst“"));
        useLanguage("en");

        QQuickItem* order = ui.find("field-dateOrder");
        QVERIFY(order);
        QCOMPARE(entryTexts(order), (QStringList{"Read from the file", "Day first (31/12/2024)", "Month first (12/31/2024)"}));
        order->forceActiveFocus();
        QTest::keyClick(ui.window(), Qt::Key_Down);
        QTest::keyClick(ui.window(), Qt::Key_Down);
        ui.settle();
        QCOMPARE(ui.session().input()->optionValues().at("dateOrder"), std::string(kMonthFirst));
        ui.session().analysis()->run();
        ui.settle();
        QCOMPARE(ui.session().analysis()->report()->cards.at(0).label, std::string("MRR (2025-10)"));
        QVERIFY(!textsOf(ui.findAll("dataCheckNote")).join('|').contains("Dates such as"));
    }

    void retentionHeadersShowTheirFormulasTranslated() {
        SampleReport fixture;
        Harness& ui = fixture.ui;
        ui.session().results()->tablesView()->selectTable(2);
        ui.settle();
        QMap<QString, QString> formulas = headerFormulas(ui);
        QCOMPARE(formulas.size(), 12);
        QCOMPARE(formulas["Month"], QString());
        QCOMPARE(formulas["Start MRR"], QString("MRR of the month before"));
        QCOMPARE(formulas["Logo churn"], QString("Logos churned ÷ Logos at start"));
        QCOMPARE(formulas["NRR"],
                 QString("(Start MRR + Expansion + Reactivation − Contraction − Churned) ÷ Start MRR"));
        QCOMPARE(formulas["Quick ratio"], QString("(New + Reactivation + Expansion) ÷ (Churned + Contraction)"));
        // The movement table explains none of its columns.
        ui.session().results()->tablesView()->selectTable(0);
        ui.settle();
        for (const QString& formula : headerFormulas(ui)) QCOMPARE(formula, QString());

        useLanguage("de");
        ui.session().results()->tablesView()->selectTable(2);
        ui.settle();
        formulas = headerFormulas(ui);
        QCOMPARE(formulas["Kunden-Churn"], QString("Verlorene Kunden ÷ Kunden zu Beginn"));
        QCOMPARE(formulas["MRR zu Beginn"], QString("MRR des Vormonats"));
        // The table choice shows the chosen table's title translated, with its row count.
        QCOMPARE(text(ui.find("tableChoice")->property("contentItem").value<QQuickItem*>()),
                 QString("Bindung nach Monat (5)"));
        // The finding cards are made over the next frames.
        const auto findingTexts = [&ui] {
            QStringList shown;
            collectTexts(ui.find("findingsSection"), shown);
            return shown;
        };
        QTRY_VERIFY2(findingTexts().contains("Daten enden am 2026-06-25: 2026-06 ist nicht vollständig"),
                     qPrintable(findingTexts().join('\n')));

        // The cohort's month columns carry their number: the catalog's
        // "M{n}" is filled in, not read back out of "M3".
        useLanguage("ja");
        ui.session().results()->tablesView()->selectTable(1);
        ui.settle();
        QStringList headers = headerFormulas(ui).keys();
        QVERIFY2(headers.contains(QString::fromUtf8("1か月目")) && headers.contains(QString::fromUtf8("6か月目")),
                 qPrintable(headers.join('|')));
        QVERIFY(!headers.contains("M1"));
        useLanguage("en");
    }

    // Right to left, a table wider than the view shows its first columns,
    // which stand at the right edge.
    void aWideTableRightToLeftShowsItsStart() {
        SampleReport fixture;
        Harness& ui = fixture.ui;
        useLanguage("ar");
        ui.session().results()->tablesView()->selectTable(2);
        ui.settle();
        QQuickItem* grid = ui.find("resultGrid");
        const double contentWidth = grid->property("contentWidth").toDouble();
        QVERIFY(contentWidth > grid->width());
        QCOMPARE(grid->property("contentX").toDouble(), contentWidth - grid->width());
        useLanguage("en");
        ui.settle();
        QCOMPARE(ui.find("resultGrid")->property("contentX").toDouble(), 0.0);
    }
};

int runDataCheckSectionTests(int argc, char** argv) {
    DataCheckSectionTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "data_check_section_test.moc"

// The results screen in German: every figure written as German readers write
// it ("9.960,00", "15,5 %"), over the sample and over a German PayPal
// download, and no text left as its English source. The figures follow the
// language when it changes back.
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include "ui/l10n/localization.hpp"
#include "ui/results/report_view.hpp"
#include "ui_harness.hpp"

using namespace tallyrise;
using namespace tallyrise::testing;

namespace {

// Every text shown in the window: the texts of visible items and the fields'
// placeholders. (A drop-down's displayText is its entry's source text; what it
// shows is a text item inside it.)
void collectTexts(QQuickItem* item, QSet<QString>& texts) {
    if (!item || !item->isVisible()) return;
    for (const char* property : {"text", "placeholderText"}) {
        const QVariant shown = item->property(property);
        if (shown.isValid() && !shown.toString().trimmed().isEmpty()) texts.insert(shown.toString());
    }
    for (QQuickItem* child : item->childItems()) collectTexts(child, texts);
}

QSet<QString> shownTexts(Harness& ui) {
    QSet<QString> texts;
    collectTexts(ui.window()->contentItem(), texts);
    return texts;
}

void useLanguage(const QString& code) {
    Localization::instance().applyLanguage(code);
    QTRY_COMPARE(Localization::instance().currentLanguage(), code);
}

// Texts that read the same in both languages: the file's own names, customer
// keys, terms German uses as they are, and texts without words.
bool sameInGerman(const QString& text) {
    static const QSet<QString> kept = {
        "Tallyrise", "by Korvanta", "MRR", "ARR", "ARPA", "Expansion", "sample-pay.csv",
        "sample-pay",  // the report title, the file's name to begin with
        "customer", "date", "amount", "interval", "acme", "bolt", "cora", "dune", "echo", "fern", "NRR", "GRR", "Status"};
    static const QRegularExpression words(QStringLiteral("[A-Za-z]{2,}"));
    static const QRegularExpression acronymsAndMonths(QStringLiteral("^(MRR|ARR|M\\d+|[\\d\\s().,\\-:·–]+)+$"));
    return kept.contains(text) || !words.match(text).hasMatch() || acronymsAndMonths.match(text).hasMatch();
}

// Words only English writes, as whole words in any text of the German screen.
const QRegularExpression& englishWords() {
    static const QRegularExpression words(QStringLiteral(
        "\\b(the|of|and|rows?|customers?|months?|growth|churned|findings|not over yet|hatched|counted|search|"
        "report|export|high|medium|low|new)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    return words;
}

QString joined(const QSet<QString>& texts) {
    QStringList list(texts.begin(), texts.end());
    list.sort();
    return list.join(QStringLiteral(" | "));
}

}  // namespace

class GermanScreenTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { useLanguage("en"); }

    void theSampleShowsGermanFiguresAndNoEnglishText() {
        SampleReport fixture;
        Harness& ui = fixture.ui;
        const QSet<QString> english = shownTexts(ui);
        QVERIFY(english.contains("9,960.00"));
        useLanguage("de");
        ui.settle();
        const QSet<QString> german = shownTexts(ui);

        for (const QString& figure : {"830,00", "9.960,00", "15,5\u00A0%", "43,1\u00A0%", "207,50"})
            QVERIFY2(german.contains(figure), qPrintable(figure + " not in " + joined(german)));
        QSet<QString> leftEnglish;
        for (const QString& text : german)
            if (!sameInGerman(text) && (english.contains(text) || englishWords().match(text).hasMatch()))
                leftEnglish.insert(text);
        QVERIFY2(leftEnglish.isEmpty(), qPrintable(joined(leftEnglish)));
        // An English figure left anywhere: a point before two decimals, or a percent sign right after a digit.
        static const QRegularExpression englishFigure(QStringLiteral("\\d\\.\\d\\d\\b|\\d%"));
        for (const QString& text : german)
            QVERIFY2(!englishFigure.match(text).hasMatch(), qPrintable(text));

        // The finding's share and the partial-month notice take the style too.
        const QString all = joined(german);
        QVERIFY2(all.contains("Im Durchschnitt gehen jeden Monat 15,5\u00A0% des MRR"), qPrintable(all));
        QVERIFY2(all.contains("MRR 580,00, Wachstum \u22127,9\u00A0%."), qPrintable(all));
        const ReportCharts& charts = *ui.session().results()->charts()->charts();
        QCOMPARE(QString::fromStdString(charts.mrrAxis.ticks.back().label), QString("1.000"));
        QCOMPARE(QString::fromStdString(charts.latest().mrrText), QString("830,00"));

        // Back in English, the figures are the tool's own again.
        useLanguage("en");
        ui.settle();
        const QSet<QString> again = shownTexts(ui);
        QVERIFY(again.contains("9,960.00"));
        QVERIFY(!again.contains("9.960,00"));
    }

    // The search reads the figures as the table shows them.
    void theRowSearchMatchesTheGermanFigures() {
        SampleReport fixture;
        Harness& ui = fixture.ui;
        useLanguage("de");
        ui.settle();
        TablesView* tables = ui.session().results()->tablesView();
        tables->selectTable(0);
        tables->searchRows("580,00");
        QCOMPARE(tables->rowTotal(), 1);
        tables->searchRows("580.00");
        QCOMPARE(tables->rowTotal(), 0);
    }

    void aGermanPayPalDownloadShowsGermanAmountsInTheDataCheck() {
        Harness ui({}, 1280, StartUp{{}, true});
        QFile file(QStringLiteral(TALLYRISE_FIXTURES "/layouts/paypal-activity-de.csv"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        ui.session().analysis()->loadFile(file.readAll().toStdString(), "paypal-activity-de.csv");
        ui.session().analysis()->run();
        ui.settle();
        useLanguage("de");
        ui.settle();
        const QSet<QString> german = shownTexts(ui);
        QVERIFY2(german.contains("1.012,00") && german.contains("12.144,00"), qPrintable(joined(german)));
        const QString all = joined(german);
        QVERIFY2(all.contains("Betrag 1.250,00"), qPrintable(all));
        // The recognised export is named in German too.
        QVERIFY2(all.contains("Aktivitätsdownload von PayPal") && !all.contains("activity download"), qPrintable(all));
        QVERIFY2(!all.contains("1,250.00") && !all.contains("1,012.00"), qPrintable(all));
    }
};

int runGermanScreenTests(int argc, char** argv) {
    GermanScreenTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "german_screen_test.moc"

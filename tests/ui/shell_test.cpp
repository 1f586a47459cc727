// The shell: the wide/narrow decision at 980 pixels, the results screen that
// only a successful narrow run opens, the way back, the overflow menu, and
// Material's effects left out under the software renderer.
#include <QFontDatabase>
#include <QFontInfo>
#include <QQmlProperty>
#include <QTest>

#include <algorithm>

#include "ui_harness.hpp"

using namespace tallyrise;
using namespace tallyrise::testing;

namespace {

AnalysisReport smallReport() {
    AnalysisReport report;
    report.cards = {{"ARR", Cell::money(1200), Tone::neutral}};
    report.note = "Built from payments.";
    return report;
}

AnalyzeFunction answering(bool succeed) {
    return [succeed](const TableMap&, const OptionValues&) -> AnalysisReport {
        if (!succeed) throw AnalysisError("No payments with a valid date and amount were found.");
        return smallReport();
    };
}

// Whether a tooltip shows the text, anywhere over the window.
bool tooltipShows(QQuickItem* under, const QString& text) {
    const QList<QQuickItem*> items = under->childItems();
    return std::any_of(items.begin(), items.end(), [&](QQuickItem* item) {
        QObject* popup = item->parent();
        if (popup && popup->inherits("QQuickToolTip") && item->isVisible() &&
            popup->property("text").toString() == text)
            return true;
        return tooltipShows(item, text);
    });
}

bool tooltipShows(QQuickWindow* window, const QString& text) { return tooltipShows(window->contentItem(), text); }

}  // namespace

class ShellTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The face is compiled into the app: a build made without the fetched
    // font files falls back to another face, and fails here.
    void screensUsePublicSans() {
        const QStringList styles = QFontDatabase::styles(QStringLiteral("Public Sans"));
        for (const char* style : {"Regular", "SemiBold", "Bold"})
            QVERIFY2(styles.contains(QLatin1String(style)), qPrintable("Public Sans " + QLatin1String(style) + " missing"));
        Harness ui({}, 1200);
        // The button names the language's family chain; for English the face
        // it resolves to is the brand face.
        const QFont font = ui.find("sampleButton")->property("font").value<QFont>();
        QCOMPARE(QFontInfo(font).family(), QStringLiteral("Public Sans"));
    }

    void layoutSwitchesAt980_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("wide");
        QTest::newRow("979 is narrow") << 979 << false;
        QTest::newRow("980 is wide") << 980 << true;
    }

    void layoutSwitchesAt980() {
        QFETCH(int, width);
        QFETCH(bool, wide);
        Harness ui({}, width);
        QCOMPARE(ui.find("homeScreen")->property("wide").toBool(), wide);
        QCOMPARE(ui.find("resultsView") != nullptr, wide);
        QCOMPARE(ui.find("inputPanel")->width(), wide ? 440.0 : double(width));
        // Wide: the actions as buttons; narrow: the overflow menu.
        QCOMPARE(ui.find("sampleButton") != nullptr, wide);
        QCOMPARE(ui.find("startOverButton") != nullptr, wide);
        QCOMPARE(ui.find("moreButton") != nullptr, !wide);
    }

    void onlyASuccessfulNarrowRunOpensTheResultsScreen_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("succeed");
        QTest::addColumn<bool>("opens");
        QTest::newRow("narrow, success") << 979 << true << true;
        QTest::newRow("narrow, failure") << 979 << false << false;
        QTest::newRow("wide, success") << 980 << true << false;
    }

    void onlyASuccessfulNarrowRunOpensTheResultsScreen() {
        QFETCH(int, width);
        QFETCH(bool, succeed);
        QFETCH(bool, opens);
        Harness ui(answering(succeed), width);
        ui.loadTable(paymentsTable());
        ui.click(ui.find("runButton"));
        QTRY_COMPARE(ui.find("resultsScreen") != nullptr, opens);
        if (!succeed)
            QCOMPARE(ui.find("errorText")->property("text").toString(),
                     QString("No payments with a valid date and amount were found."));
        if (opens) {
            // The screen names the file, shows the report and goes back with Escape.
            QCOMPARE(ui.find("resultsFileName")->property("text").toString(), QString("sample-pay.csv"));
            QVERIFY(ui.find("metricCard"));
            QTest::qWait(500);  // the screen's entrance transition
            QTest::keyClick(ui.window(), Qt::Key_Escape);
            QTRY_VERIFY(!ui.find("resultsScreen"));
            QVERIFY(ui.find("inputPanel"));
        }
    }

    void backButtonReturnsHome() {
        Harness ui(answering(true), 700);
        ui.loadTable(paymentsTable());
        QTest::keyClick(ui.window(), Qt::Key_Return, Qt::ControlModifier);
        QTRY_VERIFY(ui.find("resultsScreen"));
        QTest::qWait(500);  // the screen's entrance transition
        ui.click(ui.find("backButton"));
        QTRY_VERIFY(!ui.find("resultsScreen"));
    }

    void startOverNeedsSomethingToClearAndCanBeUndone() {
        Harness ui(answering(true), 1280);
        QVERIFY(!ui.find("startOverButton")->isEnabled());
        ui.loadTable(paymentsTable());
        ui.click(ui.find("runButton"));
        QTRY_VERIFY(ui.find("metricCard"));
        ui.click(ui.find("startOverButton"));
        QTRY_VERIFY(ui.find("notice"));
        QVERIFY(!ui.session().input()->isReady());
        QVERIFY(!ui.find("startOverButton")->isEnabled());
        QCOMPARE(ui.find("noticeAction")->property("text").toString(), QString("Undo"));
        ui.click(ui.find("noticeAction"));
        QTRY_VERIFY(ui.find("metricCard"));
        QVERIFY(ui.session().input()->isReady());
        QVERIFY(ui.find("startOverButton")->isEnabled());
    }

    void moreTooltipGivesWayToItsOpenMenu() {
        Harness ui({}, 700);
        QQuickItem* more = ui.find("moreButton");
        // Platforms without a pointer that hovers (this test's) turn hover off.
        more->setProperty("hoverEnabled", true);
        QTest::mouseMove(ui.window(), more->mapToScene(QPointF(more->width() / 2, more->height() / 2)).toPoint());
        QTRY_VERIFY(tooltipShows(ui.window(), "More"));
        ui.click(more);
        QTRY_VERIFY(ui.find("startOverItem"));
        QTRY_VERIFY(!tooltipShows(ui.window(), "More"));
    }

    void overflowMenuRunsTheActions() {
        Harness ui({}, 700);
        ui.loadTable(paymentsTable());
        ui.click(ui.find("moreButton"));
        QTRY_VERIFY(ui.find("startOverItem"));
        QCOMPARE(ui.find("loadSampleItem")->property("text").toString(), QString("Load sample"));
        QCOMPARE(ui.find("loadSampleItem")->height(), 48.0);
        ui.click(ui.find("startOverItem"));
        QTRY_VERIFY(!ui.session().input()->isReady());
    }

    // These tests render with Qt's software renderer, as the program does
    // under Wine. It cannot draw Material's shadow layer, and a popup drawn
    // through that layer showed no background at all; it drew a round
    // button's ripple in the window's corner.
    void softwareRendererGoesWithoutMaterialEffects() {
        Harness ui({}, 700);
        ui.loadTable(paymentsTable());
        ui.click(ui.find("moreButton"));
        QTRY_VERIFY(ui.find("startOverItem"));
        QQuickItem* combo = ui.find("field-customer");
        QVERIFY(combo);
        ui.click(combo);
        const QList<QObject*> popups = {ui.window()->findChild<QObject*>("moreMenu"),
                                        qvariant_cast<QObject*>(combo->property("popup"))};
        for (QObject* popup : popups) {
            QVERIFY(popup);
            auto* background = qvariant_cast<QQuickItem*>(popup->property("background"));
            QVERIFY2(background && background->isVisible(), qPrintable(popup->objectName()));
            QVERIFY2(!QQmlProperty::read(background, "layer.enabled").toBool(), qPrintable(popup->objectName()));
        }
        auto* ripple = qvariant_cast<QQuickItem*>(ui.find("moreButton")->property("background"));
        QVERIFY(ripple && !ripple->isVisible());
    }
};

int runShellTests(int argc, char** argv) {
    ShellTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "shell_test.moc"

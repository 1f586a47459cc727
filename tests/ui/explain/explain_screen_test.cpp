// The panel on screen over the sample's real report: a figure, a customer
// and back with the mouse and with the keyboard, the focus coming back to
// where it was; only what opens something takes the focus and the pointing
// hand; the narrow layout's sheet; right to left, the panel on the left.
#include <QTest>

#include "ui/explain/explain_panel.hpp"
#include "ui/l10n/localization.hpp"
#include "ui_harness.hpp"

using namespace tallyrise;
using namespace tallyrise::testing;

namespace {

QString text(QQuickItem* item) { return item ? item->property("text").toString() : QString("<missing>"); }

ExplainPanel* panelOf(Harness& ui) {
    QQuickItem* view = ui.find("resultsView");
    return view ? qobject_cast<ExplainPanel*>(view->property("explain").value<QObject*>()) : nullptr;
}

void key(Harness& ui, Qt::Key pressed) {
    QTest::keyClick(ui.window(), pressed);
    ui.settle();
}

QQuickItem* focused(Harness& ui) { return ui.window()->activeFocusItem(); }

// Whether `item` is `ancestor` or lies inside it.
bool within(QQuickItem* item, QQuickItem* ancestor) {
    for (; item; item = item->parentItem())
        if (item == ancestor) return true;
    return false;
}

}  // namespace

class ExplainScreenTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { Localization::instance().applyLanguage("en"); }

    void theMouseOpensAFigureACustomerAndGoesBack() {
        SampleReport fixture;
        Harness& ui = fixture.ui;
        QVERIFY(!ui.find("explainPanel"));
        QQuickItem* mrrCard = ui.findAll("metricCard").value(0);
        ui.click(mrrCard);
        QQuickItem* panel = ui.find("explainPanel");
        QVERIFY(panel);
        QCOMPARE(text(ui.find("explainHeading")), QString("MRR · 2026-06"));
        QCOMPARE(text(ui.find("explainSum")), QString("4 customers · sum 830.00 = MRR of 2026-06"));
        QList<QQuickItem*> rows = ui.findAll("explainCustomer");
        QCOMPARE(rows.size(), 4);
        QCOMPARE(rows.at(1)->property("text").toString(), QString("acme"));
        // The results make room for the panel rather than lie under it.
        QQuickItem* scroller = ui.find("resultsScroller");
        QVERIFY(scroller->mapToScene({scroller->width(), 0}).x() <= panel->mapToScene({0, 0}).x());

        ui.click(rows.at(1));
        QCOMPARE(text(ui.find("explainHeading")), QString("acme"));
        QCOMPARE(ui.findAll("customerBar").size(), 6);
        QCOMPARE(ui.findAll("explainFileRow").size(), 6);
        ui.click(ui.find("explainBack"));
        QCOMPARE(ui.findAll("explainCustomer").size(), 4);
        ui.click(ui.find("explainClose"));
        QVERIFY(!ui.find("explainPanel"));
        QCOMPARE(focused(ui), mrrCard);

        // A part of a movement bar opens that part; elsewhere in its month
        // the four movements.
        QQuickItem* plot = ui.find("movementPlot");
        qreal centre = 0;
        QMetaObject::invokeMethod(plot, "monthCentre", Q_RETURN_ARG(qreal, centre), Q_ARG(int, 2));
        const auto partAt = [plot, centre](qreal y) {
            int part = -1;
            QMetaObject::invokeMethod(plot, "partAt", Q_RETURN_ARG(int, part), Q_ARG(qreal, centre), Q_ARG(qreal, y));
            return part;
        };
        qreal inExpansion = -1, offTheBar = -1;
        for (qreal y = 1; y < plot->height(); y += 1) {
            if (partAt(y) == 1 && inExpansion < 0) inExpansion = y;
            if (partAt(y) == -1 && offTheBar < 0) offTheBar = y;
        }
        QVERIFY(inExpansion > 0 && offTheBar > 0);
        QTest::mouseClick(ui.window(), Qt::LeftButton, {}, plot->mapToScene({centre, inExpansion}).toPoint());
        ui.settle();
        QCOMPARE(text(ui.find("explainSum")), QString("1 customer · sum 50.00 = Expansion of 2026-03"));
        QTest::mouseClick(ui.window(), Qt::LeftButton, {}, plot->mapToScene({centre, offTheBar}).toPoint());
        ui.settle();
        QCOMPARE(text(ui.find("explainHeading")), QString("Movement by month · 2026-03"));
        QCOMPARE(ui.findAll("explainFigure").size(), 4);
        ui.click(ui.findAll("explainFigure").value(0));
        QCOMPARE(text(ui.find("explainSum")), QString("1 customer · sum 300.00 = New of 2026-03"));
    }

    // Enter on a table's cell opens it, arrows and Enter walk the list,
    // Escape goes back one level at a time and gives the focus back.
    void theKeyboardDoesTheSame() {
        SampleReport fixture;
        Harness& ui = fixture.ui;
        ExplainPanel* explain = panelOf(ui);
        QVERIFY(explain);
        QQuickItem* grid = ui.find("resultGrid");
        grid->forceActiveFocus(Qt::TabFocusReason);
        key(ui, Qt::Key_Down);   // the newest month's row
        key(ui, Qt::Key_Right);  // from MRR to Customers
        key(ui, Qt::Key_Right);  // to New
        key(ui, Qt::Key_Return);
        QCOMPARE(explain->level(), QString("customers"));
        QCOMPARE(explain->title(), QString("New"));
        QCOMPARE(explain->month(), QString("2026-06"));
        QQuickItem* list = ui.find("explainCustomers");
        QVERIFY(list->hasActiveFocus());
        key(ui, Qt::Key_Return);
        QCOMPARE(explain->level(), QString("customer"));
        QVERIFY(within(focused(ui), ui.find("explainPanel")));
        key(ui, Qt::Key_Escape);
        QCOMPARE(explain->level(), QString("customers"));
        QVERIFY(list->hasActiveFocus());
        key(ui, Qt::Key_Escape);
        QCOMPARE(explain->depth(), 0);
        QCOMPARE(focused(ui), grid);
        // The grid's own Escape still clears its selection afterwards.
        key(ui, Qt::Key_Escape);
        QCOMPARE(grid->property("selectionAnchor").toInt(), -1);

        // A card that opens something is reached with Tab and opened with
        // Enter; one that opens nothing is no button.
        QList<QQuickItem*> cards = ui.findAll("metricCard");
        QVERIFY(cards.value(2)->property("activeFocusOnTab").toBool());
        QVERIFY(!cards.value(3)->property("activeFocusOnTab").toBool());
        cards.value(2)->forceActiveFocus(Qt::TabFocusReason);
        key(ui, Qt::Key_Return);
        QCOMPARE(explain->title(), QString("Customers"));
        QVERIFY(explain->countFigure());
        QCOMPARE(text(ui.find("explainSum")), QString("4 customers = Customers of 2026-06"));
        key(ui, Qt::Key_Escape);
        QCOMPARE(focused(ui), cards.value(2));
        ui.click(cards.value(3));
        QCOMPARE(explain->depth(), 0);
    }

    // The high churn opens the last month's churned customers, the
    // customer who stopped paying that customer; Escape gives the focus
    // back to the finding.
    void findingsOpenWhatTheyAreAbout() {
        SampleReport fixture;
        Harness& ui = fixture.ui;
        QTRY_COMPARE(ui.findAll("findingCard").size(), 3);
        QStringList opened;
        for (QQuickItem* card : ui.findAll("findingCard")) {
            if (!card->property("opens").toBool()) continue;
            card->forceActiveFocus(Qt::TabFocusReason);
            key(ui, Qt::Key_Return);
            opened << text(ui.find("explainHeading"));
            key(ui, Qt::Key_Escape);
            QCOMPARE(focused(ui), card);
        }
        QCOMPARE(opened, (QStringList{"Churned · 2026-06", "dune"}));
    }

    // Right to left, the panel opens on the left and a customer's bars run
    // from the right; narrow, it is a sheet over the lower part of the
    // results, which a click on the shade above closes.
    void theSheetAndRightToLeft() {
        SampleReport fixture;
        Harness& ui = fixture.ui;
        // Each language builds the screens anew: the panel is opened in each.
        const auto openSecondCustomer = [&ui] {
            ExplainPanel* explain = panelOf(ui);
            QVERIFY(explain && explain->openCard(0));
            explain->openCustomerRow(1);
            ui.settle();
        };
        openSecondCustomer();
        QQuickItem* view = ui.find("resultsView");
        QQuickItem* panel = ui.find("explainPanel");
        QVERIFY(panel->mapToScene({panel->width(), 0}).x() > view->mapToScene({view->width() - 20, 0}).x());
        QList<QQuickItem*> bars = ui.findAll("customerBar");
        QVERIFY(bars.first()->x() < bars.last()->x());

        Localization::instance().applyLanguage("ar");
        QTRY_VERIFY(Localization::instance().rightToLeft());
        ui.settle();
        openSecondCustomer();
        view = ui.find("resultsView");
        panel = ui.find("explainPanel");
        QVERIFY(view && panel);
        QVERIFY(panel->mapToScene({0, 0}).x() < view->mapToScene({20, 0}).x());
        bars = ui.findAll("customerBar");
        QVERIFY(bars.first()->x() > bars.last()->x());
        Localization::instance().applyLanguage("en");
        QTRY_VERIFY(!Localization::instance().rightToLeft());
    }

    void narrowThePanelIsASheet() {
        // The narrow layout shows the results on a screen of their own once a run ends.
        Harness ui({}, 480);
        ui.session().loadSample();
        ui.settle();
        ui.click(ui.find("runButton"));
        QTRY_VERIFY(ui.find("resultsView"));
        ExplainPanel* explain = panelOf(ui);
        QVERIFY(explain && explain->openCard(0));
        ui.settle();
        QQuickItem* view = ui.find("resultsView");
        QQuickItem* panel = ui.find("explainPanel");
        panel = ui.find("explainPanel");
        QVERIFY(view && panel);
        QCOMPARE(panel->width(), view->width());
        QVERIFY(panel->y() > 0);
        QQuickItem* shade = ui.find("explainShade");
        QVERIFY(shade);
        // Once the results screen has slid in: the stack takes no clicks while it moves.
        QTRY_COMPARE(shade->mapToScene({0, 0}).x(), 0.0);
        QTest::mouseClick(ui.window(), Qt::LeftButton, {}, shade->mapToScene({shade->width() / 2, 20}).toPoint());
        ui.settle();
        QCOMPARE(explain->depth(), 0);
    }
};

int runExplainScreenTests(int argc, char** argv) {
    ExplainScreenTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "explain_screen_test.moc"

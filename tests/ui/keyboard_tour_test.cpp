// Tabbing through every control of each screen: each control that takes the
// focus is shown whole, inside the window and inside every scrolling area
// around it, and marks its focus with the 2-pixel ring in the primary colour.
#include <QColor>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTest>

#include <algorithm>
#include <memory>

#include "ui_harness.hpp"

using namespace tallyrise;
using namespace tallyrise::testing;

namespace {

QString describe(QQuickItem* item) {
    return QStringLiteral("%1 \"%2\"").arg(item->metaObject()->className(), item->objectName());
}

// What is wrong with how the focused item shows, or an empty text.
QString whereItFallsShort(QQuickItem* item) {
    if (!item->isVisible() || item->width() <= 0 || item->height() <= 0) return QStringLiteral("not visible");
    if (!whollyInWindow(item)) return QStringLiteral("outside the window");
    const QRectF shown = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    for (QQuickItem* area = item->parentItem(); area; area = area->parentItem()) {
        if (!area->clip()) continue;
        const QRectF viewport = area->mapRectToScene(QRectF(0, 0, area->width(), area->height()));
        if (!viewport.adjusted(-0.5, -0.5, 0.5, 0.5).contains(shown)) return "cut by " + describe(area);
    }
    return {};
}

// The focus mark of the control that holds the focus: a 2-pixel border in
// the primary colour on the control itself, its background, or an item it
// draws over itself (the ring of the theme's controls).
bool showsRing(QQuickItem* item, const QColor& primary) {
    QList<QObject*> marks{item, item->property("background").value<QObject*>()};
    for (QQuickItem* child : item->childItems()) marks << child;
    // A scrolling control draws inside its content item.
    if (auto* content = item->property("contentItem").value<QQuickItem*>())
        for (QQuickItem* child : content->childItems()) marks << child;
    return std::any_of(marks.begin(), marks.end(), [&](QObject* mark) {
        if (!mark || !mark->property("visible").toBool()) return false;
        QObject* border = mark->property("border").value<QObject*>();
        return border && border->property("width").toInt() == 2 &&
               border->property("color").value<QColor>() == primary;
    });
}

// Tabs until the focus comes back to where it started; returns every
// focused item that falls short, with why.
QStringList tour(Harness& ui) {
    QQmlComponent theme(qmlEngine(ui.window()));
    theme.setData("import QtQuick\nimport Tallyrise.Theme\nQtObject { property color primary: Theme.primary }", QUrl());
    std::unique_ptr<QObject> colours(theme.create());
    const QColor primary = colours->property("primary").value<QColor>();
    QStringList faults;
    QList<QQuickItem*> seen;
    for (int step = 0; step < 200; ++step) {
        QTest::keyClick(ui.window(), Qt::Key_Tab);
        ui.settle();
        QQuickItem* focused = ui.window()->activeFocusItem();
        if (!focused) return {QStringLiteral("nothing focused")};
        if (seen.contains(focused)) break;
        seen << focused;
        const QString shortfall = whereItFallsShort(focused);
        if (!shortfall.isEmpty()) faults << describe(focused) + ": " + shortfall;
        if (!showsRing(focused, primary)) faults << describe(focused) + ": no focus ring";
    }
    if (seen.size() < 5) faults << QStringLiteral("only %1 controls took the focus").arg(seen.size());
    return faults;
}

}  // namespace

class KeyboardTourTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyControlShowsWholeWhenTabbedTo_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("withReport");
        QTest::newRow("wide, report") << 1280 << true;
        QTest::newRow("narrow, home") << 760 << false;
        QTest::newRow("narrow, results screen") << 760 << true;
    }

    void everyControlShowsWholeWhenTabbedTo() {
        QFETCH(int, width);
        QFETCH(bool, withReport);
        // The sample's own report: charts, several tables, findings and the data check.
        Harness ui({}, width);
        ui.window()->resize(width, 720);
        ui.window()->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(ui.window()));
        ui.session().loadSample();
        ui.settle();
        if (withReport) {
            ui.click(ui.find("runButton"));
            QTRY_VERIFY(ui.find("metricCard"));
            QTest::qWait(500);  // a results screen's entrance transition
        }
        const QStringList faults = tour(ui);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }
};

int runKeyboardTourTests(int argc, char** argv) {
    KeyboardTourTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "keyboard_tour_test.moc"

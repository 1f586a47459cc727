// Keyboard focus on the theme's controls: tabbing onto each one shows a
// 2-pixel ring in the primary colour, and only the focused control shows one.
#include <QColor>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <memory>

namespace {

// The focus mark of `control`: its ring, or for text entries the border of
// their background, which turns into the ring.
QObject* focusMark(QQuickItem* control) {
    // findChild searches all levels below the control, so the ring may sit anywhere inside it.
    // Having one takes precedence over the background.
    if (auto* ring = control->findChild<QQuickItem*>("focusRing")) return ring;
    // Gives null for a control without a background; showsRing treats that as no ring.
    return control->property("background").value<QObject*>();
}

// Visibility alone is not enough, because a text entry's background can be visible without focus.
// The border also has to be 2 wide and in exactly the primary colour, and a missing mark or border
// counts as no ring.
bool showsRing(QQuickItem* control, const QColor& primary) {
    QObject* mark = focusMark(control);
    if (!mark || !mark->property("visible").toBool()) return false;
    QObject* border = mark->property("border").value<QObject*>();
    return border && border->property("width").toInt() == 2 &&
           border->property("color").value<QColor>() == primary;
}

}  // namespace

class FocusRingTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyControlShowsTheRingWhenTabbedTo() {
        QQmlEngine engine;
        // Has to come before setData, which resolves the imports; Tallyrise.Theme is looked up
        // under this path.
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlComponent component(&engine);
        // All five controls share one object name so that a single search collects them, and the
        // window repeats the theme's primary colour as a property that C++ can read.
        component.setData(R"(
            import QtQuick
            import QtQuick.Controls
            import Tallyrise.Theme
            ApplicationWindow {
                width: 640; height: 480; visible: true
                color: Theme.windowBackground
                property color primary: Theme.primary
                Column {
                    x: 20; y: 20; spacing: 12
                    FilledButton { objectName: "control"; text: "Calculate metrics" }
                    OutlinedButton { objectName: "control"; text: "Choose CSV, TSV or XLSX" }
                    IconToolButton { objectName: "control"; iconName: "more_vert"; label: "More" }
                    AppTextField { objectName: "control"; width: 200 }
                    AppComboBox { objectName: "control"; width: 200; model: ["customer", "date"] }
                }
            })",
                          QUrl());
        // create() hands ownership to the caller. The window is declared after the engine, so it
        // is destroyed first, while the engine still exists.
        std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow*>(component.create()));
        QVERIFY2(window, qPrintable(component.errorString()));
        // Items get active focus only in an active window, so tabbing before this would find
        // nothing focused.
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        const QColor primary = window->property("primary").value<QColor>();

        QList<QQuickItem*> controls;
        for (QQuickItem* item : window->findChildren<QQuickItem*>("control")) controls << item;
        // Fixes the number first, since the loops below would pass without checking anything on an
        // empty list.
        QCOMPARE(controls.size(), 5);
        // Before the first Tab no ring may show, so the ones seen later come from the key presses.
        for (QQuickItem* control : controls) QVERIFY(!showsRing(control, primary));

        QList<QQuickItem*> visited;
        for (int step = 0; step < controls.size(); ++step) {
            QTest::keyClick(window.get(), Qt::Key_Tab);
            QQuickItem* focused = nullptr;
            for (QQuickItem* control : controls)
                if (control->hasActiveFocus()) focused = control;
            QVERIFY2(focused, qPrintable(QStringLiteral("nothing focused after %1 tabs").arg(step + 1)));
            visited << focused;
            QVERIFY2(showsRing(focused, primary), focused->metaObject()->className());
            for (QQuickItem* other : controls)
                if (other != focused) QVERIFY2(!showsRing(other, primary), other->metaObject()->className());
        }
        // Five steps must give five different controls. If Tab stayed on one or went back and
        // forth, the set would be smaller than the list.
        QCOMPARE(QSet<QQuickItem*>(visited.begin(), visited.end()).size(), controls.size());
    }
};

int runFocusRingTests(int argc, char** argv) {
    FocusRingTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "focus_ring_test.moc"

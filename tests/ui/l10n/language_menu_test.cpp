// The language control of the top bar and the screens' I18n singleton, driven
// through real clicks on an offscreen window.

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include "fake_secure_store.hpp"
#include "ui/l10n/localization.hpp"

using namespace tallyrise;

namespace {

// Presses the left button on the middle of the item. mouseClick wants window coordinates, so the
// centre is mapped from the item to the scene first; the item must already sit in a window.
void click(QQuickItem* item) {
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(item->window(), Qt::LeftButton, {}, centre.toPoint());
}

}  // namespace

// Runs one window and the application-wide Localization through a whole session. Qt Test calls the
// slots in the order they are declared, and they build on each other: the first needs a language
// not yet initialised, the second starts up in German, later ones count store writes or expect
// English. Moving or inserting a slot can break those after it.
class LanguageMenuTest : public QObject {
    Q_OBJECT

    testing::FakeSecureStore store;
    // Declared before the window because members are destroyed in reverse order: the QML objects
    // must go while their engine is still alive.
    QQmlEngine engine;
    std::unique_ptr<QQuickWindow> window;

    QObject* find(const char* name) { return window->findChild<QObject*>(name); }
    QQuickItem* control() { return window->findChild<QQuickItem*>("languageMenu"); }

    // The menu's entries, opening the menu by a click when needed.
    QList<QQuickItem*> openMenu() {
        QObject* list = find("languageList");
        // Clicks only while the list is closed, so a test may call this again with the menu
        // already open, as checkedEntries does.
        if (!list->property("opened").toBool()) click(qobject_cast<QQuickItem*>(find("languageButton")));
        QList<QQuickItem*> entries;
        // The QTRY macros return without a value and so cannot be used here. On a time-out the
        // caller gets an empty list.
        if (!QTest::qWaitFor([list] { return list->property("opened").toBool(); })) return entries;
        const int count = list->property("count").toInt();
        for (int i = 0; i < count; ++i) {
            QQuickItem* entry = nullptr;
            // The pointer is borrowed from the menu. If the call fails, a null is appended, which
            // keeps the later indexes right.
            QMetaObject::invokeMethod(list, "itemAt", Q_RETURN_ARG(QQuickItem*, entry), Q_ARG(int, i));
            entries.append(entry);
        }
        return entries;
    }

    // Joins the texts of all marked entries, so comparing with a single name also proves that no
    // second entry is marked.
    QString checkedEntries() {
        QStringList checked;
        for (QQuickItem* entry : openMenu())
            if (entry->property("checked").toBool()) checked.append(entry->property("text").toString());
        return checked.join(',');
    }

    // Binds the expression to a string property of a throwaway object in the window's engine, so
    // both see the same I18n singleton. Booleans arrive as "true" or "false". If the object cannot
    // be created, the error text is returned and shows up in the failed comparison.
    QString evaluate(const QByteArray& expression) {
        QQmlComponent component(&engine);
        component.setData("import QtQml\nimport Tallyrise.App\nQtObject { property string value: " +
                              expression + " }",
                          QUrl());
        std::unique_ptr<QObject> object(component.create());
        if (!object) return component.errorString();
        return object->property("value").toString();
    }

private Q_SLOTS:
    void initTestCase() {
        // Must come before setData, which resolves the import of Tallyrise.Shell.
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        Localization::instance().setStore(&store);
        QQmlComponent component(&engine);
        component.setData(R"(
            import QtQuick
            import Tallyrise.Shell
            Window {
                width: 480; height: 900; visible: true
                Row {
                    objectName: "bar"
                    LanguageMenu { objectName: "languageMenu" }
                }
            })",
                          QUrl());
        window.reset(qobject_cast<QQuickWindow*>(component.create()));
        QVERIFY2(window, qPrintable(component.errorString()));
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

    void takesNoRoomBeforeStartUp() {
        QVERIFY(!control()->isVisible());
        QCOMPARE(control()->implicitWidth(), 0.0);
        QCOMPARE(window->findChild<QQuickItem*>("bar")->implicitWidth(), 0.0);
    }

    void showsAfterStartUpWithTheChosenLanguageChecked() {
        bool done = false;
        // The store is still empty, so the German must come from the system callback.
        Localization::instance().initLanguage([&] { done = true; }, [] { return QStringLiteral("de"); });
        QTRY_VERIFY(done);
        QVERIFY(control()->isVisible());
        QVERIFY(control()->implicitWidth() > 0);

        const QList<QQuickItem*> entries = openMenu();
        QCOMPARE(entries.size(), int(supportedLanguages.size()));
        for (size_t i = 0; i < supportedLanguages.size(); ++i)
            QCOMPARE(entries[i]->property("text").toString(),
                     QString::fromUtf8(supportedLanguages[i].nativeName));
        QCOMPARE(checkedEntries(), QString("Deutsch"));
    }

    void choosingALanguageAppliesAndStoresIt() {
        const QList<QQuickItem*> entries = openMenu();
        // Entries follow supportedLanguages, as the test before has checked, so a language
        // inserted further up shifts this index.
        click(entries[8]);  // 日本語
        QTRY_COMPARE(Localization::instance().currentLanguage(), QString("ja"));
        QTRY_COMPARE(store.values.value(kLanguageKey), QString("ja"));
        QCOMPARE(checkedEntries(), QString::fromUtf8("日本語"));
        QCOMPARE(evaluate("I18n.tr(\"Language\")"), QString::fromUtf8("言語"));
        QCOMPARE(tallyrise::localize("Language"), QString::fromUtf8("言語"));

        // Choosing the active language again keeps exactly one mark.
        click(openMenu()[8]);
        // The mark looks the same before and after this click, so the write count tells that it
        // was handled: one for the first choice, two now, none for start-up.
        QTRY_COMPARE(store.writes, 2);
        QCOMPARE(checkedEntries(), QString::fromUtf8("日本語"));
    }

    void arabicTurnsTheLayoutRightToLeft() {
        click(openMenu()[1]);
        QTRY_COMPARE(evaluate("I18n.language"), QString("ar"));
        QCOMPARE(evaluate("I18n.rightToLeft"), QString("true"));
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
        // Goes back to English, which the placeholder test at the end relies on for its
        // untranslated texts.
        click(openMenu()[0]);
        QTRY_COMPARE(evaluate("I18n.rightToLeft"), QString("false"));
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    }

    // A window shorter than the list: the list opens under its button, ends
    // inside the window and scrolls with a bar that stays visible.
    void menuStaysBelowItsButtonAndInsideAShortWindow() {
        window->setHeight(400);
        const QList<QQuickItem*> entries = openMenu();
        QVERIFY(!entries.isEmpty());
        auto* button = qobject_cast<QQuickItem*>(find("languageButton"));
        auto* list = window->findChild<QQuickItem*>("languageEntries");
        QVERIFY(list);
        QTRY_COMPARE(find("languageList")->property("opacity").toDouble(), 1.0);  // opening animation done
        // All edges are taken in scene coordinates, so they can be compared with each other and
        // with the window's height.
        const qreal buttonBottom = button->mapToScene(QPointF(0, button->height())).y();
        const qreal listTop = list->mapToScene(QPointF(0, 0)).y();
        const qreal listBottom = list->mapToScene(QPointF(0, list->height())).y();
        QVERIFY2(listTop >= buttonBottom, qPrintable(QStringLiteral("%1 < %2").arg(listTop).arg(buttonBottom)));
        QVERIFY2(listBottom <= window->height(), qPrintable(QStringLiteral("%1 > %2").arg(listBottom).arg(window->height())));
        QObject* bar = window->findChild<QObject*>("languageScrollBar");
        QVERIFY(bar);
        QVERIFY(bar->property("visible").toBool());
        // The size is the visible share of the content; 1.0 would mean that everything fits and
        // nothing scrolls.
        QVERIFY(bar->property("size").toDouble() < 1.0);
        QCOMPARE(bar->property("policy").toInt(), 2);  // ScrollBar.AlwaysOn
        QMetaObject::invokeMethod(find("languageList"), "close");
        QTRY_VERIFY(!find("languageList")->property("visible").toBool());
        window->setHeight(900);
    }

    void screensFillPlaceholdersInTheirOrder() {
        // A value is shown as it is, even one that looks like a placeholder.
        QCOMPARE(evaluate("I18n.tr(\"{b} {a}\", {b: \"{a}\", a: \"x\"})"), QString("{a} x"));
        QCOMPARE(evaluate("I18n.tr(\"Version {v} is ready (you have {cur}).\", {v: \"1.0.4\", cur: \"1.0.3\"})"),
                 QString("Version 1.0.4 is ready (you have 1.0.3)."));
        QCOMPARE(evaluate("I18n.tr(\"{n} of {total}\", {n: 3, total: 2.5})"), QString("3 of 2.5"));
    }
};

QTEST_MAIN(LanguageMenuTest)
#include "language_menu_test.moc"

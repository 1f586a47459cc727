// Light or dark: the forcing variable wins; otherwise, without a desktop
// portal that has an opinion, the palette's window colour decides, also when
// it changes while the program runs.
#include <QGuiApplication>
#include <QPalette>
#include <QSignalSpy>
#include <QTest>

#include "frame/system_theme.hpp"

using namespace tallyrise;

namespace {

QPalette paletteWithWindow(const QColor& window) {
    QPalette palette = QGuiApplication::palette();
    palette.setColor(QPalette::Window, window);
    return palette;
}

// Sets TALLYRISE_THEME for the life of the object, restoring it afterwards.
struct ThemeVariable {
    explicit ThemeVariable(const QByteArray& value) : saved(qgetenv("TALLYRISE_THEME")) {
        if (value.isNull()) qunsetenv("TALLYRISE_THEME");
        else qputenv("TALLYRISE_THEME", value);
    }
    ~ThemeVariable() { qputenv("TALLYRISE_THEME", saved); }
    QByteArray saved;
};

}  // namespace

class SystemThemeTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { QGuiApplication::setPalette(QPalette()); }

    void followsThePaletteWhileRunning() {
        ThemeVariable unset{QByteArray()};
        // A session bus with a portal would answer for the desktop; without
        // one the palette is the source this test exercises.
        if (qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS")) QSKIP("a desktop portal may answer");
        QGuiApplication::setPalette(paletteWithWindow(QColor("#f4f4f4")));
        SystemTheme theme;
        QVERIFY(!theme.dark());
        QSignalSpy changes(&theme, &SystemTheme::darkChanged);
        QGuiApplication::setPalette(paletteWithWindow(QColor("#202124")));
        QCOMPARE(changes.count(), 1);
        QVERIFY(theme.dark());
        QGuiApplication::setPalette(paletteWithWindow(QColor("#ffffff")));
        QVERIFY(!theme.dark());
    }

    void theVariableForcesOneTheme() {
        ThemeVariable forced{"dark"};
        QGuiApplication::setPalette(paletteWithWindow(QColor("#ffffff")));
        SystemTheme theme;
        QVERIFY(theme.dark());
        QSignalSpy changes(&theme, &SystemTheme::darkChanged);
        QGuiApplication::setPalette(paletteWithWindow(QColor("#101010")));
        QGuiApplication::setPalette(paletteWithWindow(QColor("#ffffff")));
        QCOMPARE(changes.count(), 0);
        QVERIFY(theme.dark());
    }
};

int runSystemThemeTests(int argc, char** argv) {
    SystemThemeTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "system_theme_test.moc"

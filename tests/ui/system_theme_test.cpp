// Light or dark: the forcing variable wins; otherwise, without a desktop
// portal that has an opinion, the palette's window colour decides, also when
// it changes while the program runs.
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QGuiApplication>
#include <QPalette>
#include <QSignalSpy>
#include <QTest>

#include "ui/platform/system_theme.hpp"

using namespace tallyrise;

namespace {

QPalette paletteWithWindow(const QColor& window) {
    QPalette palette = QGuiApplication::palette();
    palette.setColor(QPalette::Window, window);
    return palette;
}

constexpr auto kPortalService = "org.freedesktop.portal.Desktop";
constexpr auto kPortalPath = "/org/freedesktop/portal/desktop";
constexpr auto kPortalInterface = "org.freedesktop.portal.Settings";

bool portalRunning() {
    const QDBusConnection bus = QDBusConnection::sessionBus();
    return bus.isConnected() && bus.interface()->isServiceRegistered(kPortalService);
}

// A desktop portal of the test's own on the session bus: answers Read for the
// colour scheme and announces changes like the real one.
class FakePortal : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")

public:
    uint scheme = 0;

    // A connection of its own, so its signals reach the theme's connection
    // as they would from another process.
    bool start() {
        return bus_.registerService(kPortalService) &&
               bus_.registerObject(kPortalPath, this, QDBusConnection::ExportAllSlots);
    }
    ~FakePortal() override {
        bus_.unregisterObject(kPortalPath);
        bus_.unregisterService(kPortalService);
        QDBusConnection::disconnectFromBus(bus_.name());
    }
    void announce(uint value) {
        scheme = value;
        QDBusMessage signal = QDBusMessage::createSignal(kPortalPath, kPortalInterface, "SettingChanged");
        signal << QString("org.freedesktop.appearance") << QString("color-scheme")
               << QVariant::fromValue(QDBusVariant(value));
        bus_.send(signal);
    }

private:
    QDBusConnection bus_ = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "fake-portal");

public Q_SLOTS:
    // The portal answers with the value wrapped in a variant.
    QDBusVariant Read(const QString& group, const QString& key) {
        if (group == "org.freedesktop.appearance" && key == "color-scheme")
            return QDBusVariant(QVariant::fromValue(QDBusVariant(scheme)));
        return QDBusVariant(QVariant(0u));
    }
};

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
        // A desktop portal would answer for the desktop; without one the
        // palette is the source this test exercises.
        if (portalRunning()) QSKIP("a desktop portal answers on this session bus");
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

    void followsThePortalWhileRunning() {
        ThemeVariable unset{QByteArray()};
        if (!QDBusConnection::sessionBus().isConnected()) QSKIP("no session bus");
        if (portalRunning()) QSKIP("a desktop portal already runs on this session bus");
        FakePortal portal;
        portal.scheme = 1;  // prefers dark
        QVERIFY(portal.start());
        QGuiApplication::setPalette(paletteWithWindow(QColor("#ffffff")));
        SystemTheme theme;
        QTRY_VERIFY(theme.dark());
        portal.announce(2);  // prefers light
        QTRY_VERIFY(!theme.dark());
        // No preference: the palette decides again.
        QGuiApplication::setPalette(paletteWithWindow(QColor("#121212")));
        portal.announce(0);
        QTRY_VERIFY(theme.dark());
    }

    void theUsersChoiceOutweighsThePaletteAndSystemDefersToIt() {
        ThemeVariable unset{QByteArray()};
        if (portalRunning()) QSKIP("a desktop portal answers on this session bus");
        QGuiApplication::setPalette(paletteWithWindow(QColor("#ffffff")));
        SystemTheme theme;
        theme.setChoice("dark");
        QVERIFY(theme.dark());
        QGuiApplication::setPalette(paletteWithWindow(QColor("#ffffff")));
        QVERIFY(theme.dark());
        theme.setChoice("light");
        QGuiApplication::setPalette(paletteWithWindow(QColor("#121212")));
        QVERIFY(!theme.dark());
        theme.setChoice("system");
        QVERIFY(theme.dark());
    }

    void theVariableForcesOneTheme() {
        ThemeVariable forced{"dark"};
        QGuiApplication::setPalette(paletteWithWindow(QColor("#ffffff")));
        SystemTheme theme;
        QVERIFY(theme.dark());
        QSignalSpy changes(&theme, &SystemTheme::darkChanged);
        QGuiApplication::setPalette(paletteWithWindow(QColor("#101010")));
        QGuiApplication::setPalette(paletteWithWindow(QColor("#ffffff")));
        theme.setChoice("light");  // screenshots and tests keep their theme
        QCOMPARE(changes.count(), 0);
        QVERIFY(theme.dark());
    }
};

int runSystemThemeTests(int argc, char** argv) {
    SystemThemeTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "system_theme_test.moc"

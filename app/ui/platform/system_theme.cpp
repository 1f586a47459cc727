/*
 * Works out whether the interface is dark from several sources and signals when the answer flips.
 * The environment override wins, then the user's choice, then the desktop portal's preference, and
 * last the platform: the Windows app setting where it exists, otherwise the palette. Events,
 * portal answers and a new choice store what they bring and then run update(), which ranks the
 * sources afresh.
 */
#include "ui/platform/system_theme.hpp"

#include <QCoreApplication>
#ifdef Q_OS_LINUX
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>

#include "ui/platform/session_bus.hpp"
#endif
#include <QEvent>
#include <QGuiApplication>
#include <QPalette>
#include <QSettings>

namespace tallyrise {
namespace {

constexpr auto kPortalService = "org.freedesktop.portal.Desktop";
constexpr auto kPortalPath = "/org/freedesktop/portal/desktop";
constexpr auto kPortalInterface = "org.freedesktop.portal.Settings";
constexpr auto kAppearance = "org.freedesktop.appearance";
constexpr auto kColorScheme = "color-scheme";

std::optional<bool> forcedByEnvironment() {
    const QByteArray value = qgetenv("TALLYRISE_THEME").trimmed().toLower();
    if (value == "dark") return true;
    if (value == "light") return false;
    return std::nullopt;
}

#ifdef Q_OS_LINUX
// The portal wraps its answer in one or two variant layers depending on its version.
QVariant unwrap(QVariant value) {
    // Peels variant layers until something else is inside. A value still in wire form, a
    // QDBusArgument, is then read out as one more variant.
    while (value.canConvert<QDBusVariant>() && value.userType() == qMetaTypeId<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    if (value.userType() == qMetaTypeId<QDBusArgument>()) {
        QDBusVariant inner;
        value.value<QDBusArgument>() >> inner;
        value = inner.variant();
    }
    return value;
}
#endif

bool paletteIsDark() {
    // Lightness runs from 0 to 255, so a window colour in the lower half counts as dark.
    return QGuiApplication::palette().color(QPalette::Window).lightness() < 128;
}

#ifdef Q_OS_WIN
std::optional<bool> windowsAppsUseDark() {
    const QSettings personalize(
        QStringLiteral("HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize"),
        QSettings::NativeFormat);
    const QVariant light = personalize.value(QStringLiteral("AppsUseLightTheme"));
    // Without the value there is no answer, and update() falls back to the palette.
    if (!light.isValid()) return std::nullopt;
    return light.toInt() == 0;
}
#endif

}  // namespace

SystemTheme::SystemTheme(QObject* parent) : QObject(parent), forced_(forcedByEnvironment()) {
    // The override is read once and outranks every other source, so nothing needs watching when it
    // is set.
    if (!forced_) {
        // Palette and theme changes reach the application object; a filter
        // there sees both without a window of our own.
        QCoreApplication::instance()->installEventFilter(this);
        watchPortal();
    }
    update();
}

bool SystemTheme::eventFilter(QObject* watched, QEvent* event) {
    if (watched == QCoreApplication::instance() &&
        (event->type() == QEvent::ApplicationPaletteChange || event->type() == QEvent::ThemeChange))
        update();
    // The event is passed on, not consumed, so the application still handles it.
    return QObject::eventFilter(watched, event);
}

void SystemTheme::watchPortal() {
#ifdef Q_OS_LINUX
    if (!sessionBusAtHand()) return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return;
    if (!bus.connect(kPortalService, kPortalPath, kPortalInterface, QStringLiteral("SettingChanged"), this,
                     SLOT(onPortalSettingChanged(QDBusMessage))))
        qWarning("Could not watch the desktop portal's colour scheme");
    // Asked asynchronously so a slow or missing portal never delays the first frame.
    QDBusMessage read = QDBusMessage::createMethodCall(kPortalService, kPortalPath, kPortalInterface,
                                                       QStringLiteral("Read"));
    read << QString::fromLatin1(kAppearance) << QString::fromLatin1(kColorScheme);
    // Waits at most 2000 ms for the answer. The watcher is a child of this object, so no answer
    // arrives after it is gone.
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(read, 2000), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* call) {
        const QDBusPendingReply<QVariant> reply = *call;
        // A failed call leaves portal_ unset or as a change signal has set it.
        if (!reply.isError()) applyPortalValue(reply.value());
        call->deleteLater();
    });
#endif
}

#ifdef Q_OS_LINUX
void SystemTheme::onPortalSettingChanged(const QDBusMessage& message) {
    // SettingChanged(namespace, key, value)
    const QVariantList arguments = message.arguments();
    // The signal reports changes of other settings too, so the namespace and key must both match.
    if (arguments.size() == 3 && arguments[0].toString() == QLatin1String(kAppearance) &&
        arguments[1].toString() == QLatin1String(kColorScheme))
        applyPortalValue(arguments[2]);
}

void SystemTheme::applyPortalValue(const QVariant& value) {
    // 1 prefers dark, 2 prefers light, 0 has no preference (the palette decides).
    bool ok = false;
    // A value that is not a number leaves ok false and clears the preference, as 0 does.
    const uint scheme = unwrap(value).toUInt(&ok);
    if (ok && scheme == 1)
        portal_ = true;
    else if (ok && scheme == 2)
        portal_ = false;
    else
        portal_.reset();
    update();
}
#endif

void SystemTheme::setChoice(const QString& choice) {
    if (choice == choice_) return;
    choice_ = choice;
    Q_EMIT choiceChanged();
    update();
}

void SystemTheme::update() {
    bool dark = false;
    // A lower source is kept even while a higher one decides: with the choice "dark" and a portal
    // value of 2 the result is dark, and once the choice is neither "light" nor "dark" the stored
    // portal value makes it light.
    if (forced_) {
        dark = *forced_;
    } else if (choice_ == QLatin1String("light") || choice_ == QLatin1String("dark")) {
        dark = choice_ == QLatin1String("dark");
    } else if (portal_) {
        dark = *portal_;
    } else {
#ifdef Q_OS_WIN
        dark = windowsAppsUseDark().value_or(paletteIsDark());
#else
        dark = paletteIsDark();
#endif
    }
    // Several events may report one change, so the signal goes out only when the result differs.
    if (dark == dark_) return;
    dark_ = dark;
    Q_EMIT darkChanged();
}

}  // namespace tallyrise

#include "ui/shell/interface_start.hpp"

#include <QGuiApplication>
#include <QQuickStyle>

#include "ui/l10n/app_fonts.hpp"
#include "ui/platform/refused_network.hpp"
#include "ui/devtools/launch_options.hpp"
#include "ui/l10n/localization_startup.hpp"
#include "tallyrise_version.h"

namespace tallyrise {

std::unique_ptr<QQmlApplicationEngine> makeInterfaceEngine() {
    auto engine = std::make_unique<QQmlApplicationEngine>();
    refuseNetworkRequests(*engine);
    engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
    return engine;
}

std::unique_ptr<RunningInterface> startInterface(const QStringList& arguments) {
    QGuiApplication::setApplicationName("Tallyrise");
    QGuiApplication::setOrganizationName("Korvanta");
    QGuiApplication::setApplicationVersion(TALLYRISE_VERSION);
    // Ties the windows to the installed desktop entry (its icon and name).
    QGuiApplication::setDesktopFileName(QStringLiteral("com.korvanta.Tallyrise"));

    // The font and the Material style (mapped onto the brand scheme by the
    // root window) are chosen once, before the first engine exists.
    static const bool styled = [] {
        installApplicationFont();
        QQuickStyle::setStyle(QStringLiteral("Material"));
        return true;
    }();
    Q_UNUSED(styled);

    // The secure store, then the interface language, restored or taken from
    // the system, so that the first screen is already in it.
    static const bool languageStarted = [] {
        registerSecureStore();
        startLocalization();
        return true;
    }();
    Q_UNUSED(languageStarted);

    auto running = std::make_unique<RunningInterface>();
    running->choices = std::make_unique<SettingsChoiceStore>();
    running->session = std::make_unique<Session>(tallyriseTool());
    running->session->setChoiceStore(running->choices.get());
    running->qml = makeInterfaceEngine();
    running->qml->setInitialProperties({{"session", QVariant::fromValue(running->session.get())},
                                        {"startFile", fileToOpen(arguments)}});
    running->qml->load(QUrl(QStringLiteral("qrc:/qt/qml/Tallyrise/Shell/Main.qml")));
    if (running->qml->rootObjects().isEmpty()) return nullptr;
    running->window = qobject_cast<QQuickWindow*>(running->qml->rootObjects().constFirst());
    if (!running->window) return nullptr;
    return running;
}

}  // namespace tallyrise

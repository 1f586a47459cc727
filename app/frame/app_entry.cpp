#include "frame/app_entry.hpp"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

#include "frame/app_controller.hpp"
#include "frame/localization_startup.hpp"

namespace tallyrise {
namespace {

// The window stays transparent until the engine has drawn its first frame, so
// the user never sees an empty or half-laid-out window.
void revealAfterFirstFrame(QQuickWindow* window) {
    window->setOpacity(0.0);
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = QObject::connect(window, &QQuickWindow::frameSwapped, window, [window, connection] {
        QObject::disconnect(*connection);
        window->setOpacity(1.0);
    });
    window->show();
}

}  // namespace
}  // namespace tallyrise

int tallyriseAppMain(int argc, char** argv) {
    using namespace tallyrise;
    // Platform services come up one by one; a failure is logged and start-up goes on.
    registerSecureStore();
    QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationName("Tallyrise");
    QGuiApplication::setOrganizationName("Korvanta");
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Tallyrise \u2013 Korvanta"));
    QGuiApplication::setApplicationVersion(TALLYRISE_VERSION);

    // The first screen already shows the restored or system language.
    startLocalization();

    AppController controller(tallyriseTool());

    QQmlApplicationEngine engine;
    engine.setInitialProperties({{"controller", QVariant::fromValue(&controller)}});
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Tallyrise/App/frame/qml/Main.qml")));
    if (engine.rootObjects().isEmpty()) return 1;
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst());
    if (!window) return 1;
    revealAfterFirstFrame(window);
    return QGuiApplication::exec();
}

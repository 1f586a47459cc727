#include "frame/app_entry.hpp"

#include <QGuiApplication>
#include <QQuickWindow>

#include "frame/interface_start.hpp"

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
    QGuiApplication application(argc, argv);
    auto running = startInterface();
    if (!running) return 1;
    revealAfterFirstFrame(running->window);
    return QGuiApplication::exec();
}

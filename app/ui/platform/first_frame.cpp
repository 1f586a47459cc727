#include "ui/platform/first_frame.hpp"

#include <QQuickWindow>
#include <QTimer>

#include <memory>
#include <utility>

namespace tallyrise {

void callOnFirstFrame(QQuickWindow* window, std::function<void()> ready) {
    // Shared by the two ways a frame may come; whichever is first calls ready.
    auto pending = std::make_shared<std::function<void()>>(std::move(ready));
    auto connection = std::make_shared<QMetaObject::Connection>();
    auto fire = [pending, connection] {
        QObject::disconnect(*connection);
        if (auto callback = std::exchange(*pending, nullptr)) callback();
    };

    // frameSwapped may come from the render thread; queued, fire runs on the
    // interface thread.
    *connection = QObject::connect(window, &QQuickWindow::frameSwapped, window, fire, Qt::QueuedConnection);
    if (window->isExposed()) {
        window->update();
        return;
    }
    QTimer::singleShot(0, window, [window, fire] {
        window->grabWindow();
        fire();
    });
}

}  // namespace tallyrise

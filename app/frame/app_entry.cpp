#include "frame/app_entry.hpp"

#include <QGuiApplication>
#include <QQuickWindow>

#include "frame/engine/first_frame.hpp"
#include "frame/interface_start.hpp"
#include "frame/launch_options.hpp"

int tallyriseAppMain(int argc, char** argv) {
    using namespace tallyrise;
    markProcessStart();
    QGuiApplication application(argc, argv);
    auto running = startInterface(QCoreApplication::arguments());
    if (!running) return 1;
    // Shown only once its first frame exists, so the user never sees an empty
    // or half-laid-out window.
    QQuickWindow* window = running->window;
    startResponsivenessProbe(window);
    callOnFirstFrame(window, [window] { window->show(); });
    return QGuiApplication::exec();
}

#pragma once
// The state behind the engine interface's opaque handles, shared by the Qt
// engine and the plug-ins it registers. Windows only.
#ifdef _WIN32

#include <windows.h>

#include <QGuiApplication>
#include <QWindow>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ui/engine/tallyrise_engine.h"
#include "ui/shell/interface_start.hpp"

struct TallyrisePluginRegistrar {
    TallyriseEngine* engine;
    std::string pluginName;
};

struct TallyriseEngine {
    // QGuiApplication keeps argc and argv for the whole run. argv[0] is the
    // program's path, as Qt expects; the rest are the entry point's arguments.
    std::vector<std::string> arguments;
    std::vector<char*> argv;
    int argc = 0;

    std::unique_ptr<QGuiApplication> application;
    std::unique_ptr<tallyrise::RunningInterface> running;  // none until the first loop turn

    std::map<std::string, std::unique_ptr<TallyrisePluginRegistrar>> registrars;

    TallyriseFrameCallback frameCallback = nullptr;
    void* frameUserData = nullptr;
    bool redrawRequested = false;  // asked for before the interface existed

    ~TallyriseEngine() {
        running.reset();  // before the application it lives in
        application.reset();
    }
};

struct TallyriseViewController {
    std::unique_ptr<TallyriseEngine> engine;
    HWND holder = nullptr;                // the view's native window
    std::unique_ptr<QWindow> container;  // Qt's wrapper of the holder
};

#endif  // _WIN32

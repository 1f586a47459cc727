// The two native plug-ins of the Windows program over the application's own
// platform services. Windows only.
#ifdef _WIN32

#define TALLYRISE_ENGINE_IMPLEMENTATION
#include "ui/engine/tallyrise_plugins.h"

#include <objbase.h>

#include <QtGlobal>

#include "ui/l10n/localization_startup.hpp"

void tallyriseSecureStorePluginRegister(TallyrisePluginRegistrarRef registrar) {
    if (!registrar) return;
    // The store backed by the Windows Credential Manager; the language is
    // restored from it when the interface starts, after this.
    tallyrise::registerSecureStore();
}

void tallyriseUrlLauncherPluginRegister(TallyrisePluginRegistrarRef registrar) {
    if (!registrar) return;
    // Addresses open through the shell (QDesktopServices over ShellExecute),
    // which needs nothing of its own but a single-threaded COM apartment on
    // the interface thread; without one, opening an address may fail.
    APTTYPE type{};
    APTTYPEQUALIFIER qualifier{};
    if (FAILED(CoGetApartmentType(&type, &qualifier)) || (type != APTTYPE_MAINSTA && type != APTTYPE_STA))
        qWarning("URL launcher: the interface thread is not a single-threaded COM apartment");
}

#endif  // _WIN32

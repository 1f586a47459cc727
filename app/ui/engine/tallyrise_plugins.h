#ifndef TALLYRISE_PLUGINS_H
#define TALLYRISE_PLUGINS_H
/*
 * The two native plug-ins the application needs, each attached to an engine
 * through the registrar the engine hands out under the plug-in's name.
 */

#include "tallyrise_engine.h"

#define TALLYRISE_SECURE_STORE_PLUGIN "SecureStorePlugin"
#define TALLYRISE_URL_LAUNCHER_PLUGIN "UrlLauncherPlugin"

#ifdef __cplusplus
extern "C" {
#endif

/* The secure key-value store of the user account (the saved language). */
TALLYRISE_ENGINE_API void tallyriseSecureStorePluginRegister(TallyrisePluginRegistrarRef registrar);

/* Opens web addresses in the default browser (the update download). */
TALLYRISE_ENGINE_API void tallyriseUrlLauncherPluginRegister(TallyrisePluginRegistrarRef registrar);

#ifdef __cplusplus
}
#endif

#endif /* TALLYRISE_PLUGINS_H */

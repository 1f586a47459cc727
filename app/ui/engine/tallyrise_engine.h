#ifndef TALLYRISE_ENGINE_H
#define TALLYRISE_ENGINE_H
/*
 * The UI engine as the Windows host program sees it: plain C, so the host and
 * the engine library need not share a C++ runtime. The application library
 * exports these functions; the host's tests link a stub that does the same.
 *
 * Threads: every function is called on the host's user-interface thread, the
 * thread that runs the Windows message loop. Callbacks come back on it too.
 *
 * Ownership: an engine belongs to whoever created it until it is handed to
 * tallyriseViewControllerCreate, which owns it from then on, whether or not
 * it succeeds. Destroying the view controller destroys its engine.
 */

#include <stdbool.h>
#include <stdint.h>
#include <wchar.h>

#if defined(_WIN32)
#if defined(TALLYRISE_ENGINE_IMPLEMENTATION)
#define TALLYRISE_ENGINE_API __declspec(dllexport)
#else
#define TALLYRISE_ENGINE_API __declspec(dllimport)
#endif
#else
#define TALLYRISE_ENGINE_API __attribute__((visibility("default")))
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Where the engine finds the application and what it passes to the entry
 * point. Paths are relative to the executable's directory. The engine copies
 * what it needs during tallyriseEngineCreate; nothing here must outlive it. */
typedef struct TallyriseEngineProject {
    const wchar_t* assetsPath;     /* the directory of the application's assets */
    const wchar_t* icuDataPath;    /* the ICU data file */
    const wchar_t* appLibraryPath; /* the application library */
    const char* entryPoint;        /* NULL or "": the library's default entry */
    int argumentCount;             /* number of entries in arguments */
    const char* const* arguments;  /* UTF-8 texts, without the program path */
    int32_t engineOptions[5];      /* all zero: the engine's defaults */
} TallyriseEngineProject;

typedef struct TallyriseEngine* TallyriseEngineRef;
typedef struct TallyriseViewController* TallyriseViewControllerRef;
typedef struct TallyrisePluginRegistrar* TallyrisePluginRegistrarRef;

/* Called once, on the user-interface thread, when a frame is ready. */
typedef void (*TallyriseFrameCallback)(void* userData);

/* Starts an engine for the project; NULL when it cannot be started. */
TALLYRISE_ENGINE_API TallyriseEngineRef tallyriseEngineCreate(const TallyriseEngineProject* project);

/* Destroys an engine that was never handed to a view controller. */
TALLYRISE_ENGINE_API void tallyriseEngineDestroy(TallyriseEngineRef engine);

/* Creates the engine's view, width x height physical pixels, as a child
 * window without a parent yet (the host makes it a child of its own window).
 * Takes the engine in every case; NULL on failure, the engine then gone. */
TALLYRISE_ENGINE_API TallyriseViewControllerRef tallyriseViewControllerCreate(int width, int height,
                                                                              TallyriseEngineRef engine);

/* Destroys the view and its engine. */
TALLYRISE_ENGINE_API void tallyriseViewControllerDestroy(TallyriseViewControllerRef controller);

TALLYRISE_ENGINE_API TallyriseEngineRef tallyriseViewControllerGetEngine(TallyriseViewControllerRef controller);

/* The view's native window (an HWND); NULL when the view has none. */
TALLYRISE_ENGINE_API void* tallyriseViewControllerGetNativeWindow(TallyriseViewControllerRef controller);

/* Asks the view to draw a frame even when nothing changed. */
TALLYRISE_ENGINE_API void tallyriseViewControllerForceRedraw(TallyriseViewControllerRef controller);

/* Offers a message of the top-level window (an HWND) to the view. Returns
 * true when the view consumed it; *result then holds the window procedure's
 * result. */
TALLYRISE_ENGINE_API bool tallyriseViewControllerHandleTopLevelWindowProc(TallyriseViewControllerRef controller,
                                                                          void* window, unsigned message,
                                                                          uintptr_t wparam, intptr_t lparam,
                                                                          intptr_t* result);

/* Lets the engine pick up installed or removed system fonts. */
TALLYRISE_ENGINE_API void tallyriseEngineReloadSystemFonts(TallyriseEngineRef engine);

/* Calls callback once, when the engine's next frame is ready. A later call
 * replaces a callback that has not run yet. */
TALLYRISE_ENGINE_API void tallyriseEngineSetNextFrameCallback(TallyriseEngineRef engine,
                                                              TallyriseFrameCallback callback, void* userData);

/* The registrar through which the named plug-in attaches to this engine; it
 * lives as long as the engine. */
TALLYRISE_ENGINE_API TallyrisePluginRegistrarRef tallyriseEngineGetRegistrarForPlugin(TallyriseEngineRef engine,
                                                                                      const char* pluginName);

/* The effective DPI of a monitor (an HMONITOR); 96 when it cannot be read. */
TALLYRISE_ENGINE_API unsigned tallyriseGetDpiForMonitor(void* monitor);

/* Re-binds the engine's own output streams after the host attached a console. */
TALLYRISE_ENGINE_API void tallyriseEngineResyncOutputStreams(void);

#ifdef __cplusplus
}
#endif

#endif /* TALLYRISE_ENGINE_H */

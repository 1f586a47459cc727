#pragma once
// The application library's one exported entry: brings the platform services
// up, restores the interface language, creates the session and shows the
// main window. Returns the event loop's exit code.

#if defined(_WIN32)
#define TALLYRISE_APP_EXPORT __declspec(dllexport)
#else
#define TALLYRISE_APP_EXPORT __attribute__((visibility("default")))
#endif

extern "C" TALLYRISE_APP_EXPORT int tallyriseAppMain(int argc, char** argv);

// Runs every screen test object in one process, with the app's style.
#include <QGuiApplication>
#include <QQuickStyle>
#include <QTest>

#include "ui/l10n/app_fonts.hpp"

int runShellTests(int argc, char** argv);
int runInputPanelTests(int argc, char** argv);
int runResultsViewTests(int argc, char** argv);
int runFilePickTests(int argc, char** argv);
int runStartFileTests(int argc, char** argv);
int runSystemThemeTests(int argc, char** argv);
int runSaveDialogTests(int argc, char** argv);
int runFocusRingTests(int argc, char** argv);
int runReportViewTests(int argc, char** argv);
int runDataCheckSectionTests(int argc, char** argv);
int runKeyboardTourTests(int argc, char** argv);
int runPlainTextTests(int argc, char** argv);
int runFirstScreenTests(int argc, char** argv);
int runGermanScreenTests(int argc, char** argv);

int main(int argc, char** argv) {
    // QGuiApplication takes argc by reference and removes the options it recognises, such as
    // -platform, so the runs below get only what is left. It comes first because Qt's font
    // handling needs an application object.
    QGuiApplication application(argc, argv);
    tallyrise::installApplicationFont();
    // The style has to be chosen before any QML that imports Qt Quick Controls is loaded, so this
    // stays ahead of the first run.
    QQuickStyle::setStyle(QStringLiteral("Material"));
    // Adding up the results lets later runs go ahead after a failing one: returns of 0, 2 and 1
    // give 3, and a non-zero exit code marks the process as failed.
    int failures = 0;
    failures += runShellTests(argc, argv);
    failures += runInputPanelTests(argc, argv);
    failures += runResultsViewTests(argc, argv);
    failures += runFilePickTests(argc, argv);
    failures += runStartFileTests(argc, argv);
    failures += runSystemThemeTests(argc, argv);
    failures += runSaveDialogTests(argc, argv);
    failures += runFocusRingTests(argc, argv);
    failures += runReportViewTests(argc, argv);
    failures += runDataCheckSectionTests(argc, argv);
    failures += runKeyboardTourTests(argc, argv);
    failures += runPlainTextTests(argc, argv);
    failures += runFirstScreenTests(argc, argv);
    failures += runGermanScreenTests(argc, argv);
    return failures;
}

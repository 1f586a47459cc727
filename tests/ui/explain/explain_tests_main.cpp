// Runs the panel's wiring tests and its screen tests in one process, with the app's style.
#include <QGuiApplication>
#include <QQuickStyle>

#include "ui/l10n/app_fonts.hpp"

int runExplainPanelTests(int argc, char** argv);
int runExplainScreenTests(int argc, char** argv);

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    tallyrise::installApplicationFont();
    QQuickStyle::setStyle(QStringLiteral("Material"));
    return runExplainPanelTests(argc, argv) + runExplainScreenTests(argc, argv);
}

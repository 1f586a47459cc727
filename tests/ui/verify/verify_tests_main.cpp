// Runs the verify view's screen tests with the app's style.
#include <QGuiApplication>
#include <QQuickStyle>

#include "ui/l10n/app_fonts.hpp"

int runVerifyViewTests(int argc, char** argv);

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    tallyrise::installApplicationFont();
    QQuickStyle::setStyle(QStringLiteral("Material"));
    return runVerifyViewTests(argc, argv);
}

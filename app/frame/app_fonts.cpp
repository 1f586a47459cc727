/*
 * Registers the bundled .ttf files with Qt, then puts the first family found ahead of two
 * fallbacks in the default font.
 */
#include "frame/app_fonts.hpp"

#include <QDebug>
#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>

namespace tallyrise {

void installApplicationFont() {
    QString family;
    const QDir fonts(QStringLiteral(":/fonts"));
    for (const QString& file : fonts.entryList({QStringLiteral("*.ttf")}, QDir::Files)) {
        const int id = QFontDatabase::addApplicationFont(fonts.filePath(file));
        if (id < 0) {
            qWarning("Could not register the font %s", qPrintable(file));
            continue;
        }
        // value(0) is empty when the file yields no family, so a later file can still supply it.
        if (family.isEmpty()) family = QFontDatabase::applicationFontFamilies(id).value(0);
    }
    // Starting from the current default keeps its size.
    QFont font = QGuiApplication::font();
    if (!family.isEmpty()) font.setFamilies({family, QStringLiteral("Noto Sans"), QStringLiteral("Segoe UI")});
    else font.setStyleHint(QFont::SansSerif);
    QGuiApplication::setFont(font);
}

}  // namespace tallyrise

#pragma once
// The application's faces. Public Sans (compiled into the resources when it
// was present at build time) sets the Latin text; each language with a
// script of its own gets a face that shapes that script whole, ahead of the
// brand face and the system's generic fallback. Without the chain the system picks per letter,
// and a word whose letters come from two faces loses its joining (Urdu's
// heh goal shows isolated inside words) or shows boxes.

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace tallyrise {

// Registers the bundled faces and the family chain of every supported
// language, and makes the chain of the interface language the application's
// default font from now on.
void installApplicationFont();

// The faces tried in order for text in `language` (a code of the supported
// list; any other code gets the Latin chain).
QStringList fontFamiliesFor(const QString& language);

// The family name that stands for that chain: set it as a font's family and
// the faces of fontFamiliesFor are tried in order. Valid once
// installApplicationFont has run.
QString fontFamilyFor(const QString& language);

// The screens' access to the chains, as the QML singleton AppFonts.
class AppFonts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;
    Q_INVOKABLE QString familyFor(const QString& language) const { return fontFamilyFor(language); }
};

}  // namespace tallyrise

// The screens' QML modules are static libraries inside the app library.
// Importing their plugins here registers them with every QML engine of the
// process, the application's and the tests' alike.
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(Tallyrise_ThemePlugin)
Q_IMPORT_QML_PLUGIN(Tallyrise_ResultsPlugin)
Q_IMPORT_QML_PLUGIN(Tallyrise_ShellPlugin)
Q_IMPORT_QML_PLUGIN(Tallyrise_DevtoolsPlugin)

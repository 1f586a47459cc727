import QtQuick
import QtQuick.Dialogs
import Tallyrise.App

// The platform's open dialog for one payments export. The filter's label
// stays short: the dialogs cut long ones.
FileDialog {
    fileMode: FileDialog.OpenFile
    nameFilters: [I18n.tr("Payments exports") + " (*.csv *.tsv *.txt *.xlsx)"]
}

import QtQuick
import QtQuick.Dialogs

// The platform's open dialog for one payments export.
FileDialog {
    fileMode: FileDialog.OpenFile
    nameFilters: ["CSV, TSV, TXT or XLSX (*.csv *.tsv *.txt *.xlsx)"]
}

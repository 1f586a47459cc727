import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tallyrise.App
import Tallyrise.Theme
import Tallyrise.Results

// The narrow layout's results screen: back control, "Metrics" over the file's
// name, the results.
Page {
    id: screen
    required property Session session

    signal backRequested()

    objectName: "resultsScreen"
    background: Rectangle { color: Theme.windowBackground }
    header: Rectangle {
        implicitHeight: 64
        color: Theme.windowBackground
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 4
            spacing: 4
            IconToolButton {
                objectName: "backButton"
                iconName: "arrow_back"
                mirrorIcon: I18n.rightToLeft
                label: I18n.tr("Back")
                onClicked: screen.backRequested()
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 0
                Label {
                    horizontalAlignment: Text.AlignLeft
                    Layout.fillWidth: true
                    textFormat: Text.PlainText
                    text: I18n.tr(screen.session.input.resultsTitle)
                    font.pixelSize: Theme.titleLarge
                    font.weight: 600
                    elide: Text.ElideRight
                    color: Theme.textOnSurface
                }
                // Which file these figures are of: the input column that
                // names it is a screen away here.
                Repeater {
                    model: screen.session.input.fileSlots
                    delegate: Label {
                        required property bool loaded
                        required property string fileName
                        required property string sheetName
                        objectName: "resultsFileName"
                        visible: loaded
                        horizontalAlignment: Text.AlignLeft
                        Layout.fillWidth: true
                        textFormat: Text.PlainText
                        text: fileName + (sheetName ? " \u00b7 " + sheetName : "")
                        font.pixelSize: Theme.bodySmall
                        elide: Text.ElideMiddle
                        color: Theme.textOnSurfaceVariant
                    }
                }
            }
        }
    }

    ResultsView {
        anchors.fill: parent
        session: screen.session
    }
}

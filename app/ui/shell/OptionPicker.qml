import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tallyrise.App
import Tallyrise.Theme

// The picker of one tool option: a drop-down of the slot's columns
// (`column`) or of fixed values (`choice`), with its label and, when the
// option has one, its help line.
ColumnLayout {
    id: picker
    required property Session session
    required property string optionId
    required property string label
    required property string help
    required property string kind
    // The values the option can take (roles key and text): the slot's
    // columns for a `column` option, the fixed values for a `choice` one,
    // their texts in the source language.
    required property OptionEntries entries
    readonly property string value: entries.value

    objectName: "picker-" + optionId
    spacing: 4

    Label {
        horizontalAlignment: Text.AlignLeft
        Layout.fillWidth: true
        textFormat: Text.PlainText
        text: I18n.tr(picker.label)
        font.pixelSize: Theme.bodySmall
        font.weight: 600
        color: Theme.textOnSurfaceVariant
        elide: Text.ElideRight
    }

    Loader {
        Layout.fillWidth: true
        sourceComponent: picker.kind === "choice" ? choiceField : columnField
    }

    Label {
        horizontalAlignment: Text.AlignLeft
        visible: picker.help !== ""
        Layout.fillWidth: true
        textFormat: Text.PlainText
        text: picker.help !== "" ? I18n.tr(picker.help) : ""
        font.pixelSize: Theme.bodySmall
        color: Theme.outline
        wrapMode: Text.Wrap
    }

    // Qt 6.4's lint counts ids used inside an inline component as unqualified;
    // a bound component would settle that, but Qt 6.4's Loader cannot load one.
    // qmllint disable unqualified
    Component {
        id: columnField
        AppComboBox {
            id: combo
            objectName: "field-" + picker.optionId
            // Only the option's value is ever shown as chosen: without one
            // the picker asks for a column instead of suggesting the first.
            // Reading `count` looks the value up again once the list fills.
            function shownIndex() { return count > 0 ? indexOfValue(picker.value) : -1 }
            model: picker.entries
            textRole: "text"
            valueRole: "key"
            // The entries are the file's headers, shown as they are; only
            // the entry for no column (no key) is the interface's own.
            shownText: (text, index) => combo.valueAt(index) === "" ? I18n.tr("(none)") : text
            currentIndex: shownIndex()
            placeholderText: I18n.tr("Select a column")
            // Each column with what it holds, so the right one is found by its values.
            detailText: index => picker.entries.samplesAt(index)
            currentMark: I18n.tr("current choice")
            Accessible.name: I18n.tr(picker.label)
            onActivated: (index) => {
                picker.session.input.setOption(picker.optionId, valueAt(index))
                currentIndex = Qt.binding(() => shownIndex())
            }
            // A replaced file brings other columns: the choice is looked up again.
            Connections {
                target: picker.entries
                function onModelReset() { combo.currentIndex = Qt.binding(() => combo.shownIndex()) }
            }
        }
    }

    Component {
        id: choiceField
        AppComboBox {
            objectName: "field-" + picker.optionId
            function shownIndex() { return count > 0 ? indexOfValue(picker.value) : -1 }
            model: picker.entries
            textRole: "text"
            valueRole: "key"
            shownText: text => I18n.tr(text)
            currentMark: I18n.tr("current choice")
            currentIndex: shownIndex()
            Accessible.name: I18n.tr(picker.label)
            onActivated: (index) => {
                picker.session.input.setOption(picker.optionId, index >= 0 ? valueAt(index) : "")
                currentIndex = Qt.binding(() => shownIndex())
            }
        }
    }
    // qmllint enable unqualified
}

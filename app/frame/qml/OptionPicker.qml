import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tallyrise.App

// The picker of one tool option: a drop-down of the slot's columns
// (`column`), a text field (`text`) or a drop-down of fixed values
// (`choice`), with its label and, when the option has one, its help line.
ColumnLayout {
    id: picker
    required property AppController controller
    required property var option
    required property int revision
    required property int loadedCount
    readonly property string value: controller.optionValues[option.id] ?? ""

    // The column field is made afresh when the slot's columns change, so a
    // replaced file never shows a choice of the previous table.
    readonly property string columnsSignature: {
        revision
        if (option.kind !== "column")
            return ""
        return JSON.stringify([controller.columnKeys(option.slot), controller.columnHeaders(option.slot)])
    }
    onColumnsSignatureChanged: rebuild()
    // The text field is made afresh when the number of loaded tables changes.
    onLoadedCountChanged: if (option.kind === "text") rebuild()

    function rebuild() {
        field.active = false
        field.active = true
    }

    objectName: "picker-" + option.id
    spacing: 4

    Label {
        horizontalAlignment: Text.AlignLeft
        Layout.fillWidth: true
        text: I18n.tr(picker.option.label)
        font.pixelSize: Theme.bodySmall
        font.weight: 600
        color: Theme.textOnSurfaceVariant
        elide: Text.ElideRight
    }

    Loader {
        id: field
        Layout.fillWidth: true
        sourceComponent: picker.option.kind === "text" ? textField
                         : picker.option.kind === "choice" ? choiceField : columnField
    }

    Label {
        horizontalAlignment: Text.AlignLeft
        visible: picker.option.help !== ""
        Layout.fillWidth: true
        text: picker.option.help !== "" ? I18n.tr(picker.option.help) : ""
        font.pixelSize: Theme.bodySmall
        color: Theme.outline
        wrapMode: Text.Wrap
    }

    Component {
        id: columnField
        AppComboBox {
            id: combo
            objectName: "field-" + picker.option.id
            // [{key, text}]: "(none)" first for an optional option, then each
            // column under its header text (its key when the header is empty).
            readonly property var choices: {
                const keys = picker.controller.columnKeys(picker.option.slot)
                const headers = picker.controller.columnHeaders(picker.option.slot)
                const list = picker.option.optional ? [{key: "", text: "(none)"}] : []
                for (let i = 0; i < keys.length; ++i)
                    list.push({key: keys[i], text: headers[i] !== "" ? headers[i] : keys[i]})
                return list
            }
            function indexOf(value) {
                const found = choices.findIndex(choice => choice.key === value)
                return found >= 0 ? found : (choices.length > 0 ? 0 : -1)
            }
            model: choices.map(choice => choice.text)
            currentIndex: indexOf(picker.value)
            Accessible.name: I18n.tr(picker.option.label)
            onActivated: (index) => {
                picker.controller.setOptionValue(picker.option.id, choices[index].key)
                currentIndex = Qt.binding(() => indexOf(picker.value))
            }
        }
    }

    Component {
        id: choiceField
        AppComboBox {
            objectName: "field-" + picker.option.id
            // [{value, label}], the labels in the source language.
            readonly property var choices: picker.option.choices
            function indexOf(value) {
                const found = choices.findIndex(choice => choice.value === value)
                return found >= 0 ? found : (choices.length > 0 ? 0 : -1)
            }
            model: choices.map(choice => I18n.tr(choice.label))
            currentIndex: indexOf(picker.value)
            Accessible.name: I18n.tr(picker.option.label)
            onActivated: (index) => {
                picker.controller.setOptionValue(picker.option.id, index >= 0 ? choices[index].value : "")
                currentIndex = Qt.binding(() => indexOf(picker.value))
            }
        }
    }

    Component {
        id: textField
        AppTextField {
            objectName: "field-" + picker.option.id
            Accessible.name: I18n.tr(picker.option.label)
            // Set once: a binding would strip the spaces the user is typing.
            Component.onCompleted: text = picker.value
            onTextEdited: picker.controller.setOptionValue(picker.option.id, text.trim())
        }
    }
}

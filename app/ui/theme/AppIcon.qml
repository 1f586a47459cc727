import QtQuick
import Tallyrise.App

// One of the application's monochrome icons, tinted with `color`.
TintedIcon {
    property string glyph
    property int size: 24
    source: glyph ? "qrc:/icons/" + glyph + ".svg" : ""
    implicitWidth: size
    implicitHeight: size
    width: size
    height: size
}

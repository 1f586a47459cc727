import QtQuick
import QtQuick.Controls.impl

// One of the application's monochrome icons, tinted with `color`.
IconImage {
    property string glyph
    property int size: 24
    source: glyph ? "qrc:/icons/" + glyph + ".svg" : ""
    sourceSize: Qt.size(size, size)
    width: size
    height: size
    fillMode: Image.PreserveAspectFit
}

import QtQuick
import Velanto.Ui

// One Material icon, by its name: Icon { name: "play_arrow" }.
Text {
    property string name
    property real size: Theme.iconSize

    text: name
    textFormat: Text.PlainText
    color: Theme.icon
    font.family: Theme.iconFamily
    font.pixelSize: Math.max(1, size)
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    Accessible.ignored: true
}

import QtQuick
import Velanto.Core
import Velanto.Editor
import Velanto.Ui

// Makes all markers larger or smaller.
Panel {
    id: root

    required property EditorHaritaModulu mapModule

    width: buttons.width + 2 * Theme.gapTiny
    height: buttons.height + 2 * Theme.gapTiny

    Column {
        id: buttons

        anchors.centerIn: parent

        IconButton {
            icon.name: "pin_drop"
            iconSize: 26
            text: Str.pick("Göstergeleri büyüt", "Larger markers")
            help: text + Str.pick(" (Ctrl + tekerlek)", " (Ctrl + wheel)")
            onClicked: root.mapModule.tiklandi_arti_gosterge_boyutu()
        }
        IconButton {
            icon.name: "pin_drop"
            iconSize: 14
            text: Str.pick("Göstergeleri küçült", "Smaller markers")
            help: text + Str.pick(" (Ctrl + tekerlek)", " (Ctrl + wheel)")
            onClicked: root.mapModule.tiklandi_eksi_gosterge_boyutu()
        }
    }
}

import QtQuick
import Velanto.Core
import Velanto.Ui

// The instruction panel. While it is hidden, a button that shows it again takes its place.
Item {
    id: root

    property alias text: instruction.text
    property bool shown: true

    implicitWidth: shown ? 360 : showButton.width
    implicitHeight: shown ? instruction.implicitHeight : showButton.height

    Panel {
        anchors.fill: parent
        visible: root.shown

        BodyText {
            id: instruction
            width: parent.width - Theme.gapHuge
            padding: Theme.gap
            wrapMode: Text.Wrap
        }
        IconButton {
            anchors.right: parent.right
            icon.name: "close"
            text: Str.pick("Yönergeyi gizle", "Hide the instructions")
            onClicked: root.shown = false
        }
    }
    IconButton {
        id: showButton
        visible: !root.shown
        icon.name: "help_outline"
        text: Str.pick("Yönergeyi göster", "Show the instructions")
        onClicked: root.shown = true
    }
}

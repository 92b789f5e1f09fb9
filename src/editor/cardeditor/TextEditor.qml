import QtQuick
import Velanto.Core
import Velanto.Editor
import Velanto.Media
import Velanto.Ui

// The card editor: its bar, the card, and on the right the room for its two windows.
Rectangle {
    id: root

    required property TextEditorScreen item
    readonly property RuntimeTextEditor editor: item.editor

    objectName: "cardEditor"
    color: Theme.background
    Component.onCompleted: forceActiveFocus()

    PointerBlocker {
        onPressed: {
            root.forceActiveFocus();
            root.editor.unselect();
        }
    }
    TextEditorBar {
        id: bar

        width: parent.width
        editor: root.editor
        file: root.item.file
        onExportClicked: root.item.file.exportPng(canvas.area)
    }
    InspectWindowTargetLocation {
        id: windowRoom

        anchors.top: bar.bottom
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.gap
        width: 320
        targetName: "TextEditorProperties"

        InspectWindowTargetLocation {
            anchors.fill: parent
            targetName: "TextEditorElementProperties"
        }
    }
    CardCanvas {
        id: canvas

        objectName: "editedCard"
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: windowRoom.left
        anchors.bottom: hint.top
        anchors.margins: Theme.gapHuge
        card: root.editor.card

        delegate: EditableCardElement {
            editor: root.editor
            area: canvas.area
        }

        SelectionFrame {
            element: root.editor.selection
            area: canvas.area
        }
    }
    Caption {
        id: hint

        anchors.left: canvas.left
        anchors.right: canvas.right
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.gapLarge
        horizontalAlignment: Text.AlignHCenter
        text: Str.pick("Yazmak için metne çift tıklayın · Arkaplan rengi için boş bir yere tıklayın · Ctrl+Z geri alır", "Double-click a text to type · Click an empty place for the background colour · Ctrl+Z undoes")
    }
}

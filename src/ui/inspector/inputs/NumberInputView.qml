import QtQuick
import QtQuick.Layouts
import Velanto.Ui

// A number field. Dragging its caption, or the grip at its right end, changes the number.
TitledField {
    id: root

    required property InspectNumberInput item

    control: item

    AppTextField {
        Layout.fillWidth: true
        rightPadding: grip.width
        text: root.item.text
        readOnly: !root.item.interactable
        inputMethodHints: Qt.ImhFormattedNumbersOnly
        Accessible.name: root.item.title
        Keys.forwardTo: fieldFocus
        onTextEdited: root.item.edit(text)
        onAccepted: root.item.endEdit()

        FieldFocus {
            id: fieldFocus
            field: root.item
        }
        NumberTextDragHandler {
            parent: root.caption
            number: root.item
        }
        Icon {
            id: grip
            objectName: "numberGrip"
            anchors.right: parent.right
            width: 28
            height: parent.height
            visible: root.item.interactable
            name: "swap_horiz"
            size: 16
            color: Theme.dimText

            NumberTextDragHandler {
                number: root.item
            }
        }
    }
}

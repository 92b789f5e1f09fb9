import QtQuick
import QtQuick.Layouts
import Velanto.Ui

// The answers of a box; a spinner takes their place while it waits.
RowLayout {
    id: root

    required property DialogBox box

    component Answer: AppButton {
        Layout.minimumWidth: 88
        Keys.onReturnPressed: clicked()
        Keys.onEnterPressed: clicked()
    }

    height: Theme.controlHeight
    spacing: Theme.gapSmall

    Spinner {
        visible: root.box.busy
        size: 28
    }
    Answer {
        visible: text !== "" && !root.box.busy
        text: root.box.cancelText
        onClicked: root.box.cancel()
    }
    Answer {
        visible: text !== "" && !root.box.busy
        text: root.box.declineText
        onClicked: root.box.decline()
    }
    Answer {
        visible: text !== "" && !root.box.busy
        text: root.box.confirmText
        accent: true
        onClicked: root.box.confirm()
    }
}

import QtQuick
import QtQuick.Layouts
import Velanto.Core
import Velanto.Settings
import Velanto.Ui

// Each action with the buttons of its two keys.
Column {
    id: root

    required property IN_KeySelector item

    component KeyButton: AppButton {
        Layout.preferredWidth: 160
        // Otherwise the key that is being bound could press the button again.
        onReleased: focus = false
    }

    topPadding: Theme.gapLarge
    spacing: Theme.gapSmall

    Repeater {
        model: root.item.views

        RowLayout {
            id: row

            required property int index
            required property IN_KeyInputView item

            width: root.width
            spacing: Theme.gapSmall

            BodyText {
                Layout.fillWidth: true
                text: row.item.title
            }
            KeyButton {
                text: row.item.firstInput
                accent: row.item.capturing === IN_KeyInputView.First
                Accessible.name: row.item.title + Str.pick(": birinci tuş", ": first key")
                onClicked: root.item.capture(row.index, true)
            }
            KeyButton {
                text: row.item.secondaryInput
                accent: row.item.capturing === IN_KeyInputView.Secondary
                Accessible.name: row.item.title + Str.pick(": ikinci tuş", ": second key")
                onClicked: root.item.capture(row.index, false)
            }
        }
    }
}

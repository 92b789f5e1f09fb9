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
    }

    topPadding: Theme.gapLarge
    spacing: Theme.gapSmall

    Repeater {
        model: root.item.views

        RowLayout {
            id: row

            required property int index
            required property IN_KeyInputView item

            // The row takes the keyboard, so that the key that is being bound works no control.
            function capture(primary) {
                forceActiveFocus();
                root.item.capture(index, primary);
            }

            width: root.width
            spacing: Theme.gapSmall
            Keys.onPressed: event => event.accepted = item.capturing !== IN_KeyInputView.NoSlot

            BodyText {
                Layout.fillWidth: true
                text: row.item.title
            }
            KeyButton {
                text: row.item.firstInput
                accent: row.item.capturing === IN_KeyInputView.First
                Accessible.name: row.item.title + Str.pick(": birinci tuş", ": first key")
                onClicked: row.capture(true)
            }
            KeyButton {
                text: row.item.secondaryInput
                accent: row.item.capturing === IN_KeyInputView.Secondary
                Accessible.name: row.item.title + Str.pick(": ikinci tuş", ": second key")
                onClicked: row.capture(false)
            }
        }
    }
}

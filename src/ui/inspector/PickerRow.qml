import QtQuick
import QtQuick.Layouts
import Velanto.Ui

// A caption with a preview (its children) at the right end. A click anywhere opens the picker.
ButtonBase {
    id: root

    required property InspectControl control
    default property alias preview: previewRow.data

    text: control.title
    help: control.help
    enabled: control.interactable
    leftPadding: Theme.gap
    rightPadding: 6

    background: FieldSurface {
        focused: root.visualFocus || root.down
        hovered: root.hovered
    }
    contentItem: RowLayout {
        spacing: Theme.gapSmall

        MarkupText {
            Layout.fillWidth: true
            markup: root.text
        }
        RowLayout {
            id: previewRow
            Layout.fillWidth: false
            spacing: Theme.gapSmall
        }
    }
}

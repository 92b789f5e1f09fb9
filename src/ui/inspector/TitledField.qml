import QtQuick
import QtQuick.Layouts
import Velanto.Ui

// A control's caption with its field below.
ColumnLayout {
    id: root

    required property InspectControl control
    property alias caption: caption

    spacing: 6

    Caption {
        id: caption
        Layout.fillWidth: true
        visible: text !== ""
        text: Markups.plain(root.control.title)

        HoverHelp {
            text: root.control.help
        }
    }
}

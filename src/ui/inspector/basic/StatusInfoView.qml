import QtQuick
import QtQuick.Layouts
import Velanto.Ui

// A status line in the colour of its kind.
RowLayout {
    id: root

    required property InspectStatusInfo item
    readonly property color ink: [Theme.dimText, Theme.icon, Theme.warning, Theme.danger][item.type] ?? "transparent"

    spacing: Theme.gapSmall

    Icon {
        Layout.alignment: Qt.AlignTop
        visible: root.item.hasIcon && name !== ""
        name: ["", "info", "warning", "error"][root.item.type] ?? ""
        size: 18
        color: Qt.alpha(root.ink, 0.7)
    }
    MarkupText {
        Layout.fillWidth: true
        markup: root.item.description
        color: root.ink
        font.pixelSize: 13
        wrapMode: Text.Wrap
        elide: Text.ElideNone
    }
}

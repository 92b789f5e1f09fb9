import QtQuick
import Velanto.Ui

// A square button that shows only `icon.name`. Its `text` is its hover help and its accessible name.
ButtonBase {
    id: root

    property bool highlighted: checked
    property real iconSize: Theme.iconSize
    property color color: highlighted ? Theme.accent : "transparent"

    implicitWidth: Theme.controlHeight
    help: text
    icon.color: highlighted ? Theme.accentText : Theme.icon

    background: ControlSurface {
        control: root
        color: root.color
    }
    contentItem: Icon {
        name: root.icon.name
        size: root.iconSize
        color: root.icon.color
    }
}

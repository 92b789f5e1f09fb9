import QtQuick
import Velanto.Editor
import Velanto.Ui

// One tool of the toolbox.
IconButton {
    required property ToolView item

    icon.name: item.iconName
    text: item.name
    help: item.help
    highlighted: item.on
    onClicked: item.click()
}

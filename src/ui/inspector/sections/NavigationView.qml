import QtQuick
import Velanto.Ui

// A menu beside the page of its chosen item.
Item {
    id: root

    required property InspectNavigation item

    implicitHeight: Math.max(menu.implicitHeight, page.implicitHeight)

    Column {
        id: menu
        width: 172
        spacing: 2

        Repeater {
            model: root.item.titles

            ListRow {
                required property int index
                required property string modelData

                width: menu.width
                leftPadding: Theme.gap
                text: modelData
                highlighted: index === root.item.current
                onClicked: root.item.showPage(index)
            }
        }
    }
    Divider {
        id: divider
        x: menu.width + Theme.gap
        height: parent.height
    }
    ElementColumn {
        id: page
        x: divider.x + Theme.gap
        width: root.width - x
        container: root.item
    }
}

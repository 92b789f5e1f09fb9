import QtQuick
import Velanto.Editor
import Velanto.Ui

// A copyright holder's base maps, under a header that folds them.
Column {
    id: root

    required property MapSelectionCategoryView item
    required property MapSelectionManager manager

    // When the list opens, with the row of the base map in force.
    signal rowInForce(Item row)

    spacing: 2

    ListRow {
        width: root.width
        text: root.item.name
        help: text
        font: Theme.strongFont
        onClicked: root.item.toggle()

        Icon {
            name: "expand_more"
            rotation: root.item.expanded ? 0 : -90

            Behavior on rotation  {
                NumberAnimation {
                    duration: 100
                }
            }
        }
    }
    Repeater {
        model: root.item.maps

        BaseMapRow {
            id: row

            width: root.width
            visible: root.item.expanded
            manager: root.manager

            Connections {
                target: root.manager

                function onOpenChanged() {
                    if (root.manager.open && row.inForce)
                        Qt.callLater(root.rowInForce, row);
                }
            }
        }
    }
}

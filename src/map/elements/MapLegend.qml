import QtQuick
import Velanto.Core
import Velanto.Ui

// One row for each colour on the map. A long legend scrolls.
Rectangle {
    id: root

    property alias rows: list.model
    readonly property real rowHeight: 42
    readonly property int mostRows: 14

    objectName: "legend"
    visible: list.count > 0
    width: 290
    height: Math.min(list.count, mostRows) * rowHeight + 2 * Theme.gap
    radius: Theme.panelRadius
    color: Theme.glass

    AppListView {
        id: list
        anchors.fill: parent
        anchors.margins: Theme.gap
        spacing: 0
        // A legend that fits lets clicks through to the presentation.
        enabled: count > root.mostRows
        Accessible.name: Str.pick("Lejant", "Legend")

        delegate: Item {
            id: row

            required property string title
            required property string iconName
            required property color tint

            width: list.width
            height: root.rowHeight

            Rectangle {
                anchors.centerIn: symbol
                visible: row.iconName === ""
                width: 20
                height: width
                radius: Theme.gapTiny
                color: row.tint
            }
            Icon {
                id: symbol
                anchors.verticalCenter: parent.verticalCenter
                x: Theme.gapTiny
                width: size
                name: row.iconName
                size: 30
                color: row.tint
            }
            BodyText {
                anchors.left: symbol.right
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                anchors.leftMargin: Theme.gap
                text: row.title
                font.pixelSize: 18
                elide: Text.ElideRight
            }
        }
    }
}

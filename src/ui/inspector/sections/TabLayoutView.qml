import QtQuick
import QtQuick.Layouts
import Velanto.Ui

// The tab captions, and below them the elements of the shown tab.
Item {
    id: root

    required property InspectTabLayout item

    implicitHeight: pages.y + pages.implicitHeight

    Divider {
        anchors.bottom: captions.bottom
        width: parent.width
    }
    RowLayout {
        id: captions
        width: Math.min(implicitWidth, root.width)
        height: 40
        spacing: 0

        Repeater {
            model: root.item.rows

            TabCaption {
                required property InspectElement item
                readonly property TabView tab: item as TabView

                Layout.fillWidth: true
                Layout.fillHeight: true
                visible: tab !== null
                text: tab?.title ?? ""
                icon.name: tab?.iconName ?? ""
                current: item.active
                onClicked: tab.open()
            }
        }
    }
    ElementColumn {
        id: pages
        y: captions.height + Theme.gapLarge
        width: root.width
        container: root.item
    }
}

import QtQuick
import QtQuick.Templates as T
import Velanto.Ui

// A menu of AppMenuItems.
T.Menu {
    id: root

    implicitWidth: 260
    implicitHeight: implicitContentHeight + 2 * padding
    padding: Theme.gapTiny
    margins: Theme.gapSmall
    modal: true
    dim: false

    delegate: AppMenuItem {
    }
    background: Panel {
        radius: Theme.radius

        InputClaim {
            active: root.visible
        }
    }
    contentItem: AppListView {
        implicitHeight: contentHeight
        spacing: 0
        model: root.contentModel
        currentIndex: root.currentIndex
        interactive: contentHeight > height
    }
}

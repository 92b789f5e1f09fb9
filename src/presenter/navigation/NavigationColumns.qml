import QtQuick
import Velanto.Core
import Velanto.Presenter
import Velanto.Ui

// The navigation panel: the groups, and beside them the scenes of the active one.
Item {
    id: root

    required property NavigationPanel panel
    readonly property real columnWidth: 280

    width: 2 * columnWidth
    visible: panel.shown

    NavigationColumn {
        x: (root.width + width) * (root.panel.scenesIn - 1) + width
        width: root.columnWidth
        visible: root.panel.scenes.shown
        opacity: root.panel.scenesAlpha
        column: root.panel.scenes
        hint: root.panel.selecting ? Str.pick("Seçili sahneye gitmek için gezinme tuşuna yeniden basın.", "Press the navigation key again to go to the selected scene.") : ""

        BodyText {
            width: parent.width
            text: root.panel.breadcrumb.sceneText
            font: Theme.strongFont
        }

        delegate: ListRow {
            required property var model

            width: ListView.view.width
            focusPolicy: Qt.TabFocus
            text: model.name
            icon.name: model.selectionHover ? "arrow_forward" : "map"
            icon.color: model.selectionHover ? Theme.accent : Theme.dimText
            highlighted: model.active
            onClicked: model.box.click()
        }
    }
    NavigationColumn {
        x: width * (root.panel.groupsIn - 1)
        width: root.columnWidth
        color: Theme.sidebar
        column: root.panel.groups

        GroupPath {
            width: parent.width
            breadcrumb: root.panel.breadcrumb
        }

        delegate: ListRow {
            required property var model

            width: ListView.view.width
            focusPolicy: Qt.TabFocus
            text: model.name
            indent: model.depth - 1
            icon.name: model.selected ? "folder_open" : "folder"
            highlighted: model.selected
            onClicked: model.box.click()
        }
    }
}

import QtQuick
import QtQuick.Layouts
import Velanto.Core
import Velanto.Editor
import Velanto.Ui

// The presentation's tree of groups.
EditorColumn {
    id: root

    required property EditorGroupListView groups

    color: Theme.sidebar
    column: groups
    move: groups.placeholder
    title: Str.pick("Gruplar", "Groups")
    addText: Str.pick("Grup ekle", "Add group")
    pasteText: Str.pick("Grup yapıştır", "Paste a group")
    searchText: Str.pick("Grup ara", "Search groups")
    emptyState.iconName: "folder_open"
    emptyState.text: Str.pick("Sahneler gruplarda durur. Bir grupla başlayın.", "Scenes are kept in groups. Begin with one.")
    onAddClicked: groups.onClicked_NewGroup()
    onPasteClicked: groups.showPasteMenu()
    onDroppedOutside: move.cancel()

    delegate: ColumnRow {
        id: row

        objectName: "group:" + text
        icon.name: model.disabled ? "visibility_off" : model.expanded || model.selected ? "folder_open" : "folder"
        indent: model.depth - 1
        highlighted: model.selected
        dimmed: model.disabled

        IconButton {
            Layout.preferredWidth: 24
            Layout.preferredHeight: 28
            visible: row.model.hasSubgroups
            icon.name: row.model.expanded ? "expand_less" : "expand_more"
            iconSize: 16
            text: row.model.expanded ? Str.pick("Alt grupları gizle", "Hide subgroups") : Str.pick("Alt grupları göster", "Show subgroups")
            onClicked: row.model.box.toggleSubgroups()
        }
        Caption {
            // Gives way to the menu button, so that the arrow stays under the pointer.
            Layout.minimumWidth: 20
            visible: !row.showsMenuButton
            horizontalAlignment: Text.AlignRight
            text: row.model.sceneCount
        }
    }
}

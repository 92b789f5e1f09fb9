import QtQuick
import Velanto.Core
import Velanto.Editor
import Velanto.Ui

// The scenes of the active group.
EditorColumn {
    id: root

    required property EditorSceneListView scenes

    column: scenes
    move: scenes.placeholder
    title: scenes.title
    addText: Str.pick("Sahne ekle", "Add scene")
    pasteText: Str.pick("Sahne yapıştır", "Paste scenes")
    searchText: Str.pick("Sahne ara", "Search scenes")
    canAdd: scenes.shown
    emptyState.iconName: "map"
    emptyState.text: canAdd ? Str.pick("Bu grupta henüz sahne yok.", "This group has no scenes yet.") : Str.pick("Sahnelerini görmek için bir grup seçin.", "Choose a group to see its scenes.")
    onAddClicked: scenes.onClicked_AddNewScene()
    onPasteClicked: scenes.showPasteMenu()

    delegate: ColumnRow {
        id: row

        objectName: "scene:" + text
        icon.name: model.hidden ? "visibility_off" : "map"
        icon.color: model.selected ? Theme.icon : Theme.dimText
        highlighted: model.active
        dimmed: model.hidden

        RowSign {
            visible: row.model.connected
            name: "link"
            help: Str.pick("Bağlı kopya", "Linked copy")
        }
        RowSign {
            visible: row.model.locked
            name: "lock"
            help: Str.pick("Başka bir kullanıcının sahnesi", "Another user's scene")
        }
        RowSign {
            visible: row.model.animated
            name: "cloud"
            help: Str.pick("Animasyonu var", "Has an animation")
        }
        RowSign {
            visible: row.model.hasMedia
            name: "photo"
            help: Str.pick("Medyası var", "Has media")
        }
        RowSign {
            visible: row.model.filtered
            name: "filter_list"
            help: Str.pick("Veri kaynağı filtreli", "A data source is filtered")
        }
    }
}

import QtQuick
import QtQuick.Layouts
import Velanto.Core
import Velanto.Editor
import Velanto.Ui

// The media boxes of the open scene, below the commands that add to them.
Item {
    id: root

    required property EditorGaleriModulu gallery

    objectName: "gallery"
    onVisibleChanged: {
        if (!visible)
            gallery.drop();
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        GalleryCommands {
            Layout.fillWidth: true
            Layout.margins: Theme.gap
            visible: root.gallery.owned
            enabled: !root.gallery.moving
            gallery: root.gallery
        }
        Caption {
            Layout.fillWidth: true
            Layout.margins: Theme.gapLarge
            visible: root.gallery.hasScene && !root.gallery.owned
            text: Str.pick("Bu sahne başka bir kullanıcıya ait. Medyalarını görebilir ve kopyalayabilirsiniz.", "This scene belongs to another user. You can view and copy its medias.")
            wrapMode: Text.Wrap
        }
        Divider {
            Layout.fillWidth: true
            visible: root.gallery.hasScene
        }
        AppListView {
            id: list

            Layout.fillWidth: true
            Layout.fillHeight: true
            topMargin: Theme.gap
            bottomMargin: Theme.gap
            spacing: Theme.gapSmall
            model: root.gallery.boxes

            delegate: MediaBoxRow {
                width: list.width
                editable: root.gallery.owned
                onDropped: root.gallery.drop()
                onIndexChanged: {
                    if (item.parked)
                        Qt.callLater(list.positionViewAtIndex, index, ListView.Contain);
                }
            }
        }
        AppButton {
            Layout.fillWidth: true
            Layout.margins: Theme.gapTiny
            visible: root.gallery.owned && list.count > 0
            enabled: !root.gallery.moving
            flat: true
            icon.name: "delete_sweep"
            text: Str.pick("Tümünü Sil", "Delete All")
            textColor: Theme.dimText
            onClicked: root.gallery.removeAll()
        }
    }
    EmptyState {
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.gapHuge
        visible: list.count === 0
        iconName: "photo_library"
        title: root.gallery.hasScene ? Str.pick("Bu sahnede medya yok", "This scene has no medias") : Str.pick("Açık sahne yok", "No scene is open")
        text: !root.gallery.hasScene ? Str.pick("Medya eklemek için bir sahne açın.", "Open a scene to add medias to it.") : root.gallery.owned ? Str.pick("Yukarıdan ekleyin veya resimleri pencereye bırakın.", "Add one above, or drop pictures on the window.") : ""
    }
    Connections {
        target: root.gallery

        function onBoxAdded() {
            Qt.callLater(list.positionViewAtEnd);
        }
    }
}

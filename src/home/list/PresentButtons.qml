import QtQuick
import QtQuick.Layouts
import Velanto.Core
import Velanto.Home
import Velanto.Ui

// The buttons of a presentation, on its row or its card.
RowLayout {
    id: root

    required property PresentBox box
    readonly property int buttonSize: BuildInfo.isMobile ? 48 : Theme.controlHeight

    spacing: Theme.gapTiny

    IconButton {
        Layout.preferredWidth: root.buttonSize
        Layout.preferredHeight: root.buttonSize
        visible: root.box.needsMap
        icon.name: "download_for_offline"
        text: Str.pick("Haritayı çevrimdışı kullanım için indir", "Download the map for offline use")
        onClicked: root.box.cachePresentationMap()
    }
    IconButton {
        Layout.preferredWidth: root.buttonSize
        Layout.preferredHeight: root.buttonSize
        visible: root.box.own && !root.box.dataSource
        enabled: !root.box.sharing
        icon.name: "people"
        icon.color: root.box.shared ? Theme.success : Theme.icon
        text: Str.pick("Paylaş", "Share")
        onClicked: root.box.onShareButtonClicked()

        Behavior on icon.color  {
            ColorAnimation {
                duration: 300
            }
        }
    }
    IconButton {
        visible: root.box.own && root.box.editable
        icon.name: "edit"
        text: Str.pick("Düzenle", "Edit")
        onClicked: root.box.onClicked_EditPresentation()
    }
    IconButton {
        Layout.preferredWidth: root.buttonSize
        Layout.preferredHeight: root.buttonSize
        icon.name: "more_horiz"
        text: Str.pick("Diğer işlemler", "More actions")
        onClicked: root.box.showMenuAt(mapToItem(null, 0, height))
    }
    AppButton {
        visible: !BuildInfo.isMobile && !root.box.dataSource
        icon.name: "play_arrow"
        text: Str.play
        onClicked: root.box.onClicked_PlayPresentation()
    }
}

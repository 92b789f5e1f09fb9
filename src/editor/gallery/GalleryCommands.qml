import QtQuick
import QtQuick.Layouts
import Velanto.Core
import Velanto.Editor
import Velanto.Ui

// The buttons that add media boxes.
GridLayout {
    id: root

    required property EditorGaleriModulu gallery

    component Command: ButtonBase {
        id: command

        Layout.fillWidth: true
        implicitWidth: 1
        padding: Theme.gapTiny
        verticalPadding: Theme.gapSmall
        Accessible.name: help

        background: ControlSurface {
            control: command
            color: Theme.raised
        }
        contentItem: Column {
            spacing: 2

            Icon {
                width: parent.width
                name: command.icon.name
            }
            Caption {
                width: parent.width
                text: command.text
                color: Theme.text
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }

    columns: 4
    columnSpacing: Theme.gapTiny
    rowSpacing: Theme.gapTiny

    Command {
        icon.name: "image"
        text: Str.pick("Fotoğraf", "Photo")
        help: Str.pick("Fotoğraf Ekle", "Add Photo")
        onClicked: root.gallery.addPictures()
    }
    Command {
        icon.name: "compare"
        text: Str.pick("Çift Kare", "Pair")
        help: Str.pick("Çift Kare Fotoğraf Ekle", "Add Photo Pair")
        onClicked: root.gallery.addPair()
    }
    Command {
        icon.name: "movie"
        text: "Video"
        help: Str.pick("Video Ekle", "Add Video")
        onClicked: root.gallery.addVideos()
    }
    Command {
        icon.name: "folder_open"
        text: Str.pick("Klasör", "Folder")
        help: Str.pick("Klasördeki Medyaları Ekle", "Add Medias of a Folder")
        onClicked: root.gallery.addFolder()
    }
    Command {
        icon.name: "bar_chart"
        text: Str.pick("Grafik", "Chart")
        help: Str.pick("Grafik Ekle", "Add Chart")
        onClicked: root.gallery.addChart()
    }
    Command {
        icon.name: "dashboard_customize"
        text: Str.pick("Kart", "Card")
        help: Str.pick("Metin Kartı Ekle", "Add Text Card")
        onClicked: root.gallery.addCard()
    }
    Command {
        icon.name: "text_fields"
        text: Str.pick("Metin", "Text")
        help: Str.pick("Hızlı Metin Ekle", "Add Quick Text")
        onClicked: root.gallery.addQuickText()
    }
    Command {
        icon.name: "content_paste"
        text: Str.pick("Yapıştır", "Paste")
        help: Str.pick("Medyayı Yapıştır", "Paste Media")
        onClicked: root.gallery.paste()
    }
}

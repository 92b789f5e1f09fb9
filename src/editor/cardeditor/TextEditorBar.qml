import QtQuick
import QtQuick.Layouts
import Velanto.Core
import Velanto.Editor
import Velanto.Ui

// The commands of the card editor.
TopBar {
    id: root

    required property RuntimeTextEditor editor
    required property TextEditorFileSettings file

    signal exportClicked

    IconButton {
        icon.name: "arrow_back"
        text: Str.pick("Karttan Çık", "Leave the Card")
        onClicked: root.file.exit()
    }
    Heading {
        Layout.rightMargin: Theme.gapLarge
        text: Str.pick("Metin Kartı", "Text Card")
    }
    Row {
        visible: root.editor.owned
        spacing: Theme.gapSmall

        AppButton {
            icon.name: "title"
            text: Str.pick("Metin Ekle", "Add Text")
            onClicked: root.editor.addText()
        }
        AppButton {
            icon.name: "category"
            text: Str.pick("Şekil Ekle", "Add Shape")
            onClicked: root.editor.addShape()
        }
        AppButton {
            icon.name: "image"
            text: Str.imageAdd
            onClicked: root.editor.addImages()
        }
    }
    Row {
        visible: root.editor.owned
        enabled: root.editor.selection !== null

        IconButton {
            icon.name: "flip_to_front"
            text: Str.pick("Öne Getir", "Bring to Front")
            onClicked: root.editor.sendToFront()
        }
        IconButton {
            icon.name: "flip_to_back"
            text: Str.pick("Arkaya Gönder", "Send to Back")
            onClicked: root.editor.sendToBack()
        }
        IconButton {
            icon.name: "content_copy"
            text: Str.pick("Çoğalt (Ctrl+D)", "Duplicate (Ctrl+D)")
            onClicked: root.editor.duplicate()
        }
        IconButton {
            icon.name: "delete"
            text: Str.pick("Öğeyi Sil (Delete)", "Delete Element (Delete)")
            onClicked: root.editor.remove()
        }
    }
    Item {
        Layout.fillWidth: true
    }
    AppButton {
        icon.name: "download"
        text: Str.pick("PNG Olarak Kaydet", "Save as PNG")
        onClicked: root.exportClicked()
    }
    AppButton {
        objectName: "saveCard"
        visible: root.editor.owned
        enabled: root.file.unsaved
        accent: true
        icon.name: "save"
        text: Str.save
        onClicked: root.file.save()
    }
}

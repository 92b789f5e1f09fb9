import QtQuick
import QtQuick.Layouts
import Velanto.Core
import Velanto.Ui

// Our own file browser: the folder's path, its entries and a field for the name.
DialogFrame {
    id: root

    readonly property FileBrowser browser: item as FileBrowser

    panelWidth: 720
    Component.onCompleted: nameField.forceActiveFocus()

    RowLayout {
        spacing: Theme.gapTiny

        IconButton {
            icon.name: "arrow_upward"
            text: Str.pick("Üst klasör", "Parent folder")
            onClicked: root.browser.folder = ".."
        }
        IconButton {
            icon.name: "home"
            text: Str.pick("Ev klasörü", "Home folder")
            onClicked: root.browser.goHome()
        }
        AppTextField {
            Layout.fillWidth: true
            iconName: "folder_open"
            text: root.browser.folder
            Accessible.name: Str.pick("Klasör", "Folder")
            onAccepted: root.browser.folder = text
        }
    }
    FieldSurface {
        Layout.fillWidth: true
        Layout.preferredHeight: Math.max(120, Math.min(340, root.height - 320))

        AppListView {
            id: list
            anchors.fill: parent
            anchors.margins: Theme.gapTiny
            model: root.browser.entries
            delegate: ListRow {
                required property var modelData

                width: ListView.view.width
                text: modelData.name
                icon.name: modelData.isFolder ? "folder" : "insert_drive_file"
                highlighted: root.browser.selection.includes(text)
                focusPolicy: Qt.NoFocus
                onClicked: root.browser.activate(text)
                onDoubleClicked: {
                    if (highlighted)
                        root.browser.confirm();
                }
            }
        }
        EmptyState {
            anchors.centerIn: parent
            width: parent.width
            visible: list.count === 0
            iconName: "folder_off"
            text: Str.pick("Bu klasörde gösterilecek bir şey yok.", "There is nothing to show in this folder.")
        }
    }
    RowLayout {
        spacing: Theme.gapSmall

        AppTextField {
            id: nameField
            objectName: "fileName"
            Layout.fillWidth: true
            text: root.browser.fileName
            invalid: root.browser.refusal !== ""
            placeholderText: root.browser.mode === FileBrowser.PickFolder ? Str.pick("Bu klasör", "This folder") : Str.pick("Dosya adı", "File name")
            onTextEdited: root.browser.fileName = text
            onAccepted: root.browser.confirm()
        }
        DropDown {
            id: filter
            // Wide enough for the patterns, which follow the filter's name and matter most.
            Layout.preferredWidth: Math.max(220, Math.min(filterWidth.advanceWidth + leftPadding + rightPadding + Theme.gap, root.panelWidth / 2))
            visible: root.browser.mode !== FileBrowser.PickFolder
            enabled: root.browser.mode === FileBrowser.SaveFile
            model: [root.browser.filterText, Str.pick("Tüm dosyalar", "All files")]
            Accessible.name: Str.pick("Dosya türü", "File type")
            onActivated: index => root.browser.allFiles = index === 1

            TextMetrics {
                id: filterWidth
                font: filter.font
                text: root.browser.filterText
            }
        }
    }
    Caption {
        objectName: "refusal"
        Layout.fillWidth: true
        visible: text !== ""
        color: Theme.danger
        text: root.browser.refusal
        wrapMode: Text.Wrap
    }
}

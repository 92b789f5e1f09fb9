import QtQuick
import QtQuick.Dialogs
import Velanto.Ui

// Hands a FileBrowser's question to the system's own dialog.
Item {
    id: root

    required property FileBrowser item

    Component.onCompleted: Qt.callLater(item.mode === FileBrowser.PickFolder ? folders.open : files.open)

    Scrim {
    }
    FileDialog {
        id: files
        title: root.item.title
        currentFolder: root.item.folderUrl
        nameFilters: [root.item.filterText]
        fileMode: root.item.mode === FileBrowser.SaveFile ? FileDialog.SaveFile : root.item.mode === FileBrowser.OpenFiles ? FileDialog.OpenFiles : FileDialog.OpenFile
        onAccepted: root.item.accept(selectedFiles)
        onRejected: root.item.cancel()
        Component.onCompleted: {
            if (root.item.fileName !== "")
                selectedFile = root.item.folderUrl + "/" + encodeURIComponent(root.item.fileName);
        }
    }
    FolderDialog {
        id: folders
        title: root.item.title
        currentFolder: root.item.folderUrl
        onAccepted: root.item.accept([selectedFolder])
        onRejected: root.item.cancel()
    }
}

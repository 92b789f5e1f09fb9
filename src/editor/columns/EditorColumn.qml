import QtQuick
import QtQuick.Layouts
import Velanto.Core
import Velanto.Editor
import Velanto.Ui

// What the group column and the scene column share: heading, search box, rows and the move of a row.
Panel {
    id: root

    required property RowColumn column
    required property RowMove move
    required property SearchInputContent search
    property alias title: heading.text
    property alias addText: addButton.text
    property alias pasteText: pasteButton.text
    property string searchText
    property bool canAdd: true
    property alias delegate: list.delegate
    property alias emptyState: emptyState

    signal addClicked
    signal pasteClicked
    signal droppedOutside(point position)

    // The row at a window position, or -1.
    function rowAt(position) {
        return placeholder.covers(position) ? placeholder.rowAt(position) : -1;
    }

    docked: true

    RowLayout {
        id: header
        x: Theme.gapLarge
        y: Theme.gapSmall
        width: parent.width - x - Theme.gapSmall
        spacing: 0

        BodyText {
            id: heading
            Layout.fillWidth: true
            font: Theme.strongFont
        }
        IconButton {
            id: pasteButton
            enabled: root.canAdd
            icon.name: "content_paste"
            iconSize: 16
            onClicked: root.pasteClicked()
        }
        IconButton {
            id: addButton
            enabled: root.canAdd
            icon.name: "add"
            onClicked: root.addClicked()
        }
    }
    SearchField {
        id: searchField
        anchors.top: header.bottom
        anchors.topMargin: Theme.gapTiny
        x: Theme.gapSmall
        width: parent.width - 2 * x
        visible: !root.move.moving
        placeholderText: Str.pick("Ara", "Search")
        text: root.search.text
        Accessible.name: root.searchText
        onTextEdited: root.search.text = text
    }
    AppButton {
        anchors.fill: searchField
        visible: root.move.moving
        icon.name: "close"
        text: Str.pick("Taşımayı iptal et", "Cancel the move")
        onClicked: root.move.cancel()
    }
    AppListView {
        id: list
        anchors.top: searchField.bottom
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: Theme.gapSmall
        model: root.column.rows
        interactive: !root.move.moving
        reuseItems: true

        ColumnScroller {
            view: list
            column: root.column
        }
    }
    ColumnLayout {
        x: Theme.gapLarge
        y: list.y + Theme.gapHuge
        width: parent.width - 2 * x
        visible: list.count === 0 && !root.move.moving && root.search.text === ""
        spacing: Theme.gap

        EmptyState {
            id: emptyState
            Layout.fillWidth: true
        }
        AppButton {
            Layout.alignment: Qt.AlignHCenter
            visible: root.canAdd
            text: addButton.text
            onClicked: root.addClicked()
        }
    }
    Caption {
        anchors.horizontalCenter: parent.horizontalCenter
        y: list.y + Theme.gap
        visible: list.count === 0 && root.search.text !== ""
        text: Str.pick("Eşleşen yok", "Nothing matches")
    }
    MovePlaceholder {
        id: placeholder
        anchors.fill: list
        view: list
        move: root.move
        onDroppedOutside: position => root.droppedOutside(position)
    }
}

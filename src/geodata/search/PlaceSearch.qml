import QtQuick
import Velanto.Core
import Velanto.Geodata
import Velanto.Ui

// The search box over the editor's map, with its results below it.
Column {
    id: root

    width: 300
    spacing: Theme.gapTiny

    LocationSearcher {
        id: searcher

        frame: root
    }
    AppTextField {
        id: field

        width: parent.width
        iconName: "search"
        rightPadding: Theme.controlHeight
        placeholderText: Str.pick("Yer ara", "Search for a place")
        onAccepted: searcher.submit(text)
        onPressed: searcher.showList()
        onActiveFocusChanged: {
            if (activeFocus)
                searcher.showList();
        }

        IconButton {
            id: go

            anchors.right: parent.right
            visible: !searcher.busy
            text: Str.pick("Ara", "Search")
            icon.name: "arrow_forward"
            onClicked: searcher.search(field.text)
        }
        Spinner {
            anchors.centerIn: go
            visible: searcher.busy
            size: 20
        }
    }
    Panel {
        width: parent.width
        height: rows.height + 2 * Theme.gapTiny
        radius: Theme.radius
        visible: searcher.notice !== "" || searcher.listShown && searcher.results.count > 0

        Column {
            id: rows

            x: Theme.gapTiny
            y: Theme.gapTiny
            width: parent.width - 2 * x

            Repeater {
                model: searcher.results

                PlaceRow {
                    required property int index

                    width: rows.width
                    canImport: searcher.sceneOpen
                    onClicked: searcher.goTo(index)
                    onImportRequested: searcher.importBoundary(index)
                }
            }
            Caption {
                width: parent.width
                visible: text !== ""
                padding: Theme.gapSmall
                text: searcher.notice
                wrapMode: Text.Wrap
            }
        }
    }
}

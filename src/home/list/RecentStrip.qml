import QtQuick
import QtQuick.Layouts
import Velanto.Home
import Velanto.Ui

// The cards of the presentations edited last.
Row {
    id: root

    required property ObjectListModel boxes
    readonly property int places: 3

    spacing: Theme.gap

    Repeater {
        model: root.boxes

        PresentSurface {
            id: card

            required property PresentBox item

            box: item
            width: (root.width - (root.places - 1) * root.spacing) / root.places
            bottomPadding: Theme.gap
            rightPadding: Theme.gap

            contentItem: ColumnLayout {
                spacing: Theme.gapSmall

                PresentCaption {
                    box: card.item
                }
                PresentButtons {
                    Layout.alignment: Qt.AlignRight
                    Layout.fillWidth: false
                    box: card.item
                }
            }
        }
    }
}

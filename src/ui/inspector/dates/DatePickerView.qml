import QtQuick
import QtQuick.Layouts
import Velanto.Core
import Velanto.Ui

// A month's calendar, with weeks that start on Sunday.
ColumnLayout {
    id: root

    required property InspectDatePicker item
    readonly property var cells: item.cells

    spacing: Theme.gapSmall

    RowLayout {
        IconButton {
            icon.name: "chevron_left"
            text: Str.pick("Önceki ay", "Previous month")
            onClicked: root.item.showMonth(root.item.monthIndex - 1)
        }
        BoundDropDown {
            Layout.fillWidth: true
            model: root.item.months
            value: root.item.monthIndex
            Accessible.name: Str.pick("Ay", "Month")
            onActivated: index => root.item.showMonth(index)
        }
        IconButton {
            icon.name: "chevron_right"
            text: Str.pick("Sonraki ay", "Next month")
            onClicked: root.item.showMonth(root.item.monthIndex + 1)
        }
    }
    Grid {
        id: grid
        Layout.fillWidth: true
        Layout.preferredWidth: 252
        columns: 7

        Repeater {
            model: Str.pick("Paz Pzt Sal Çar Per Cum Cmt", "Sun Mon Tue Wed Thu Fri Sat").split(" ")

            Caption {
                required property string modelData

                width: Math.floor(root.width / grid.columns)
                height: 24
                text: modelData
                horizontalAlignment: Text.AlignHCenter
            }
        }
        Repeater {
            model: root.cells.length

            ButtonBase {
                id: dateView

                required property int index
                readonly property var cell: root.cells[index]

                width: Math.floor(root.width / grid.columns)
                height: 32
                text: cell.day
                onClicked: root.item.toggleCell(index)

                background: ControlSurface {
                    control: dateView
                    color: dateView.cell.selected ? Theme.selected : "transparent"
                    border.color: dateView.cell.currentDay ? Theme.accent : "transparent"
                }
                contentItem: BodyText {
                    text: dateView.text
                    opacity: dateView.cell.active ? 1 : Theme.disabledOpacity
                    horizontalAlignment: Text.AlignHCenter
                }
            }
        }
    }
}

import QtQuick
import QtQuick.Layouts
import Velanto.Core
import Velanto.Geodata
import Velanto.Ui

// One data source in a list.
ButtonBase {
    id: root

    required property InspectDataSourceListItemView item

    text: item.title
    leftPadding: Theme.gap
    rightPadding: item.hasFilterButton ? 0 : Theme.gap
    onClicked: item.click()

    background: ControlSurface {
        control: root
        color: Theme.raised
        hoverColor: root.item.highlightColor
    }
    contentItem: RowLayout {
        spacing: Theme.gapSmall

        SpriteView {
            sprite: root.item.sprite
            color: Theme.icon
        }
        BodyText {
            Layout.fillWidth: true
            text: root.text
        }
        BodyText {
            visible: root.hovered && !filter.hovered
            text: root.item.description
            font: Theme.strongFont
        }
        Icon {
            visible: root.item.filled
            name: "format_color_fill"
            size: 16
            color: Theme.dimText

            HoverHelp {
                text: Str.pick("Poligonların içi boyanır", "Polygons are filled")
            }
        }
        IconButton {
            id: filter

            visible: root.item.hasFilterButton
            text: Str.filters
            icon.name: "filter_alt"
            icon.color: root.item.filtered ? Qt.rgba(0, 1, 0, hovered ? 0.45 : 1) : hovered ? "white" : "gray"
            onClicked: root.item.clickFilter()
        }
    }
}

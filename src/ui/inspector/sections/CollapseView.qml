import QtQuick
import QtQuick.Layouts
import Velanto.Ui

// A title that folds the elements below it away.
ColumnLayout {
    id: root

    required property InspectCollapse item

    spacing: Theme.gapSmall

    ListRow {
        Layout.fillWidth: true
        leftPadding: Theme.gapTiny
        text: root.item.title
        font: Theme.strongFont
        icon.name: root.item.open ? "expand_more" : "chevron_right"
        onClicked: root.item.click()
    }
    ElementColumn {
        visible: root.item.open
        container: root.item
    }
}

import QtQuick
import QtQuick.Layouts
import Velanto.Core
import Velanto.Home
import Velanto.Ui

// The name of a presentation, its mark for unsaved edits, and the line beneath.
ColumnLayout {
    id: root

    required property PresentBox box

    spacing: Theme.gapTiny

    RowLayout {
        spacing: Theme.gapSmall

        Heading {
            Layout.fillWidth: true
            Layout.maximumWidth: Math.ceil(implicitWidth)
            large: BuildInfo.isMobile
            text: root.box.name
        }
        Icon {
            visible: root.box.unsaved
            name: "save"
            size: Theme.headingSize
            color: Theme.warning

            HoverHelp {
                text: Str.pick("Sunucuya kaydedilmemiş değişiklikler var", "Has changes that are not on the server")
            }
        }
        Item {
            Layout.fillWidth: true
        }
    }
    // The data-source presentation is no work of the user's, so it says what it holds.
    Caption {
        Layout.fillWidth: true
        text: root.box.dataSource ? Str.dataSourcesHint : root.box.details
    }
}

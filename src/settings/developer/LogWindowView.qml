import QtQuick
import QtQuick.Layouts
import Velanto.Settings
import Velanto.Ui

// The log, which follows its newest entry unless it has been scrolled up.
DialogFrame {
    id: root

    readonly property LogWindow log: item as LogWindow

    panelWidth: 960

    AppListView {
        id: list

        property bool following: true

        Layout.fillWidth: true
        Layout.preferredHeight: root.height * 0.6
        spacing: Theme.gapTiny
        model: root.log.entries
        onMovementEnded: following = atYEnd
        onCountChanged: {
            if (following)
                Qt.callLater(positionViewAtEnd);
        }

        delegate: Row {
            id: entry

            required property string time
            required property int level
            required property string message

            Caption {
                id: clock

                width: 72
                topPadding: 2
                text: entry.time
            }
            BodyText {
                width: list.width - clock.width - Theme.gap
                text: entry.message
                color: [Theme.text, Theme.warning, Theme.danger][entry.level]
                wrapMode: Text.Wrap
            }
        }
    }
}

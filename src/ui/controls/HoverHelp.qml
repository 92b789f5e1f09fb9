import QtQuick
import QtQuick.Templates as T

// A line of help beside its parent, kept inside the window.
T.ToolTip {
    id: root

    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: parent ? parent.height + Theme.gapSmall : 0
    implicitWidth: Math.min(360, Math.ceil(implicitContentWidth) + leftPadding + rightPadding)
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    horizontalPadding: Theme.gapSmall
    verticalPadding: 6
    margins: Theme.gapSmall
    delay: 450
    enabled: false
    closePolicy: T.Popup.NoAutoClose

    contentItem: Caption {
        text: root.text
        color: Theme.text
        wrapMode: Text.Wrap
        elide: Text.ElideNone
    }
    background: Rectangle {
        radius: 6
        color: Theme.raised
        border.color: Theme.border
    }
}

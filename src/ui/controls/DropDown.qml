import QtQuick
import QtQuick.Templates as T
import Velanto.Ui

// A field that opens a list of options.
T.ComboBox {
    id: root

    // Optional icon names, one for each option.
    property var icons: []

    implicitWidth: implicitBackgroundWidth
    implicitHeight: Theme.controlHeight
    leftPadding: Theme.gap
    rightPadding: indicator.width
    font: Theme.bodyFont
    hoverEnabled: true
    opacity: enabled ? 1 : Theme.disabledOpacity

    InputClaim {
        active: root.popup.visible
    }

    background: FieldSurface {
        focused: root.visualFocus || root.down
        hovered: root.hovered
    }
    contentItem: BodyText {
        text: root.displayText
        font: root.font
    }
    indicator: Icon {
        x: root.width - width
        width: 32
        height: root.height
        visible: root.enabled
        name: "expand_more"
    }
    delegate: ListRow {
        required property int index

        width: ListView.view.width
        text: root.model, root.count, root.textAt(index)
        icon.name: root.icons[index] ?? ""
        highlighted: index === root.highlightedIndex
        focusPolicy: Qt.NoFocus
    }
    popup: T.Popup {
        y: root.height + Theme.gapTiny
        width: Math.max(root.width, 96)
        height: Math.min(contentItem.implicitHeight + 2 * padding, 320)
        padding: Theme.gapTiny
        margins: Theme.gapSmall

        background: Panel {
            radius: Theme.radius
        }
        contentItem: AppListView {
            implicitHeight: contentHeight
            spacing: 0
            model: root.delegateModel
            currentIndex: root.highlightedIndex
            highlightMoveDuration: 0
        }
    }
}

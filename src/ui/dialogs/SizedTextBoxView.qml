import QtQuick
import QtQuick.Layouts
import Velanto.Core
import Velanto.Ui

// A text box with a slider for the size of its letters.
InputBoxView {
    id: root

    readonly property AraEkranPaneli panel: item as AraEkranPaneli

    panelWidth: 720
    fontSize: panel.fontSize

    AppSlider {
        Layout.fillWidth: true
        Accessible.name: Str.size
        onMoved: root.panel.setSizeShare(value)
        Component.onCompleted: value = root.panel.fontSize / 100
    }
}

import QtQuick
import QtQuick.Layouts
import Velanto.Ui

// A slider and its number, under their caption.
ColumnLayout {
    id: root

    required property InspectSlider item

    spacing: 2

    Caption {
        Layout.fillWidth: true
        visible: text !== ""
        text: root.item.title
    }
    RowLayout {
        spacing: Theme.gap

        AppSlider {
            Layout.fillWidth: true
            from: root.item.from
            to: root.item.to
            value: root.item.value
            Accessible.name: root.item.title
            onMoved: root.item.slideTo(value)
        }
        AppTextField {
            objectName: "sliderNumber"
            Layout.preferredWidth: 72
            leftPadding: Theme.gapTiny
            rightPadding: Theme.gapTiny
            horizontalAlignment: TextInput.AlignHCenter
            text: root.item.text
            onTextEdited: root.item.edit(text)
            onEditingFinished: root.item.endEdit()
        }
    }
}

import QtQuick
import QtQuick.Layouts
import Velanto.Core
import Velanto.Ui

// The colour box, the code, a slider for each channel and some ready colours.
ColumnLayout {
    id: root

    required property InspectBigColorPicker item
    readonly property var setup: item.setup

    spacing: Theme.gapSmall

    ColorBox {
        Layout.fillWidth: true
        visible: root.setup.showColorBox
        picker: root.item
    }
    RowLayout {
        spacing: Theme.gapSmall

        ColorSwatch {
            implicitWidth: 56
            implicitHeight: Theme.controlHeight
            visible: root.setup.showPreview
            shown: root.item.color
        }
        AppTextField {
            Layout.fillWidth: true
            visible: root.setup.showCode
            text: root.item.code
            maximumLength: 9
            Accessible.name: Str.pick("Renk kodu", "Colour code")
            onEditingFinished: {
                root.item.assignCode(text);
                text = Qt.binding(() => root.item.code);
            }
        }
        AppButton {
            visible: root.setup.showToggle
            text: root.setup.showHsv ? "HSV" : "RGB"
            onClicked: root.item.toggleSliders()
        }
    }
    ColumnLayout {
        spacing: 0

        Repeater {
            // The channels in the order of `ColorValues`, with alpha last.
            model: [0, 1, 2, 4, 5, 6, 3]

            ChannelSlider {
                required property int modelData

                visible: channel === 3 ? root.setup.showAlpha : channel < 3 ? root.setup.showRgb : root.setup.showHsv
                picker: root.item
                channel: modelData
            }
        }
    }
    RowLayout {
        spacing: Theme.gapTiny

        Repeater {
            model: ["#FFFFFF", "#8A94A3", "#000000", "#E5484D", "#F2994A", "#F5D90A", "#2ECC9A", "#00B8D9", "#0884FB", "#8E4EC6"]

            ButtonBase {
                id: preset

                required property string modelData

                Layout.fillWidth: true
                implicitHeight: 24
                text: modelData
                onClicked: root.item.assignCode(modelData)

                background: ControlSurface {
                    control: preset
                    radius: 6
                    color: preset.modelData
                    border.color: Theme.border
                }
            }
        }
    }
}

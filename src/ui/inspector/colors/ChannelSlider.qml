import QtQuick
import QtQuick.Layouts
import Velanto.Ui

// The slider of one channel, whose track shows the colours that it leads to.
RowLayout {
    id: root

    required property InspectBigColorPicker picker
    required property int channel
    readonly property string letter: "RGBAHSV"[channel]

    function colorAt(value) {
        const c = Array.from(picker.channels);
        c[channel] = value;
        return channel < 4 ? Qt.rgba(c[0], c[1], c[2], letter === "A" ? value : 1) : Qt.hsva(c[4], c[5], c[6], 1);
    }

    spacing: Theme.gapSmall

    Caption {
        Layout.preferredWidth: Theme.gap
        text: root.letter
    }
    AppSlider {
        id: slider

        readonly property Gradient hues: HueRamp {
        }
        readonly property Gradient ramp: Ramp {
            from: root.colorAt(0)
            to: root.colorAt(1)
        }

        Layout.fillWidth: true
        implicitHeight: 28
        value: root.picker.channels[root.channel]
        trackGradient: root.letter === "H" ? hues : ramp
        Accessible.name: root.letter
        onMoved: root.picker.assign(root.channel, value)
    }
    Caption {
        Layout.preferredWidth: 28
        text: Math.round(slider.value * (root.letter === "H" ? 360 : root.channel < 4 ? 255 : 100))
        horizontalAlignment: Text.AlignRight
    }
}

import QtQuick
import Velanto.Ui

// A text of a chart: plain for the audience, a field while the chart is edited.
Item {
    id: root

    property string text
    property string hint
    property bool editable
    property color color: Theme.text
    property RegularExpressionValidator validator
    readonly property int textSize: 20

    signal edited(string text)

    implicitWidth: measure.advanceWidth + Theme.gapTiny
    implicitHeight: 40

    TextMetrics {
        id: measure
        text: root.text
        font.family: Theme.fontFamily
        font.pixelSize: root.textSize
    }
    BodyText {
        anchors.fill: parent
        visible: !root.editable
        text: root.text
        color: root.color
        font.pixelSize: root.textSize
        fontSizeMode: Text.Fit
        minimumPixelSize: Theme.captionSize
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
    }
    Loader {
        anchors.fill: parent
        active: root.editable
        sourceComponent: AppTextField {
            text: root.text
            placeholderText: root.hint
            validator: root.validator
            font: measure.font
            leftPadding: Theme.gapTiny
            rightPadding: Theme.gapTiny
            horizontalAlignment: TextInput.AlignHCenter
            onTextEdited: root.edited(text)
            // Shows again what was kept of the typing.
            onEditingFinished: text = Qt.binding(() => root.text)
        }
    }
}

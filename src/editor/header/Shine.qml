import QtQuick
import Velanto.Ui

// A band of light that sweeps across while this is visible: in the effects' bursts, or, where it shows work
// under way, again and again without pause. It keeps within corners as round as `radius`.
ShaderEffect {
    id: root

    property color color: "#30FFFFFF"
    property bool continuous: false
    property real radius: 0
    readonly property int sweepMs: 900

    // From 0, the band just left of the item, to 1, just right of it.
    property real ownProgress: 0
    // Hidden, it holds still: a shader's property that changes asks the window for a frame even then.
    readonly property real progress: continuous ? ownProgress : visible ? EffectBursts.sweep : 0
    readonly property vector3d tint: Qt.vector3d(color.r, color.g, color.b)
    readonly property real strength: color.a
    readonly property size size: Qt.size(width, height)

    fragmentShader: "qrc:/editor/shaders/Shine.frag.qsb"

    NumberAnimation on ownProgress  {
        from: 0
        to: 1
        duration: root.sweepMs
        loops: Animation.Infinite
        running: root.visible && root.continuous
    }
}

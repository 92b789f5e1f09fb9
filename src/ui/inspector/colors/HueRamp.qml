import QtQuick
import Velanto.Ui

// The circle of hues, from left to right.
Gradient {
    component Hue: GradientStop {
        property real hue

        position: hue
        color: Qt.hsva(hue, 1, 1, 1)
    }

    orientation: Gradient.Horizontal

    Hue {
        hue: 0
    }
    Hue {
        hue: 1 / 6
    }
    Hue {
        hue: 2 / 6
    }
    Hue {
        hue: 3 / 6
    }
    Hue {
        hue: 4 / 6
    }
    Hue {
        hue: 5 / 6
    }
    Hue {
        hue: 1
    }
}

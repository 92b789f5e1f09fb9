import QtQuick
import Velanto.Map
import Velanto.Ui

// For developers: how many name labels show, may show, and could show.
Caption {
    required property MarkerNameDrawer nameDrawer

    // Hidden with the diagnostics, it must not change: any change draws a frame.
    text: visible ? nameDrawer.counts : ""
    color: Theme.text
}

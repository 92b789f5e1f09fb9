import QtQuick
import Velanto.Map
import Velanto.Ui

// For developers: how many name labels show, may show, and could show.
Caption {
    required property MarkerNameDrawer nameDrawer

    text: nameDrawer.counts
    color: Theme.text
}

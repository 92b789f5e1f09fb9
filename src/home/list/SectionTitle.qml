import QtQuick
import Velanto.Ui

// The title above a part of the list.
Heading {
    large: true
    topPadding: Theme.gapHuge
    bottomPadding: Theme.gap
}

import QtQuick
import Velanto.Media
import Velanto.Ui

// One picture, or a pair side by side, in the media viewer.
Row {
    id: root

    required property PictureView element

    spacing: Theme.gapLarge

    Repeater {
        id: pictures
        model: root.element.pictures

        TitledPicture {
            required property ProgressivePicture modelData

            width: (root.width + root.spacing) / Math.max(1, pictures.count) - root.spacing
            height: root.height
            picture: modelData
            outlined: root.element.outlined
            keepsTitleRoom: root.element.pictures.some(shown => shown.title !== "")
        }
    }
}

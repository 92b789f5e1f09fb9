import QtQuick
import Velanto.Editor
import Velanto.Ui

// The toolbox: its categories from top to bottom, with a line between them.
Panel {
    id: root

    required property ToolBoxBehaviour toolbox

    width: categories.width + 2 * Theme.gapTiny
    height: categories.height + 2 * Theme.gapTiny
    visible: toolbox.shown

    Column {
        id: categories

        anchors.centerIn: parent
        spacing: 2

        Repeater {
            model: root.toolbox.categories

            Column {
                id: category

                required property ToolCategory item
                required property int index

                spacing: 2
                Accessible.role: Accessible.Grouping
                Accessible.name: item.name

                Divider {
                    width: Theme.controlHeight
                    visible: category.index > 0
                }
                Repeater {
                    model: category.item.views

                    VisualView {
                        required property ToolView item

                        visual: item
                    }
                }
            }
        }
    }
    InspectWindowTargetLocation {
        // The colour window opens to the left of this, and so beside the toolbox.
        x: root.width + 380
        y: Theme.barHeight
        targetName: "ColorBucketSettings"
    }
}

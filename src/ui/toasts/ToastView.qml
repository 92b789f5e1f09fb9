import QtQuick
import QtQuick.Layouts
import Velanto.Ui

// A toast, rising from the bottom edge. It takes no input.
Item {
    id: root

    required property PopupView item

    component Tint: ColorAnimation {
        duration: 200
    }

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: Math.round(root.height - (height + 84) * root.item.presence)
        width: row.width + 2 * Theme.gapLarge
        height: row.height + 2 * Theme.gap
        scale: root.item.presence
        radius: Theme.panelRadius
        color: root.item.backgroundColor
        Accessible.role: Accessible.AlertMessage
        Accessible.name: root.item.text

        Behavior on color  {
            Tint {
            }
        }

        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            opacity: Math.sin(Math.PI * root.item.shine)
            gradient: Gradient {
                orientation: Gradient.Horizontal

                GradientStop {
                    position: 0
                    color: "#00FFFFFF"
                }
                GradientStop {
                    position: root.item.shine
                    color: "#40FFFFFF"
                }
                GradientStop {
                    position: 1
                    color: "#00FFFFFF"
                }
            }
        }
        RowLayout {
            id: row
            anchors.centerIn: parent
            spacing: Theme.gapSmall

            SpriteView {
                visible: !empty
                sprite: root.item.icon
                color: root.item.iconColor
                rotation: root.item.loading ? turn.angle : 0

                TurnAround {
                    id: turn
                    enabled: root.item.loading
                    speed: 7.2
                }
            }
            // The whole text gives the size, while the part typed so far is what shows.
            BodyText {
                Layout.maximumWidth: Math.min(720, root.width - 96)
                visible: text !== ""
                text: root.item.text
                font: Theme.strongFont
                color: "transparent"
                wrapMode: Text.Wrap

                BodyText {
                    width: parent.width
                    text: parent.text.slice(0, Math.round(parent.text.length * root.item.typedShare))
                    font: parent.font
                    color: root.item.textColor
                    wrapMode: Text.Wrap
                    Accessible.ignored: true

                    Behavior on color  {
                        Tint {
                        }
                    }
                }
            }
        }
    }
}

#pragma once

#include "map/render/MapPainter.h"
#include "model/tree/IconData.h"
#include "ui/registry/Sprite.h"

/// The pictures that markers are drawn with. Each is one unit high.
namespace Dravik::VelantoConnect::MarkerPictures {

/// The colour that shows what is selected.
inline constexpr Color SelectionColor{8 / 255.0f, 132 / 255.0f, 251 / 255.0f, 1};

const AtlasPicture& Dot();
const AtlasPicture& Ring();
/// Its pivot is its tip.
const AtlasPicture& Pin();
/// Four arrows.
const AtlasPicture& Move();

/// Whether a picture keeps a marker's size on screen, or may fill the screen.
enum class Detail { Small, Large };
AtlasPicture Of(const Sprite& sprite, Detail detail);

/// Where the middle of a pin's head lies above its tip, and the head's width, as shares of its height.
inline constexpr float PinHeadHeight = 0.64f;
inline constexpr float PinHeadWidth = 0.72f;

/// A pin with an eye in its head, which faces the camera. `style` gives its size, colours and tilt.
void DrawPin(MapPainter& painter, Vector2 anchor, SpriteStyle style);
/// A round dot with a white rim, `size` marker units across.
void DrawDot(MapPainter& painter, Vector2 anchor, float size, Color color);

/// An opaque colour with `amount` taken off each channel.
Color Darkened(Color color, float amount);

} // namespace Dravik::VelantoConnect::MarkerPictures

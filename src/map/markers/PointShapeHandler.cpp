/*
 * Lays one shape or icon on the map, measured in map units. UpdateView takes the sprite, tilt and
 * size from the record; later moves and recolours touch just the stored position and tint. Without
 * a sprite, as after Destroy or for an unknown shape number, Draw does nothing.
 */
#include "map/markers/PointShapeHandler.h"

#include "core/state/Static.h"
#include "model/tree/MapMarkerData.h"
#include "platform/system/Log.h"
#include "ui/registry/RuntimeAssets.h"

namespace Dravik::VelantoConnect {

namespace {

constexpr float LeastAlpha = 0.1f;
constexpr float Flat = 90;

float PresenterTiltOf(IconCategory category)
{
    switch (category) {
    case IconCategory::Vehicles:
        return 20;
    case IconCategory::Humans:
    case IconCategory::Markers:
    case IconCategory::Environment:
    case IconCategory::Buildings:
        return 40;
    default:
        return Flat;
    }
}

std::optional<Sprite> SpriteOf(const MapMarkerData& marker)
{
    // -1 stands for an icon; other numbers index the shape list, and one outside it is logged and
    // yields no sprite.
    if (marker.ShapeId == -1)
        return RuntimeAssets::IconLoader().GetSprite(marker.IconData);

    const auto& shapes = RuntimeAssets::GetShapes();
    if (marker.ShapeId >= 0 && marker.ShapeId < std::ssize(shapes))
        return shapes[marker.ShapeId];
    Log::Error(QString("A marker has the unknown shape %1.").arg(marker.ShapeId));
    return std::nullopt;
}

} // namespace

void PointShapeHandler::UpdateView(const MapMarkerData& marker, Vector2 position)
{
    if (!marker.IsShapeElement)
        return Destroy();

    // The editor lays everything flat, and numbered shapes are flat in the presenter too; a
    // vehicle icon gets a tilt of 20 there.
    const float tilt =
        Static::IsEditor || marker.ShapeId != -1 ? Flat : PresenterTiltOf(marker.IconData.Category);
    m_sprite = SpriteOf(marker);
    m_position = position;
    // One that stands up would be seen edge-on from some headings.
    m_style = {.Size = marker.ShapeSize,
               .SizeUnit = SpriteStyle::Unit::Map,
               .Tilt = tilt,
               .FacesCamera = tilt != Flat};
    UpdateColor(marker.Color);
}

void PointShapeHandler::UpdateColor(Color color)
{
    // Alpha 0 becomes 0.1, so a fully transparent shape still shows faintly.
    m_style.Tint = color.WithAlpha(std::clamp(color.a, LeastAlpha, 1.0f));
}

std::vector<Vector2> PointShapeHandler::GetBounds() const
{
    // Pictures are one unit high, so a shape of size 10 reaches 5 up from its centre; the bounds
    // reach 10 and leave a margin.
    const Vector2 east{m_style.Size, 0};
    const Vector2 north{0, m_style.Size};
    return {m_position + east, m_position - east, m_position + north, m_position - north};
}

void PointShapeHandler::Draw(MapPainter& painter) const
{
    if (m_sprite)
        painter.DrawSprite(MarkerPictures::Of(*m_sprite, MarkerPictures::Detail::Large), m_position, m_style);
}

} // namespace Dravik::VelantoConnect

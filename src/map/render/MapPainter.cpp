#include "map/render/MapPainter.h"

#include "map/render/DistanceField.h"

#include <QtMath>

namespace Dravik::VelantoConnect {

namespace {

/// How far beyond the view the meshes reach, and how close to their edge the view may come, in altitudes.
/// The second leaves room for the largest pin whose anchor is out of view.
constexpr double RegionMargin = 0.45;
constexpr double LeastRegionMargin = 0.15;
/// Pins that are closer together than this share of their size show as one.
constexpr double SamePlaceShare = 1.0 / 3;
/// Room around a sprite's rim for its blurred edge.
constexpr float EdgeTexels = 3;

int DetailLevelFor(const MapCamera& camera)
{
    return std::ilogb(camera.UnitsPerPixel());
}

std::array<SpriteVertex, 4> CornersOf(const AtlasPicture& picture, const SpriteStyle& style)
{
    constexpr float Reach = DistanceField::ReachTexels;
    const float rim = std::min(style.RimWidth * picture.TexelsPerUnit, Reach - 2);
    const float softness = style.Softness * picture.TexelsPerUnit / 2;
    const float unused = std::max(Reach - rim - softness - EdgeTexels, 0.5f);
    const QRectF texels = QRectF(picture.Texels).adjusted(unused, unused, -unused, -unused);

    const float unitsPerTexel = style.Size / picture.TexelsPerUnit;
    const float turn = qDegreesToRadians(style.Rotation);
    const float tilt = qDegreesToRadians(style.Tilt);
    const Vector2 xAxis{std::cos(turn), std::sin(turn)};
    const Vector2 yAxis{-xAxis.y, xAxis.x};
    const Color manner{float(style.SizeUnit == SpriteStyle::Unit::Marker), float(style.FacesCamera),
                       rim / Reach, softness / Reach};

    const auto cornerAt = [&](QPointF texel) -> SpriteVertex {
        const QPointF fromPivot = (texel - picture.Texels.topLeft() - picture.Pivot) * unitsPerTexel;
        const Vector2 local =
            Vector2{float(fromPivot.x()), float(-fromPivot.y())} + style.Offset * style.Size;
        const Vector2 turned = xAxis * local.x + yAxis * local.y;
        return {.Offset = {turned.x, turned.y * std::sin(tilt), turned.y * std::cos(tilt)},
                .UnitsPerTexel = unitsPerTexel,
                .Texel = {float(texel.x()), float(texel.y())},
                .Tint = style.Tint,
                .RimTint = style.RimTint,
                .Manner = manner};
    };
    return {cornerAt(texels.topLeft()), cornerAt(texels.topRight()), cornerAt(texels.bottomLeft()),
            cornerAt(texels.bottomRight())};
}

} // namespace

DrawnRegion DrawnRegion::Around(const MapCamera& camera, float markerScale)
{
    const int level = DetailLevelFor(camera);
    return {camera.Footprint().Bounds.Grown(camera.Altitude * RegionMargin), level,
            markerScale * std::ldexp(1.0, level) / camera.UnitsPerPixel()};
}

bool DrawnRegion::Serves(const MapCamera& camera, float markerScale) const
{
    constexpr double Rounding = 1.001;
    return DetailLevel == DetailLevelFor(camera) && markerScale * Rounding >= LeastMarkerScale
           && Bounds.Contains(camera.Footprint().Bounds.Grown(camera.Altitude * LeastRegionMargin));
}

void MapPainter::FillArea(const Outline& ring, const AreaStyle& style)
{
    if (!Region.Bounds.Intersects(ring.Bounds()))
        return;

    const auto first = static_cast<std::uint32_t>(Areas.Vertices.size());
    AreaVertex vertex{
        {}, style.From, style.To, style.FadeStart, style.PulseStart, style.BeginAlpha, style.EndAlpha};
    for (const Vector2 point : ring.At(Region.DetailLevel).Points) {
        vertex.Position = point;
        Areas.Vertices.push_back(vertex);
    }
    for (const int index : ring.TrianglesAt(Region.DetailLevel))
        Areas.Indices.push_back(first + index);

    const bool pulses = style.PulseStart != AreaStyle::Never && style.BeginAlpha != style.EndAlpha;
    AnimatedUntil =
        std::max(AnimatedUntil, pulses ? AreaStyle::Never : style.FadeStart + AreaStyle::FadeSeconds);
}

void MapPainter::DrawLine(const Outline& line, const LineStyle& style)
{
    if (!Region.Bounds.Intersects(line.Bounds()))
        return;

    const auto& [points, travelled] = line.At(Region.DetailLevel);
    LineVertex vertex{
        .Width = style.Width, .Drop = style.Drop, .Tint = style.Tint, .ArrowTint = style.ArrowTint};
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vector2 start = points[i - 1];
        const Vector2 end = points[i];
        if (!Region.Bounds.Intersects(GroundBounds::Around(std::array{start, end})))
            continue;

        vertex.Length = Distance(start, end);
        vertex.Direction = vertex.Length > 0 ? (end - start) / vertex.Length : Vector2{1, 0};
        vertex.Travelled = travelled[i - 1];
        for (const Vector2 corner : {Vector2{-1, -1}, Vector2{-1, 1}, Vector2{1, -1}, Vector2{1, 1}}) {
            vertex.Position = corner.x < 0 ? start : end;
            vertex.Corner = corner;
            Lines.Vertices.push_back(vertex);
        }
        Lines.CloseQuad();
    }
    if (style.ArrowTint.a > 0)
        AnimatedUntil = AreaStyle::Never;
}

void MapPainter::DrawSprite(const AtlasPicture& picture, Vector2 anchor, const SpriteStyle& style)
{
    const float reach =
        style.SizeUnit == SpriteStyle::Unit::Map ? style.Size * (style.Offset.Length() + 2) : 0;
    if (!picture.Texels.isEmpty() && style.Size > 0 && Region.Bounds.Grown(reach).Contains(anchor))
        AddSprite(CornersOf(picture, style), anchor);
}

void MapPainter::DrawSprites(const AtlasPicture& picture, std::span<const Vector2> anchors,
                             const SpriteStyle& style)
{
    if (picture.Texels.isEmpty())
        return;

    const auto corners = CornersOf(picture, style);
    const double unit = style.SizeUnit == SpriteStyle::Unit::Marker ? Region.LeastMarkerScale : 1;
    const double cellSize = std::max(style.Size * unit * SamePlaceShare, std::ldexp(1.0, Region.DetailLevel));
    QSet<QPoint> takenCells;
    for (const Vector2 anchor : anchors) {
        if (!Region.Bounds.Contains(anchor))
            continue;
        const QPoint cell(qFloor(anchor.x / cellSize), qFloor(anchor.y / cellSize));
        if (!takenCells.contains(cell)) {
            takenCells.insert(cell);
            AddSprite(corners, anchor);
        }
    }
}

void MapPainter::AddSprite(std::array<SpriteVertex, 4> corners, Vector2 anchor)
{
    for (SpriteVertex& corner : corners) {
        corner.Anchor = anchor;
        Sprites.Vertices.push_back(corner);
    }
    Sprites.CloseQuad();
}

} // namespace Dravik::VelantoConnect

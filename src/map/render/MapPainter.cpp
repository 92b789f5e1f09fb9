/*
 * Turns outlines, lines and sprites into triangles, for a region larger than the view so that the
 * meshes outlast small camera moves. `DrawnRegion` decides when a region is used up and what the
 * next one covers. `MapPainter` gets its region in `Begin`, after which the drawing methods leave
 * out what lies outside and append the rest to shared meshes. Along the way they note how long the
 * result stays animated and what shading it needs.
 */
#include "map/render/MapPainter.h"

#include "map/render/DistanceField.h"

#include <QtMath>

namespace Dravik::VelantoConnect {

namespace {

/// How far beyond the view the meshes reach, and how close to their edge the view may come, in altitudes.
/// The second leaves room for the largest pin whose anchor is out of view.
constexpr double RegionMargin = 0.45;
// At an altitude of 100 the meshes reach 45 units beyond the view and are renewed once fewer than
// 15 are left, so the view can shift by 30 in between.
constexpr double LeastRegionMargin = 0.15;
/// Pins that are closer together than this share of their size show as one.
constexpr double SamePlaceShare = 1.0 / 3;
/// Room around a sprite's rim for its blurred edge.
constexpr float EdgeTexels = 3;

int DetailLevelFor(const MapCamera& camera)
{
    return std::ilogb(camera.UnitsPerPixel());
}

/// For each corner of a ring that ends with its first point, the step that moves both its sides out by 1.
std::vector<Vector2> OutwardsOf(std::span<const Vector2> ring)
{
    // Keeps a sharp corner from growing a spike.
    constexpr double LeastMitreDivisor = 0.5;

    std::vector<Vector2d> normals;
    double doubleArea = 0;
    for (std::size_t i = 1; i < ring.size(); ++i) {
        const Vector2d side = Vector2d(ring[i]) - Vector2d(ring[i - 1]);
        // The right-hand normal, which points outwards on a counterclockwise ring. A side of no
        // length keeps a zero normal, which avoids a division by zero.
        normals.push_back(side.IsZero() ? side : Vector2d{side.y, -side.x} / side.Length());
        doubleArea += Cross(Vector2d(ring[i]) - Vector2d(ring[0]), side);
    }
    // A ring without area has no outside. This also catches rings of fewer than two points, for
    // which `normals.back()` would be invalid.
    if (doubleArea == 0)
        return {};

    std::vector<Vector2> outwards;
    for (Vector2d before = normals.back(); const Vector2d after : normals) {
        // At a right angle, the normals (0, -1) and (1, 0) give a divisor of 1 and the step (1,
        // -1). The lower limit keeps steps from growing longer than 2. A clockwise ring has a
        // negative area, which turns the step around.
        const double divisor = std::max(1 + Dot(before, after), LeastMitreDivisor);
        outwards.push_back(Vector2((before + after) / std::copysign(divisor, doubleArea)));
        before = after;
    }
    return outwards;
}

std::array<SpriteVertex, 4> CornersOf(const AtlasPicture& picture, const SpriteStyle& style)
{
    constexpr float Reach = DistanceField::ReachTexels;
    const float rim = std::min(style.RimWidth * picture.TexelsPerUnit, Reach - 2);
    const float softness = style.Softness * picture.TexelsPerUnit / 2;
    // Trims the part of the border that stays clear: a rim of 4 and a softness of 2 texels leave
    // 16 - 4 - 2 - 3 = 7. At least half a texel goes, so that blending does not reach into
    // neighbouring pictures.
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
        // A tilt of 0 stands the sprite upright and 90 lays it flat. At 30, a height of 10 becomes
        // 5 north and 8.7 up.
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

DrawnRegion DrawnRegion::Next(const MapCamera& camera, float markerScale) const
{
    const int level = DetailLevelFor(camera);
    // The level's lowest altitude as a share of the camera's. Its highest is twice that.
    const double lowest = std::ldexp(1.0, level) / camera.UnitsPerPixel();

    // At 5 units per pixel the level is 2 and `lowest` is 0.8, so the level ends at 1.6 times the
    // altitude. When zooming out, the region is sized for that end, so that it lasts for the rest
    // of the level. When zooming in, the view only shrinks and the current altitude is enough.
    MapCamera widest = camera;
    if (camera.Altitude > Altitude)
        widest.Altitude *= 2 * lowest;
    return {widest.Footprint().Bounds.Grown(widest.Altitude * RegionMargin), level, markerScale * lowest,
            camera.Altitude};
}

bool DrawnRegion::Serves(const MapCamera& camera, float markerScale) const
{
    constexpr double Rounding = 1.001;
    // Needs the same detail, markers no smaller than the pins were thinned for, and enough margin
    // left around the view. The tolerance absorbs rounding at the level's lowest altitude.
    return DetailLevel == DetailLevelFor(camera) && markerScale * Rounding >= LeastMarkerScale
           && Bounds.Contains(camera.Footprint().Bounds.Grown(camera.Altitude * LeastRegionMargin));
}

void MapPainter::Begin(const DrawnRegion& region)
{
    Region = region;
    Pictures.clear();
    Areas.Clear();
    Lines.Clear();
    Sprites.Clear();
    LargestTexel = 0;
    AnimatedUntil = -1;
    IsShortLived = false;
    AreasPulse = false;
    LinesHaveArrows = false;
}

void MapPainter::FillArea(const Outline& ring, const AreaStyle& style)
{
    if (!Region.Bounds.Intersects(ring.Bounds()))
        return;

    // The outline's triangles count from 0, so their indices are shifted to where its points begin
    // in the shared mesh.
    const auto first = static_cast<std::uint32_t>(Areas.Vertices.size());
    AreaVertex vertex{
        {}, style.From, style.To, style.FadeStart, style.PulseStart, style.BeginAlpha, style.EndAlpha};
    for (const Vector2 point : ring.At(Region.DetailLevel).Points) {
        vertex.Position = point;
        Areas.Vertices.push_back(vertex);
    }
    for (const int index : ring.TrianglesAt(Region.DetailLevel))
        Areas.Indices.push_back(first + index);

    AreasPulse |= style.PulseStart != AreaStyle::Never && style.BeginAlpha != style.EndAlpha;
    AnimatedUntil = std::max(AnimatedUntil, style.FadeStart + AreaStyle::FadeSeconds);
    // The pulse's first half fades the fill in, also where the alpha swings no further.
    if (style.PulseStart != AreaStyle::Never)
        AnimatedUntil = std::max(AnimatedUntil, style.PulseStart + AreaStyle::FadeSeconds);
}

void MapPainter::FillBareArea(const Outline& ring, const AreaStyle& style)
{
    const auto first = static_cast<std::uint32_t>(Areas.Vertices.size());
    FillArea(ring, style);
    if (Areas.Vertices.size() == first)
        return;

    // A strip of one pixel around the fill, across which the colour fades out.
    const std::vector<Vector2> outwards = OutwardsOf(ring.At(Region.DetailLevel).Points);
    const auto count = static_cast<std::uint32_t>(outwards.size());
    const auto firstOfRim = static_cast<std::uint32_t>(Areas.Vertices.size());
    for (std::uint32_t i = 0; i < count; ++i) {
        // Copied before the `push_back`, which may move the vertices. The position stays that of
        // the fill, and only `Outward` differs.
        AreaVertex rim = Areas.Vertices[first + i];
        rim.Outward = outwards[i];
        Areas.Vertices.push_back(rim);

        // `outwards` has no entry for the closing point, so the last corner joins up with the
        // first: in a square, 3 is followed by 0.
        const std::uint32_t next = (i + 1) % count;
        Areas.Indices.insert(Areas.Indices.end(), {first + i, first + next, firstOfRim + i, firstOfRim + i,
                                                   first + next, firstOfRim + next});
    }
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
        // A segment of no length gets an arbitrary direction instead of a division by zero.
        vertex.Direction = vertex.Length > 0 ? (end - start) / vertex.Length : Vector2{1, 0};
        // Measured along the whole line, so skipping segments outside the region does not shift
        // what follows.
        vertex.Travelled = travelled[i - 1];
        for (const Vector2 corner : {Vector2{-1, -1}, Vector2{-1, 1}, Vector2{1, -1}, Vector2{1, 1}}) {
            vertex.Position = corner.x < 0 ? start : end;
            vertex.Corner = corner;
            Lines.Vertices.push_back(vertex);
        }
        Lines.CloseQuad();
    }
    if (style.ArrowTint.a > 0) {
        AnimatedUntil = AreaStyle::Never;
        LinesHaveArrows = true;
    }
}

void MapPainter::DrawSprite(const AtlasPicture& picture, Vector2 anchor, const SpriteStyle& style)
{
    // A sprite measured in map units may reach into the region from an anchor outside it: size 10
    // with an offset of length 1 allows for 30 units.
    const float reach =
        style.SizeUnit == SpriteStyle::Unit::Map ? style.Size * (style.Offset.Length() + 2) : 0;
    if (!picture.Texels.isEmpty() && style.Size > 0 && Region.Bounds.Grown(reach).Contains(anchor))
        AddSprite(PrepareSprite(picture, style), anchor);
}

void MapPainter::DrawSprites(const AtlasPicture& picture, std::span<const Vector2> anchors,
                             const SpriteStyle& style)
{
    if (picture.Texels.isEmpty())
        return;

    const auto corners = PrepareSprite(picture, style);
    // Thins the pins for the smallest marker scale the region serves, so that none is missing once
    // the markers have shrunk.
    const double unit = style.SizeUnit == SpriteStyle::Unit::Marker ? Region.LeastMarkerScale : 1;
    const double cellSize = std::max(style.Size * unit * SamePlaceShare, std::ldexp(1.0, Region.DetailLevel));
    QSet<QPoint> takenCells;
    takenCells.reserve(std::ssize(anchors));
    for (const Vector2 anchor : anchors) {
        if (!Region.Bounds.Contains(anchor))
            continue;
        // With size 30 and scale 2 a cell measures 20 units: at the same y, anchors at x = 41 and
        // 59 share cell 2, and only the first is drawn. Rounding down, not towards zero, keeps the
        // cells on both sides of 0 apart.
        const QPoint cell(qFloor(anchor.x / cellSize), qFloor(anchor.y / cellSize));
        if (!takenCells.contains(cell)) {
            takenCells.insert(cell);
            AddSprite(corners, anchor);
        }
    }
}

std::array<SpriteVertex, 4> MapPainter::PrepareSprite(const AtlasPicture& picture, const SpriteStyle& style)
{
    const bool keepsItsSize = style.SizeUnit == SpriteStyle::Unit::Marker;
    // Sprites in map units grow on screen as the camera zooms in, whatever the marker scale, so an
    // infinite texel size has the layer blend texels at any zoom.
    LargestTexel = std::max(LargestTexel, keepsItsSize ? style.Size / picture.TexelsPerUnit : INFINITY);
    return CornersOf(picture, style);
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

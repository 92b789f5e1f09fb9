#pragma once

#include "map/camera/MapCamera.h"
#include "map/render/GroundVertices.h"
#include "map/render/Outline.h"
#include "map/render/SpriteAtlas.h"

#include <span>

namespace Dravik::VelantoConnect {

/// The ground and the level of detail for which the meshes are made. They serve, unchanged, for as long as
/// the camera stays within it.
struct DrawnRegion
{
    GroundBounds Bounds;
    /// Details smaller than 2^level map units, which is less than a pixel, are left out.
    int DetailLevel = 0;
    /// The marker unit under the lowest camera of that level.
    double LeastMarkerScale = 0;
    /// Of the camera for which it was made.
    double Altitude = GroundBounds::Infinity;

    /// The region that takes over from this one. For a rising camera it covers the rest of the level's climb.
    DrawnRegion Next(const MapCamera& camera, float markerScale) const;
    bool Serves(const MapCamera& camera, float markerScale) const;
};

/// The colour of an area over time. Times are those of `MapDrawing::Clock`.
struct AreaStyle
{
    static constexpr float Never = 1e9f;
    /// area.vert knows this too.
    static constexpr float FadeSeconds = 1;

    Color To;
    Color From = To;
    float FadeStart = -FadeSeconds;
    /// From then on the alpha swings between the two below.
    float PulseStart = Never;
    float BeginAlpha = 0;
    float EndAlpha = 0;
};

struct LineStyle
{
    /// In marker units (`OtomatikBoyut`).
    float Width = 1;
    Color Tint;
    /// The colour of the arrows that travel along it; clear for none.
    Color ArrowTint = Color::Clear();
    /// How far below the ground it lies, in widths.
    float Drop = 0;
};

struct SpriteStyle
{
    enum class Unit { Marker, Map };

    float Size = 1;
    Unit SizeUnit = Unit::Marker;
    Color Tint = Color::White();
    Color RimTint = Color::Clear();
    /// These three are shares of the size.
    float RimWidth = 0;
    float Softness = 0;
    Vector2 Offset;
    /// Degrees from upright: at 90 it lies on the ground.
    float Tilt = 90;
    /// Degrees counter-clockwise.
    float Rotation = 0;
    /// Whether its top stays away from the camera, rather than to the north.
    bool FacesCamera = false;
};

/// A full-colour picture on the ground.
struct GroundPicture
{
    QImage Image;
    Vector2d Center;
    /// From the centre to the middle of the right edge, and of the top edge.
    Vector2d HalfWidth;
    Vector2d HalfHeight;
    float Opacity = 1;
};

/// Collects what the drawings of one layer show. Pictures lie lowest, then areas, lines and sprites.
class MapPainter
{
public:
    /// Starts afresh, but keeps the meshes' memory: they may be megabytes, and are remade during flights.
    void Begin(const DrawnRegion& region);

    void DrawPicture(const GroundPicture& picture) { Pictures.push_back(picture); }
    void FillArea(const Outline& ring, const AreaStyle& style);
    /// The same with a smooth edge, for an area that no line runs around.
    void FillBareArea(const Outline& ring, const AreaStyle& style);
    void DrawLine(const Outline& line, const LineStyle& style);
    void DrawSprite(const AtlasPicture& picture, Vector2 anchor, const SpriteStyle& style);
    /// The same sprite at many places, of which those that would cover one another are drawn once.
    void DrawSprites(const AtlasPicture& picture, std::span<const Vector2> anchors, const SpriteStyle& style);
    /// For a drawing that will look different in the next frame.
    void DrawAgainNextFrame() { IsShortLived = true; }

    DrawnRegion Region;
    std::vector<GroundPicture> Pictures;
    Mesh<AreaVertex> Areas;
    Mesh<LineVertex> Lines;
    Mesh<SpriteVertex> Sprites;
    /// Of all the sprites, in marker units. Infinite if one of them grows as the camera comes closer.
    float LargestTexel = 0;
    /// Until this time the shaders animate the meshes, and so frames must be drawn.
    float AnimatedUntil = -1;
    /// Whether areas pulse, for ever. Their alpha swings slowly and needs fewer frames than motion does.
    bool AreasPulse = false;
    bool IsShortLived = false;
    bool LinesHaveArrows = false;

private:
    std::array<SpriteVertex, 4> PrepareSprite(const AtlasPicture& picture, const SpriteStyle& style);
    void AddSprite(std::array<SpriteVertex, 4> corners, Vector2 anchor);
};

} // namespace Dravik::VelantoConnect

#include "map/offline/TileCollector.h"

#include "map/camera/PresentCamera.h"
#include "map/tiles/TileGrid.h"

#include <QtMath>

namespace Dravik::VelantoConnect {

namespace {

/// A stretch of a flight is short enough when the camera's distance changes by at most an eighth of a zoom
/// level and it moves and turns by little more than a pixel's worth of the tiles around it. Shorter ones
/// only cost time: each covers all that the camera may see in it.
const double LongestDistanceRatio = std::exp2(1.0 / 8);
constexpr double LongestMoveShare = 1.0 / 8;
constexpr double LongestTurnDegrees = 2;
constexpr int DeepestSplit = 20;
/// The headings of a turn are looked at this far apart; what the camera sees in between lies within the
/// arc's height of what it sees at them.
constexpr double HeadingStepDegrees = 1;
/// Beyond the rounding of the streamer's own sums.
constexpr double RoundingShare = 1e-9;

Vector2d Turned(Vector2d corner, double cosine, double sine)
{
    // At heading h the camera's right is (cos h, -sin h) and its forward (sin h, cos h).
    return {corner.x * cosine + corner.y * sine, corner.y * cosine - corner.x * sine};
}

} // namespace

TileCollector::TileCollector(const MapCamera& camera, QSizeF presenterWindow)
    : m_presenterWindow(presenterWindow)
{
    MapCamera unit = camera;
    unit.Position = {};
    unit.Altitude = 1;
    unit.Heading = 0;
    m_unitCorners = unit.Footprint().Corners;
    for (const Vector2d corner : m_unitCorners)
        m_unitReach = std::max(m_unitReach, corner.Length());
}

void TileCollector::CollectPose(const MapCamera& camera, int mapType)
{
    if (!(camera.Altitude > 0))
        return;
    const int zoomLevel = TileGrid::ZoomLevelAt(camera.Altitude);
    AddRange(TileGrid::TileRange(camera.Footprint().Bounds, zoomLevel), zoomLevel, mapType);
    ++m_poses;
}

void TileCollector::CollectStay(const MapCamera& camera, int mapType)
{
    CollectStretch({camera.Position, camera.Position, camera.Altitude, camera.Altitude,
                    camera.Heading + PresentCamera::SwayDegrees, camera.Heading},
                   mapType);
}

FlightPath TileCollector::CollectFlightTo(MapCamera& camera, Vector3d pose, double heading, int mapType)
{
    // The presenter rises on the way unless it sees the target when it sets off, which depends on its window
    // and on how far it has swayed; where those could differ, both ways are collected.
    MapCamera presenter = camera;
    bool canSee = false;
    bool canMiss = false;
    for (const QSizeF size : {camera.Viewport.size(), m_presenterWindow}) {
        for (const double sway : {0.0, PresentCamera::SwayDegrees}) {
            presenter.Viewport = {{}, size};
            presenter.Heading = camera.Heading + sway;
            (presenter.Sees({pose.x, pose.z}) ? canSee : canMiss) = true;
        }
    }
    for (const bool isTargetInView : {true, false}) {
        if (isTargetInView ? canSee : canMiss)
            CollectFlight(camera, FlightPath(camera, pose, isTargetInView), heading, mapType);
    }

    presenter.Viewport = {{}, m_presenterWindow};
    presenter.Heading = camera.Heading;
    const FlightPath usual(presenter, pose);
    camera.SetPose(pose);
    camera.Heading = heading;
    return usual;
}

void TileCollector::CollectFlight(const MapCamera& start, const FlightPath& path, double targetHeading,
                                  int mapType)
{
    CollectFlightBetween(start, path, targetHeading, mapType, 0, 1, 0);
}

void TileCollector::CollectFlightBetween(const MapCamera& start, const FlightPath& path, double targetHeading,
                                         int mapType, double from, double to, int depth)
{
    const auto headingAt = [&](double progress) { return LerpAngle(start.Heading, targetHeading, progress); };
    const double middle = (from + to) / 2;
    const double distances[] = {path.AltitudeAt(from), path.AltitudeAt(middle), path.AltitudeAt(to)};
    const double nearest = std::ranges::min(distances);
    const double farthest = std::ranges::max(distances);
    const Vector2d first = path.PositionAt(from);
    const Vector2d last = path.PositionAt(to);
    const double firstHeading = headingAt(from);
    const double lastHeading = headingAt(to);

    const bool isShort = farthest <= nearest * LongestDistanceRatio
                         && Distance(first, last) <= nearest * LongestMoveShare
                         && std::abs(lastHeading - firstHeading) <= LongestTurnDegrees;
    if (isShort || depth >= DeepestSplit) {
        // The ground position and the distance change steadily within a stretch, and the heading evenly.
        CollectStretch({first, last, nearest, farthest,
                        std::min(firstHeading, lastHeading) + PresentCamera::SwayDegrees,
                        std::max(firstHeading, lastHeading)},
                       mapType);
        return;
    }
    CollectFlightBetween(start, path, targetHeading, mapType, from, middle, depth + 1);
    CollectFlightBetween(start, path, targetHeading, mapType, middle, to, depth + 1);
}

void TileCollector::CollectStretch(const Stretch& stretch, int mapType)
{
    if (!(stretch.Nearest > 0))
        return;
    ++m_poses;
    // A farther camera calls for a coarser level.
    for (int zoomLevel = TileGrid::ZoomLevelAt(stretch.Farthest);
         zoomLevel <= TileGrid::ZoomLevelAt(stretch.Nearest); ++zoomLevel) {
        const auto [nearest, farthest] = TileGrid::DistancesOf(zoomLevel);
        const double from = std::max(nearest, stretch.Nearest);
        const double to = std::min(farthest, stretch.Farthest);
        if (from <= to)
            AddRange(TileGrid::TileRange(BoundsOf(stretch, from, to), zoomLevel), zoomLevel, mapType);
    }
}

GroundBounds TileCollector::BoundsOf(const Stretch& stretch, double nearest, double farthest) const
{
    // A corner's ground point is the camera's position plus the distance times the corner's turned offset, so
    // for one heading all that the stretch may see lies between these combinations of its ends.
    const double turn = stretch.LastHeading - stretch.FirstHeading;
    const int steps = std::max(1, int(std::ceil(turn / HeadingStepDegrees)));
    GroundBounds bounds;
    for (int step = 0; step <= steps; ++step) {
        const double heading = qDegreesToRadians(stretch.FirstHeading + turn * step / steps);
        const double cosine = std::cos(heading);
        const double sine = std::sin(heading);
        for (const Vector2d corner : m_unitCorners) {
            const Vector2d offset = Turned(corner, cosine, sine);
            for (const Vector2d position : {stretch.From, stretch.To}) {
                bounds.Include(position + offset * nearest);
                bounds.Include(position + offset * farthest);
            }
        }
    }
    const double arcHeight = 1 - std::cos(qDegreesToRadians(turn / steps) / 2);
    return bounds.Grown(m_unitReach * farthest * (arcHeight + RoundingShare));
}

void TileCollector::AddRange(QRect range, int zoomLevel, int mapType)
{
    if (range.isEmpty())
        return;
    // Stretches that follow one another mostly see the same tiles; only those beyond the last range are new.
    QRect& last = m_lastRanges[{zoomLevel, mapType}];
    if (last.contains(range))
        return;
    TileSet& level = m_tiles[zoomLevel];
    for (int x = range.left(); x <= range.right(); ++x) {
        for (int y = range.top(); y <= range.bottom(); ++y) {
            if (!last.contains(x, y))
                level.insert({zoomLevel, {x, y}, mapType});
        }
    }
    last = range;
}

} // namespace Dravik::VelantoConnect

#pragma once

#include "map/camera/FlightPath.h"
#include "map/tiles/TileIdentifier.h"

#include <QRect>

#include <map>

namespace Dravik::VelantoConnect {

/// Gathers, by zoom level, the tiles that the presenter's camera calls for, without drawing anything. A pose
/// adds what the streamer asks for when a frame shows that pose; a stay or a flight adds what it asks for at
/// any moment of it, whenever its frames fall and however far the camera sways.
class TileCollector
{
public:
    /// Every pose collected has the camera's viewport and pitch, which may be wider than the presenter's
    /// window.
    TileCollector(const MapCamera& camera, QSizeF presenterWindow);

    /// The tiles of the camera's view, as the streamer calls for them.
    void CollectPose(const MapCamera& camera, int mapType);
    /// The tiles of the camera at rest, swaying as the presenter's may.
    void CollectStay(const MapCamera& camera, int mapType);
    /// The tiles of every way that the presenter may fly from the camera to the pose, turning to the heading,
    /// and moves the camera there. Gives the way that it flies when it does not sway.
    FlightPath CollectFlightTo(MapCamera& camera, Vector3d pose, double heading, int mapType);

    /// The stretches of the flights and stays collected so far, each as one pose.
    int Poses() const { return m_poses; }
    const std::map<int, TileSet>& ByLevel() const { return m_tiles; }

private:
    /// Where the camera may be in a stretch of time: anywhere between two ground points, two distances and
    /// two headings.
    struct Stretch
    {
        Vector2d From;
        Vector2d To;
        double Nearest = 0;
        double Farthest = 0;
        double FirstHeading = 0;
        double LastHeading = 0;
    };

    void CollectFlight(const MapCamera& start, const FlightPath& path, double targetHeading, int mapType);
    void CollectStretch(const Stretch& stretch, int mapType);
    void CollectFlightBetween(const MapCamera& start, const FlightPath& path, double targetHeading,
                              int mapType, double from, double to, int depth);
    GroundBounds BoundsOf(const Stretch& stretch, double nearest, double farthest) const;
    void AddRange(QRect range, int zoomLevel, int mapType);

    /// The ground under the viewport's corners as seen from a unit distance at heading 0, towards the
    /// right and forward.
    std::array<Vector2d, 4> m_unitCorners;
    QSizeF m_presenterWindow;
    double m_unitReach = 0;
    std::map<int, TileSet> m_tiles;
    /// The last range added for each level and base map, all of whose tiles are in the set.
    std::map<std::pair<int, int>, QRect> m_lastRanges;
    int m_poses = 0;
};

} // namespace Dravik::VelantoConnect

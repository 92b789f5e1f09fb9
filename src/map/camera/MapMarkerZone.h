#pragma once

#include "map/camera/GroundBounds.h"
#include "platform/loop/SingletonBase.h"

#include <QRectF>

#include <vector>

namespace Dravik::VelantoConnect {

/// The part of the window in which the cameras frame markers: the map without the rim that bars and tool
/// panels lie over. Sizes are in logical pixels.
class MapMarkerZone : public Single::SingletonBase<MapMarkerZone>
{
public:
    /// The size of one cell of the occupancy grid.
    static constexpr QSize marker_boyutu{64, 64};

    MapMarkerZone();

    void Place(const QRectF& mapInWindow, QSizeF windowSize);
    double GetWidth() const { return gorunur_bolge.width(); }
    double GetHeight() const { return gorunur_bolge.height(); }
    /// Clears the occupancy grid.
    void Sifirla();

    /// The pose from which `bounds` shows in the zone. A larger `margin` factor stands further back.
    Vector3d PoseThatFrames(const GroundBounds& bounds, double margin) const;

    /// The zone, in window coordinates.
    QRectF gorunur_bolge;
    /// The grid's cells across and down.
    QSize marker_adedi;
    /// Which cells are taken, row by row.
    std::vector<bool> gridler;

private:
    QSizeF m_windowSize;
};

} // namespace Dravik::VelantoConnect

/*
 * Derives the framing zone and its grid from the map's place in the window, and finds the altitude
 * at which given bounds fit the zone.
 */
#include "map/camera/MapMarkerZone.h"

#include "map/camera/MapCamera.h"

#include <QtMath>

namespace Dravik::VelantoConnect {

namespace {

constexpr double RimShare = 0.1;

} // namespace

MapMarkerZone::MapMarkerZone()
{
    // A default viewport makes the zone usable before the first call to Place.
    const QRectF viewport = MapCamera().Viewport;
    Place(viewport, viewport.size());
}

void MapMarkerZone::Place(const QRectF& mapInWindow, QSizeF windowSize)
{
    const QSizeF rim = mapInWindow.size() * RimShare;
    m_windowSize = windowSize;
    // A map of 1280 by 720 loses 128 and 72 on each side, leaving 1024 by 576, or 16 by 9 cells.
    gorunur_bolge = mapInWindow.adjusted(rim.width(), rim.height(), -rim.width(), -rim.height());
    marker_adedi = {qCeil(GetWidth() / marker_boyutu.width()), qCeil(GetHeight() / marker_boyutu.height())};
    // Comes last, as it sizes the grid by the new cell counts.
    Sifirla();
}

void MapMarkerZone::Sifirla()
{
    gridler.assign(std::size_t(marker_adedi.width()) * marker_adedi.height(), false);
}

Vector3d MapMarkerZone::PoseThatFrames(const GroundBounds& bounds, double margin) const
{
    const Vector2d extents = bounds.Size() / 2;
    const double aspect = m_windowSize.width() / m_windowSize.height();
    // A single point gives altitude 0, so the cameras limit the result.
    const double altitude = extents.x > extents.y ? m_windowSize.width() / GetWidth() * extents.x
                                                  : m_windowSize.height() / GetHeight() * extents.y * aspect;
    return {bounds.Center().x, altitude * margin, bounds.Center().y};
}

} // namespace Dravik::VelantoConnect

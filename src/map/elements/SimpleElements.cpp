/*
 * Holds the small element kinds: stop labels, legend rows, frames and a plain card. Each fills its
 * look in SetContext, mostly through LookOf, and differs in how OnUpdate makes a row of it. Labels
 * adjust the default row, legend rows need no camera, and frames span several projected positions.
 */
#include "map/elements/SimpleElements.h"

#include "core/text/StringExtensions.h"
#include "model/tree/MapMarkerData.h"
#include "platform/motion/Ease.h"

#include <QPolygonF>

namespace Dravik::VelantoConnect {

namespace {

constexpr double NamelessStopScale = 0.4;
constexpr double FrameFadeSeconds = 0.5;

OverlayLook LookOf(const MapElementData& data)
{
    return {.Title = StringExtensions::ToUpperLocal(data.Title), .Tint = data.Color.WithAlpha(1).ToQColor()};
}

} // namespace

MapLineElement::MapLineElement()
    : MapElement({.View = ElementView::StopLabel})
{}

void MapLineElement::SetContext(const MapElementData& data)
{
    ++PivotOrder;
    // This replaces the whole look, picture included, so it has to come before LoadPicture.
    m_look = LookOf(data);
    LoadPicture(data.MediaIcon);
}

std::optional<OverlayRow> MapLineElement::OnUpdate(const MapCamera& camera)
{
    auto row = MapElement::OnUpdate(camera);
    // The test is for the file and not the loaded picture, so a label does not shrink while its
    // preview is on the way. Half a second in, the eased share is 0.75 and the zoom 0.55; after
    // one second it stays at 0.4.
    if (row && m_look.Title.isEmpty() && !PictureFile())
        row->Zoom = std::lerp(1.0, NamelessStopScale, Eased(Ease::OutQuad, row->Age));
    return row;
}

MapLejantElement::MapLejantElement()
    : MapElement({.View = ElementView::Legend, .CustomContent = true, .StartActive = true})
{}

void MapLejantElement::SetContext(const MapElementData& data)
{
    m_look = LookOf(data);
    // Path is tested first, so a path that is also a group gets the path's icon.
    if (data.MapMarkerData && data.MapMarkerData->MarkerType == MarkerType::Path)
        m_look.IconName = "remove";
    else if (data.MapMarkerData && data.MapMarkerData->IsGroupMarker)
        m_look.IconName = "place";
}

std::optional<OverlayRow> MapLejantElement::OnUpdate(const MapCamera&)
{
    return OverlayRow{.Id = Id, .Look = m_look};
}

OverlayMapElement::OverlayMapElement()
    : MapElement({.View = ElementView::Frame, .CustomContent = true})
{}

void OverlayMapElement::SetContext(const MapElementData& data)
{
    m_positions = data.Positions;
    m_look = LookOf(data);
}

std::optional<OverlayRow> OverlayMapElement::OnUpdate(const MapCamera& camera)
{
    QPolygonF screenCords;
    for (const Vector2 position : m_positions) {
        // Positions that cannot be projected are left out, and the frame closes around the rest.
        if (const auto point = camera.Project(position))
            screenCords << *point;
    }
    if (screenCords.isEmpty() || m_look.Title.isEmpty())
        return std::nullopt;
    return OverlayRow{.Id = Id,
                      .Place = screenCords.boundingRect(),
                      .Look = m_look,
                      .Fade = std::min(Age() / FrameFadeSeconds, 1.0)};
}

MapFavoriteElement::MapFavoriteElement()
    : MapElement({.View = ElementView::PointCard})
{}

void MapFavoriteElement::SetContext(const MapElementData& data)
{
    // Unlike LookOf, this keeps the title's case and the colour's alpha.
    m_look = {.Title = data.Title, .Tint = data.Color.ToQColor()};
}

} // namespace Dravik::VelantoConnect

/*
 * Turns a scene's public places into icon rows over the map. Show keeps the places whose category
 * has an icon and prepares their looks once. LateUpdate then projects those in sight, frame by
 * frame, while the zoom is high enough.
 */
#include "map/elements/MapIconFactory.h"

namespace Dravik::VelantoConnect {

namespace {

/// The icon of each OpenStreetMap feature class.
const QHash<QString, QString> MapIconPairs{
    {"attraction", "local_see"},    {"castle", "account_balance"},   {"embassy", "flag"},
    {"hospital", "local_hospital"}, {"library", "local_library"},    {"mall", "local_mall"},
    {"memorial", "local_florist"},  {"museum", "account_balance"},   {"park", "nature_people"},
    {"pitch", "directions_run"},    {"public_building", "business"}, {"ruins", "landscape"},
    {"theatre", "theaters"},        {"tourist_info", "info"},        {"tower", "settings_input_antenna"},
    {"town_hall", "location_city"}, {"university", "school"},        {"viewpoint", "visibility"},
    {"water_tower", "opacity"},
};

} // namespace

MapIconFactory::MapIconFactory(const MapCamera& camera, const ZoomScriptableData& zoomData)
    : m_camera(camera)
    , m_zoomData(zoomData)
{}

void MapIconFactory::Show(const std::vector<MapIconData>& icons)
{
    m_instantiatedViews.clear();
    for (const MapIconData& icon : icons) {
        // The check comes first because a lookup of an unknown key would give an empty icon name
        // instead of failing.
        if (MapIconPairs.contains(icon.Category))
            m_instantiatedViews.push_back(
                {icon.Coordinate, {.Title = icon.Name, .IconName = MapIconPairs[icon.Category]}});
    }
}

void MapIconFactory::LateUpdate()
{
    std::vector<OverlayRow> rows;
    // The id is the position in the list, so it stays with its icon until the next Show. Below
    // zoom 15 the loop does not start and the model gets an empty list.
    for (int id = 0; m_zoomData.Zoom >= zoomLevelForVisibility && id < std::ssize(m_instantiatedViews);
         ++id) {
        const MapIconViewPair& icon = m_instantiatedViews[id];
        if (m_camera.Sees(icon.Coordinate))
            rows.push_back({id, QRectF(*m_camera.Project(icon.Coordinate), QSizeF(0, 0)), icon.Look});
    }
    Views.Show(rows);
}

} // namespace Dravik::VelantoConnect

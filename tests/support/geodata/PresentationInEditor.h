#pragma once

#include "core/scenes/SceneListView.h"
#include "core/state/Static.h"
#include "map/tiles/MapStreamer.h"
#include "model/Records.h"
#include "server/session/ApplicationContainer.h"
#include "support/geodata/GeodataSamples.h"
#include "support/storage/SignedInDevice.h"
#include "support/ui/DialogWindow.h"

namespace Dravik::VelantoConnect::Testing {

/// A presentation as the editor would have it open: one group with the scenes "West" and "East", each holding
/// one square polygon, and "West" active.
class PresentationInEditor : public SignedInDevice
{
protected:
    PresentationInEditor()
    {
        Static::IsMobile = false;
        MapStreamer::use_online = false;
        Static::InitImporterTypeNames();
        m_present->Id = 1;
        m_present->UserId = ApplicationContainer::UserId();
        m_group->Scenes = {m_west, m_east};
        m_present->RootGroup->Groups = {m_group};
        m_present->RootGroup->LinkChildren();
        Static::ActivePresent = m_present;
        SceneListView::SetActiveScene(m_west);
    }

    /// The polygon reaches from `longitude` two degrees to the east, and from latitude 39 to 41.
    static ScenePtr SceneWithSquare(int id, const QString& name, double longitude)
    {
        const auto square = std::make_shared<MapMarkerData>();
        square->Name = name;
        square->MarkerType = MarkerType::Polygon;
        square->Coordinates = {At(longitude, 39), At(longitude + 2, 39), At(longitude + 2, 41),
                               At(longitude, 41)};
        const ScenePtr scene = ToSceneData(square, ApplicationContainer::UserId());
        scene->Id = id;
        return scene;
    }

    /// The names of a scene's markers; a group marker's is followed by its number of pins.
    static QString MarkerNames(const ScenePtr& scene)
    {
        QStringList names;
        for (const MarkerPtr& marker : scene->MapData->MapMarkers)
            names += marker->IsGroupMarker
                         ? QString("%1(%2)").arg(marker->Name).arg(marker->Coordinates.size())
                         : marker->Name;
        return names.join(' ');
    }

    PresentPtr m_present = std::make_shared<PresentData>();
    GroupPtr m_group = std::make_shared<GroupData>();
    ScenePtr m_west = SceneWithSquare(901, "West", 29);
    ScenePtr m_east = SceneWithSquare(902, "East", 39);
};

} // namespace Dravik::VelantoConnect::Testing

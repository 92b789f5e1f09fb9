/*
 * Keeps three headings in step: the one the user picks, the one the camera flies to and the one
 * stored. A user's choice passes through TurnTo and then Store, while a scene change only calls
 * TurnTo. The needle follows the camera's live heading, negated.
 */
#include "map/camera/CompassController.h"

#include "core/scenes/SceneListView.h"
#include "core/state/EventManager.h"
#include "core/state/Static.h"
#include "core/text/STR.h"
#include "model/Records.h"
#include "storage/editing/Permissions.h"
#include "storage/editing/TreeEditing.h"

namespace Dravik::VelantoConnect {

CompassController::CompassController(EditorCamera& camera)
    : m_camera(camera)
{
    // Turning is a flight of its own, so it must come before the flight to the scene.
    EventManager::OnSceneChanged.Attach(this, &CompassController::OnSceneChanged, SceneChangedOrder::Compass);
}

QString CompassController::directionName(int heading)
{
    // West is negative here: -90 gives the name, while 270 matches no key and comes out as "270°".
    const std::map<int, QString> directionsByAngles{
        {0, STR::NORTH()},   {45, STR::NORTH() + STR::EAST()},
        {90, STR::EAST()},   {135, STR::SOUTH() + STR::EAST()},
        {180, STR::SOUTH()}, {-135, STR::SOUTH() + STR::WEST()},
        {-90, STR::WEST()},  {-45, STR::NORTH() + STR::WEST()},
    };
    const auto direction = directionsByAngles.find(heading);
    return direction != directionsByAngles.end() ? direction->second : QString("%1°").arg(heading);
}

void CompassController::rotateCameraToAngle(int heading)
{
    if (!Static::IsEditor)
        return;
    Guarded([&] {
        // Turning comes before storing, so the camera turns even when the edit is refused.
        TurnTo(heading);
        Store(heading);
    });
}

void CompassController::Start()
{
    // A scene that was opened with the screen has been turned to already, and is being flown to.
    if (!m_camera.IsFlying())
        OnSceneChanged();
}

void CompassController::LateUpdate()
{
    if (std::exchange(m_needleAngle, -m_camera.Camera.Heading) != m_needleAngle)
        emit needleAngleChanged();
}

void CompassController::OnSceneChanged()
{
    if (Static::ActivePresent)
        TurnTo(CameraRig::StoredHeading());
}

void CompassController::TurnTo(int heading)
{
    m_camera.RotateToTarget(heading);
    // Takes the target at once, so the direction text names the new heading while the camera is
    // still turning.
    m_heading = heading;
    emit headingChanged();
}

void CompassController::Store(int heading)
{
    if (const ScenePtr scene = SceneListView::ActiveScene()) {
        // A refusal ends the call: with a scene active, the presentation's start heading is never
        // changed in its place.
        if (!TryToEdit(*scene))
            return;
        scene->MapData->CameraRotation = heading;
        Save(scene);
    } else if (const PresentPtr present = Static::ActivePresent; present && TryToEdit(*present)) {
        present->Properties.StartRotation = heading;
        Save(present, true);
    }
}

} // namespace Dravik::VelantoConnect

/*
 * Answers questions about the mouse and keyboard from the live input state, so an answer holds for
 * the current frame. `IsRaycastResultEmpty` stands before the ground cast and the point lookups,
 * and Control decides which lookup a click uses. `ClickDetector` alone keeps state, the place of
 * the last press, so it has to see a press before it is asked about the release.
 */
#include "editor/mapping/MapInput.h"

#include "map/camera/MapCamera.h"
#include "map/markers/MapMarkersContainer.h"
#include "media/video/VideoPlayerManager.h"
#include "platform/input/Input.h"
#include "ui/dialogs/RayBlocker.h"
#include "ui/inspector/windows/InspectWindow.h"
#include "ui/menus/ContextMenu.h"

#include <QLineF>

namespace Dravik::VelantoConnect {

bool MapInput::IsKeyboardCanBeUsed()
{
    return InspectWindow::TotalWindowCount() == 0 && RayBlocker::Count() == 0
           && !VideoPlayerManager::IsPlaying();
}

bool MapInput::IsInputFree()
{
    return !Input::IsTextFieldFocused() && !ContextMenu::ActiveContextContainer();
}

bool MapInput::IsRaycastResultEmpty()
{
    // The camera test also protects the callers, which dereference `ActiveCamera` as soon as this
    // returns true.
    return Harita::ActiveCamera && IsKeyboardCanBeUsed() && !Input::IsPointerOverUi();
}

bool MapInput::IsControlHeld()
{
    return Input::GetKey(KeyCode::LeftControl) || Input::GetKey(KeyCode::RightControl);
}

std::optional<Vector2> MapInput::CastRay()
{
    if (!IsRaycastResultEmpty())
        return std::nullopt;
    return Vector2(Harita::ActiveCamera->GroundUnderPointer());
}

Nokta* MapInput::PointUnderPointer()
{
    if (!IsRaycastResultEmpty())
        return nullptr;
    return MapMarkersContainer::Instance()->PointAt(Harita::ActiveCamera->Pointer());
}

Nokta* MapInput::enYakinNoktayiBul()
{
    const auto ground = CastRay();
    return ground ? MapMarkersContainer::Instance()->NearestPoint(*ground) : nullptr;
}

Nokta* MapInput::FindTargetCollider()
{
    return IsControlHeld() ? enYakinNoktayiBul() : PointUnderPointer();
}

void ClickDetector::WatchPress(bool counts)
{
    // A press that does not count clears the older position, so its release is not measured from
    // an earlier press.
    if (Input::GetMouseButtonDown(MouseButton::Left))
        m_pressPosition = counts ? std::optional(Input::MousePosition()) : std::nullopt;
}

bool ClickDetector::IsClick(double tolerancePixels) const
{
    // With 3 pixels allowed, a press at (100,100) released at (102,102) is 2.8 away and a click;
    // at (103,103) it is 4.2 away and a drag.
    return m_pressPosition && Input::GetMouseButtonUp(MouseButton::Left)
           && QLineF(*m_pressPosition, Input::MousePosition()).length() <= tolerancePixels;
}

} // namespace Dravik::VelantoConnect

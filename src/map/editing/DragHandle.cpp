/*
 * Turns the pointer's place on the ground into the place of a dragged handle, and holds the
 * editor's camera still through a static flag between Grab and Release.
 */
#include "map/editing/DragHandle.h"

#include "map/camera/EditorCamera.h"
#include "map/markers/OtomatikBoyut.h"
#include "platform/input/Input.h"

namespace Dravik::VelantoConnect {

bool DragHandle::IsUnderPointer(Vector2d position, float size)
{
    const MapCamera* camera = Harita::ActiveCamera;
    return camera && !Input::IsPointerOverUi()
           && Distance(camera->GroundUnderPointer(), position)
                  <= size * OtomatikBoyut::RatioAt(camera->Altitude) / 2;
}

void DragHandle::Grab(Vector2d position)
{
    // Keeping this distance stops the handle from jumping to the pointer when it is grabbed off
    // its middle.
    m_offset = position - Harita::ActiveCamera->GroundUnderPointer();
    EditorCamera::CameraDraggable = false;
}

void DragHandle::Release()
{
    // Only a held handle frees the camera, so a repeated call, or the destructor of an idle
    // handle, does not cut short another handle's drag.
    if (std::exchange(m_offset, std::nullopt))
        EditorCamera::CameraDraggable = true;
}

Vector2d DragHandle::Position() const
{
    return Harita::ActiveCamera->GroundUnderPointer() + m_offset.value();
}

} // namespace Dravik::VelantoConnect

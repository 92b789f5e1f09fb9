#pragma once

#include "map/camera/MapCamera.h"

#include <optional>

namespace Dravik::VelantoConnect {

/// The dragging of something round on the editor's map. The camera stands still while it lasts.
class DragHandle
{
public:
    DragHandle() = default;
    DragHandle(const DragHandle&) = delete;
    DragHandle& operator=(const DragHandle&) = delete;
    ~DragHandle() { Release(); }

    /// Whether the pointer is on a handle at `position` that is `size` marker units across.
    static bool IsUnderPointer(Vector2d position, float size);

    void Grab(Vector2d position);
    void Release();
    bool IsHeld() const { return m_offset.has_value(); }
    /// Where the pointer has carried the handle.
    Vector2d Position() const;

private:
    /// From the ground under the pointer to the handle.
    std::optional<Vector2d> m_offset;
};

} // namespace Dravik::VelantoConnect

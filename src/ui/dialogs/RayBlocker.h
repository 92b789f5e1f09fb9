#pragma once

#include <QtGlobal>

namespace Dravik::VelantoConnect {

/// While one exists the map ignores clicks and shortcuts and its camera is locked. A modal box holds one.
class RayBlocker
{
public:
    RayBlocker() { ++s_count; }
    ~RayBlocker() { --s_count; }
    Q_DISABLE_COPY_MOVE(RayBlocker)

    static int Count() { return s_count; }
    /// Also true while a number field is being dragged.
    static bool LocksCamera() { return s_count > 0 || IsDraggingNumber; }

    static inline bool IsDraggingNumber = false;

private:
    static inline int s_count = 0;
};

} // namespace Dravik::VelantoConnect

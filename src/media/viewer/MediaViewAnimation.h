#pragma once

#include "media/viewer/MediaElement.h"

namespace Dravik::VelantoConnect {

/// The animations with which one media box gives way to the next. `Default`, and a type that names none,
/// stand for the user's default animation; `reverse` is for a step backwards.
class MediaViewAnimation
{
public:
    /// Seconds that a switch takes.
    static constexpr double Speed = 0.5;

    static void PlayEntering(MediaAnimationType type, MediaElement& view, bool reverse);
    /// Starts from wherever the view is. `remove` runs at the end, which for `None` is at once.
    static void PlayLeaving(MediaAnimationType type, MediaElement& view, bool reverse, Action remove);
};

} // namespace Dravik::VelantoConnect

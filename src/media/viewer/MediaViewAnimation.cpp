/*
 * Plays the change between two media boxes by tweening a single part of each view's pose. A table
 * gives the start and end values for each type and direction, and one shared helper runs the tween
 * for entering and leaving views alike.
 */
#include "media/viewer/MediaViewAnimation.h"

#include "core/settings/UserSettings.h"
#include "platform/motion/Tween.h"

namespace Dravik::VelantoConnect {

namespace {

using Pose = MediaElement::Pose;

struct Ends
{
    double EnterFrom;
    double LeaveTo;
};

/// Each animation changes one part of the pose.
struct Switch
{
    MediaAnimationType Type;
    double Pose::* Part;
    Ends Forward;
    Ends Reverse;
    Ease Easing = Ease::OutQuad;
    double DurationFactor = 1;
};

// Going forward, TopToBottom brings the new view from 2 screen heights above to 0 while the old
// one sinks to -1. RotateAround takes 0.5 * 1.3 = 0.65 seconds.
constexpr Switch Switches[] = {
    {MediaAnimationType::LeftToRight, &Pose::ShiftX, {2, -1}, {-1, 2}},
    {MediaAnimationType::RightToLeft, &Pose::ShiftX, {-2, 1}, {1, -2}},
    {MediaAnimationType::TopToBottom, &Pose::ShiftY, {2, -1}, {-1, 2}},
    {MediaAnimationType::BottomToTop, &Pose::ShiftY, {-2, 1}, {1, -2}},
    {MediaAnimationType::Scale, &Pose::Zoom, {0, 0}, {0, 0}},
    {MediaAnimationType::RotateAround, &Pose::Turn, {-90, -90}, {90, -90}, Ease::OutQuad, 1.3},
    {MediaAnimationType::Fall, &Pose::ShiftY, {1, -1}, {-1, 1}, Ease::OutBounce},
};

/// Null for `None`.
const Switch* SwitchFor(MediaAnimationType type)
{
    // The test relies on LeftToRight being the lowest animation value and None the highest. If the
    // user's default has no row in the table either, nothing is animated.
    if (type < MediaAnimationType::LeftToRight || type > MediaAnimationType::None)
        type = UserSettings::DefaultAnimationType();
    const Switch* found = std::ranges::find(Switches, type, &Switch::Type);
    return found == std::end(Switches) ? nullptr : found;
}

Tween Move(MediaElement& view, const Switch& animation, double target)
{
    const auto apply = [&view, part = animation.Part](double value) { view.SetPose(part, value); };
    const double seconds = MediaViewAnimation::Speed * animation.DurationFactor;
    return Tween::To(&view, view.CurrentPose().*animation.Part, target, seconds, apply)
        .SetEase(animation.Easing);
}

} // namespace

void MediaViewAnimation::PlayEntering(MediaAnimationType type, MediaElement& view, bool reverse)
{
    if (const Switch* animation = SwitchFor(type)) {
        // The tween starts from the current pose, so the view has to be put at its starting value
        // first.
        view.SetPose(animation->Part, (reverse ? animation->Reverse : animation->Forward).EnterFrom);
        // A fresh Pose supplies the resting value: 0 for the shifts and the turn, but 1 for the
        // zoom.
        Move(view, *animation, Pose{}.*animation->Part);
    }
}

void MediaViewAnimation::PlayLeaving(MediaAnimationType type, MediaElement& view, bool reverse, Action remove)
{
    // Input is cut off first, also when there is no animation and the view is removed at once.
    view.MarkLeaving();
    if (const Switch* animation = SwitchFor(type))
        Move(view, *animation, (reverse ? animation->Reverse : animation->Forward).LeaveTo)
            .OnComplete(std::move(remove));
    else
        remove();
}

} // namespace Dravik::VelantoConnect

/*
 * Gives typed access to the user's choices in the preference store. Each ranged constant ties a
 * key to a default and its bounds, and a getter and setter pair goes through it; the switches use
 * plain booleans. Nothing is cached, so a getter sees the last stored value at once. Bounds are
 * checked on reading only: a setter stores what it gets, and a value out of bounds then reads as
 * the default.
 */
#include "core/settings/UserSettings.h"

#include "core/settings/PreferenceKeys.h"
#include "core/settings/RangedPreference.h"

namespace Dravik::VelantoConnect {

namespace {

// The value type is deduced from the default and the bounds. These must be the first and last
// enumerators by number: here 0 to 2 are accepted, and a stored 3 reads as `NORMAL`.
constexpr RangedPreference Visibility{PreferenceKeys::DefaultFavoriteVisibility,
                                      FavoriteVisibilityOptions::NORMAL, FavoriteVisibilityOptions::CLOSE,
                                      FavoriteVisibilityOptions::FAR};
// A new enumerator numbered after `None` would be rejected until this upper bound is moved.
constexpr RangedPreference Animation{PreferenceKeys::DefaultAnimationType, MediaAnimationType::Scale,
                                     MediaAnimationType::LeftToRight, MediaAnimationType::None};
constexpr RangedPreference Layout{PreferenceKeys::SelectedPresentMode, PresentMode::NORMAL,
                                  PresentMode::NORMAL, PresentMode::FULL_SCREEN};
constexpr RangedPreference Hand{PreferenceKeys::SelectedMouseMode, MouseMode::RIGHT_HANDED,
                                MouseMode::RIGHT_HANDED, MouseMode::LEFT_HANDED};
constexpr RangedPreference Downloads{PreferenceKeys::ParallelDownloadLimit, ParallelDownloadLimit::MEDIUM,
                                     ParallelDownloadLimit::LOW, ParallelDownloadLimit::HIGH};
// `High` is the lower bound because this enumeration counts from `High` at 0 to `Low` at 2, the
// reverse of the download limit.
constexpr RangedPreference Resolution{PreferenceKeys::ImageResolutionLimit, ImageResolutionDefinition::High,
                                      ImageResolutionDefinition::High, ImageResolutionDefinition::Low};
// Only the bounds are tested, so a number between them passes even if the list of counts lacks it.
// The last entry has to be the largest for the upper bound to hold.
constexpr RangedPreference PointCount{PreferenceKeys::FixedPointVisibilityCount, 8, 0,
                                      UserSettings::FixedPointVisibilityCounts.back()};
// The highest accepted number is one below the count: a count of 30 would allow up to 29.
constexpr RangedPreference PointEasing{PreferenceKeys::FixedPointEasing, Ease::OutBounce, Ease::Unset,
                                       Ease{UserSettings::FixedPointEasingCount - 1}};
// Whole seconds from 1 up; a stored 0 reads as 4.
constexpr RangedPreference PointSeconds{PreferenceKeys::FixedPointTime, 4, 1,
                                        UserSettings::FixedPointTimeMaxSeconds};

} // namespace

FavoriteVisibilityOptions UserSettings::DefaultFavoriteVisibility()
{
    return Visibility.Get();
}

void UserSettings::SetDefaultFavoriteVisibility(FavoriteVisibilityOptions visibility)
{
    Visibility.Set(visibility);
}

MediaAnimationType UserSettings::DefaultAnimationType()
{
    return Animation.Get();
}

void UserSettings::SetDefaultAnimationType(MediaAnimationType type)
{
    Animation.Set(type);
}

PresentMode UserSettings::SelectedPresentMode()
{
    return Layout.Get();
}

void UserSettings::SetSelectedPresentMode(PresentMode mode)
{
    Layout.Set(mode);
}

MouseMode UserSettings::SelectedMouseMode()
{
    return Hand.Get();
}

void UserSettings::SetSelectedMouseMode(MouseMode mode)
{
    Hand.Set(mode);
}

MouseButton UserSettings::LeftClick()
{
    // The left-handed mode swaps the buttons, so callers should ask here for the button instead of
    // assuming the physical left one.
    return SelectedMouseMode() == MouseMode::RIGHT_HANDED ? MouseButton::Left : MouseButton::Right;
}

MouseButton UserSettings::RightClick()
{
    // Derived from `LeftClick`, so the two always differ: right-handed gives Left and Right,
    // left-handed gives Right and Left.
    return LeftClick() == MouseButton::Left ? MouseButton::Right : MouseButton::Left;
}

ParallelDownloadLimit UserSettings::ParallelDownloadLimit()
{
    return Downloads.Get();
}

// The enumeration needs its namespace here, because inside the class the plain name means the
// getter.
void UserSettings::SetParallelDownloadLimit(VelantoConnect::ParallelDownloadLimit limit)
{
    Downloads.Set(limit);
}

ImageResolutionDefinition UserSettings::ImageResolutionLimit()
{
    return Resolution.Get();
}

void UserSettings::SetImageResolutionLimit(ImageResolutionDefinition limit)
{
    Resolution.Set(limit);
}

int UserSettings::FixedPointVisibilityCount()
{
    return PointCount.Get();
}

void UserSettings::SetFixedPointVisibilityCount(int count)
{
    PointCount.Set(count);
}

Ease UserSettings::FixedPointEasing()
{
    return PointEasing.Get();
}

void UserSettings::SetFixedPointEasing(Ease ease)
{
    PointEasing.Set(ease);
}

int UserSettings::FixedPointTime()
{
    return PointSeconds.Get();
}

void UserSettings::SetFixedPointTime(int seconds)
{
    PointSeconds.Set(seconds);
}

bool UserSettings::AdvancedFixedPointSettingsApplies()
{
    // No default is passed, so an unset preference takes the one that `Preferences::GetBool`
    // supplies.
    return Preferences::GetBool(PreferenceKeys::AdvancedFixedPointSettingsApplies);
}

void UserSettings::SetAdvancedFixedPointSettingsApplies(bool applies)
{
    Preferences::SetBool(PreferenceKeys::AdvancedFixedPointSettingsApplies, applies);
}

bool UserSettings::ShowOutlineOnImages()
{
    return Preferences::GetBool(PreferenceKeys::ShowOutlineOnImages);
}

void UserSettings::SetShowOutlineOnImages(bool show)
{
    Preferences::SetBool(PreferenceKeys::ShowOutlineOnImages, show);
}

} // namespace Dravik::VelantoConnect

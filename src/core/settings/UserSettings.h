#pragma once

#include "core/settings/SettingsEnums.h"
#include "model/media/MediaBoxData.h"
#include "platform/input/Input.h"
#include "platform/motion/Ease.h"

namespace Dravik::VelantoConnect {

/// The user's presenting, download and picture preferences. A setter does not flush the store.
class UserSettings
{
public:
    /// The easing row also offers two numbers beyond the last curve; they play as `Unset` does.
    static constexpr int FixedPointEasingCount = 38;
    static constexpr int FixedPointTimeMaxSeconds = 10;
    static constexpr std::array FixedPointVisibilityCounts = {0, 4, 8, 12, 16};

    static FavoriteVisibilityOptions DefaultFavoriteVisibility();
    static void SetDefaultFavoriteVisibility(FavoriteVisibilityOptions visibility);

    /// For media boxes whose own animation is `Default`.
    static MediaAnimationType DefaultAnimationType();
    static void SetDefaultAnimationType(MediaAnimationType type);

    static PresentMode SelectedPresentMode();
    static void SetSelectedPresentMode(PresentMode mode);

    static MouseMode SelectedMouseMode();
    static void SetSelectedMouseMode(MouseMode mode);
    static MouseButton LeftClick();
    static MouseButton RightClick();

    static VelantoConnect::ParallelDownloadLimit ParallelDownloadLimit();
    static void SetParallelDownloadLimit(VelantoConnect::ParallelDownloadLimit limit);

    static ImageResolutionDefinition ImageResolutionLimit();
    static void SetImageResolutionLimit(ImageResolutionDefinition limit);

    /// How many fixed points are shown at once; 0 shows all.
    static int FixedPointVisibilityCount();
    static void SetFixedPointVisibilityCount(int count);

    static Ease FixedPointEasing();
    static void SetFixedPointEasing(Ease ease);

    /// Seconds between two turns of the shown fixed points.
    static int FixedPointTime();
    static void SetFixedPointTime(int seconds);

    static bool AdvancedFixedPointSettingsApplies();
    static void SetAdvancedFixedPointSettingsApplies(bool applies);

    static bool ShowOutlineOnImages();
    static void SetShowOutlineOnImages(bool show);
};

} // namespace Dravik::VelantoConnect

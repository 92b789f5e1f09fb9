#pragma once

#include "core/config/ImageResolution.h"
#include "core/settings/SettingsEnums.h"
#include "model/media/MediaBoxData.h"

// The text that a list shows for a setting's value, and the number that the value stands for. Each throws
// `std::out_of_range` for a value outside its table.

namespace Dravik::VelantoConnect {

struct MediaAnimationTypeTranslator
{
    /// `Default` has no name.
    static QString GetName(MediaAnimationType type);
};

struct FavoriteElementVisibilityTranslator
{
    static QString GetName(FavoriteVisibilityOptions type);
    /// The lowest zoom level at which fixed points show.
    static int GetValue(FavoriteVisibilityOptions type);
};

struct PresentModeTranslator
{
    static QString GetName(PresentMode type);
};

struct MouseModeTranslator
{
    static QString GetName(MouseMode type);
};

struct ParallelDownloadLimitTranslator
{
    static QString GetName(ParallelDownloadLimit type);
    static int GetValue(ParallelDownloadLimit type);
};

struct ImageResolutionTranslator
{
    static QString GetName(ImageResolutionDefinition type);
    static const ImageResolution& GetValue(ImageResolutionDefinition type);
};

struct FixedPointVisibilityTranslator
{
    static QString GetName(FixedPointVisibility visibility);
};

struct EnumHelper
{
    /// Every value from `first` to `last`, for an enumeration without gaps there.
    template <typename Enum>
    static std::vector<Enum> GetNames(Enum first, Enum last)
    {
        std::vector<Enum> values;
        for (int number = static_cast<int>(first); number <= static_cast<int>(last); ++number)
            values.push_back(static_cast<Enum>(number));
        return values;
    }
};

} // namespace Dravik::VelantoConnect

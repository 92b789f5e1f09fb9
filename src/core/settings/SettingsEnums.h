#pragma once

namespace Dravik::VelantoConnect {

/// From how far fixed points are shown.
enum class FavoriteVisibilityOptions { CLOSE, NORMAL, FAR };
enum class PresentMode { NORMAL, FULL_SCREEN };
enum class MouseMode { RIGHT_HANDED, LEFT_HANDED };
enum class ParallelDownloadLimit { LOW, MEDIUM, HIGH };
enum class ImageResolutionDefinition { High, Normal, Low };
enum class FixedPointVisibility { ALL = 0, LOW = 4, MEDIUM = 8, HIGH = 12 };

} // namespace Dravik::VelantoConnect

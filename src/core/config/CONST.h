/*
 * Holds shared limits, colours and viewport points as compile-time constants, so using them needs
 * no object and no start-up order.
 */
#pragma once

#include "platform/math/Color.h"
#include "platform/math/Vector.h"

namespace Dravik::VelantoConnect {

struct CONST
{
    static constexpr float ImportFiles_SizeWarningTotalMb = 100;

    // Channels run from 0 to 1, so byte values are divided by 255: 132 becomes about 0.518.
    // Without the f the division would be one of integers and give 0.
    static constexpr Color Color_ConnectBlue{8 / 255.0f, 132 / 255.0f, 251 / 255.0f, 1};
    static constexpr Color Color_DefaultRed{0.5f, 0.25f, 0.25f, 1};
    static constexpr Color Color_DefaultGreen{0.25f, 0.5f, 0.25f, 1};
    static constexpr Color Color_TransparentBlack_35{0, 0, 0, 0.35f};

    /// Viewport points run from 0 to 1, from the lower left.
    static constexpr Vector2 Viewport_Bottom_Left{0, 0};
    static constexpr Vector2 Viewport_Bottom_Right{1, 0};
    static constexpr Vector2 Viewport_Top_Left{0, 1};
    static constexpr Vector2 Viewport_Top_Right{1, 1};
    static constexpr Vector2 Viewport_Bottom_Center{0.5f, 0};
    static constexpr Vector2 Viewport_Center{0.5f, 0.5f};
};

} // namespace Dravik::VelantoConnect

/*
 * Derives colours by changing alpha or brightness and returns them, leaving the argument as it
 * was.
 */
#pragma once

#include "platform/math/Color.h"

namespace Dravik::VelantoConnect {

struct ColorExtensions
{
    static constexpr float LIGHT_OFFSET = 0.125f;

    static constexpr Color Alpha(Color color, float alpha) { return color.WithAlpha(alpha); }
    static constexpr Color SetAlpha(Color color, float alpha) { return color.WithAlpha(alpha); }
    // The result never exceeds 1: with a minimum of 0.5, alpha 0.2 becomes 0.5 and 1.4 becomes 1.
    static constexpr Color MinAlpha(Color color, float minAlpha)
    {
        return color.WithAlpha(std::min(std::max(color.a, minAlpha), 1.0f));
    }
    // A negative maximum gives alpha 0.
    static constexpr Color MaxAlpha(Color color, float maxAlpha)
    {
        return color.WithAlpha(std::max(std::min(color.a, maxAlpha), 0.0f));
    }
    /// Not clamped.
    static constexpr Color Lighter(Color color)
    {
        return color + Color{LIGHT_OFFSET, LIGHT_OFFSET, LIGHT_OFFSET, 0};
    }
};

} // namespace Dravik::VelantoConnect

#pragma once

#include "platform/json/JsonFields.h"

#include <QColor>

#include <algorithm>

namespace Dravik::VelantoConnect {

/// A colour as records store it: components from 0 to 1, not premultiplied.
struct Color
{
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;

    JSON_FIELDS(r, g, b, a)

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static Color From(const QColor& color)
    {
        return {color.redF(), color.greenF(), color.blueF(), color.alphaF()};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    QColor ToQColor() const
    {
        const auto unit = [](float value) { return std::clamp(value, 0.0f, 1.0f); };
        return QColor::fromRgbF(unit(r), unit(g), unit(b), unit(a));
    }

    friend constexpr bool operator==(Color, Color) = default;
    friend constexpr Color operator+(Color x, Color y)
    {
        return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
    }
    friend constexpr Color operator-(Color x, Color y) { return x + y * -1; }
    friend constexpr Color operator*(Color x, float k) { return {x.r * k, x.g * k, x.b * k, x.a * k}; }
};

} // namespace Dravik::VelantoConnect

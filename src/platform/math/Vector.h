#pragma once

#include "platform/json/JsonFields.h"

#include <cmath>
#include <type_traits>

namespace Dravik::VelantoConnect {

/// Records store the float vectors; the camera computes with the double ones. Widening is implicit.
template <typename Scalar>
struct BasicVector2
{
    Scalar x = 0;
    Scalar y = 0;

    JSON_FIELDS(x, y)

    template <typename Other>
    constexpr explicit(sizeof(Other) < sizeof(Scalar)) operator BasicVector2<Other>() const
    {
        return {static_cast<Other>(x), static_cast<Other>(y)};
    }

    constexpr bool IsZero() const { return x == 0 && y == 0; }
    constexpr Scalar LengthSquared() const { return Dot(*this, *this); }
    Scalar Length() const { return std::sqrt(LengthSquared()); }
    /// The zero vector stays zero.
    BasicVector2 Normalized() const { return Length() > 0 ? *this / Length() : BasicVector2{}; }

    using V = BasicVector2;
    friend constexpr bool operator==(V a, V b) { return a.x == b.x && a.y == b.y; }
    friend constexpr V operator+(V a, V b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr V operator-(V a, V b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr V operator-(V a) { return {-a.x, -a.y}; }
    friend constexpr V operator*(V a, Scalar factor) { return {a.x * factor, a.y * factor}; }
    friend constexpr V operator*(Scalar factor, V a) { return a * factor; }
    friend constexpr V operator/(V a, Scalar divisor) { return {a.x / divisor, a.y / divisor}; }
    constexpr V& operator+=(V other) { return *this = *this + other; }
    constexpr V& operator-=(V other) { return *this = *this - other; }
    friend constexpr Scalar Dot(V a, V b) { return a.x * b.x + a.y * b.y; }
    friend constexpr Scalar Cross(V a, V b) { return a.x * b.y - a.y * b.x; }
    friend Scalar Distance(V a, V b) { return (a - b).Length(); }
};

template <typename Scalar>
struct BasicVector3
{
    Scalar x = 0;
    Scalar y = 0;
    Scalar z = 0;

    JSON_FIELDS(x, y, z)

    template <typename Other>
    constexpr explicit(sizeof(Other) < sizeof(Scalar)) operator BasicVector3<Other>() const
    {
        return {static_cast<Other>(x), static_cast<Other>(y), static_cast<Other>(z)};
    }

    constexpr bool IsZero() const { return x == 0 && y == 0 && z == 0; }
    constexpr Scalar LengthSquared() const { return Dot(*this, *this); }
    Scalar Length() const { return std::sqrt(LengthSquared()); }
    /// The zero vector stays zero.
    BasicVector3 Normalized() const { return Length() > 0 ? *this / Length() : BasicVector3{}; }

    using V = BasicVector3;
    friend constexpr bool operator==(V a, V b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
    friend constexpr V operator+(V a, V b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr V operator-(V a, V b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr V operator-(V a) { return {-a.x, -a.y, -a.z}; }
    friend constexpr V operator*(V a, Scalar factor) { return {a.x * factor, a.y * factor, a.z * factor}; }
    friend constexpr V operator*(Scalar factor, V a) { return a * factor; }
    friend constexpr V operator/(V a, Scalar divisor)
    {
        return {a.x / divisor, a.y / divisor, a.z / divisor};
    }
    constexpr V& operator+=(V other) { return *this = *this + other; }
    constexpr V& operator-=(V other) { return *this = *this - other; }
    friend constexpr Scalar Dot(V a, V b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    friend constexpr V Cross(V a, V b)
    {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    friend Scalar Distance(V a, V b) { return (a - b).Length(); }
};

using Vector2 = BasicVector2<float>;
using Vector2d = BasicVector2<double>;
using Vector3 = BasicVector3<float>;
using Vector3d = BasicVector3<double>;

/// The value at share `t` of the way from `from` to `to`; `t` is not clamped.
template <typename T>
constexpr T Lerp(const T& from, const T& to, double t)
{
    return static_cast<T>(from + (to - from) * t);
}

} // namespace Dravik::VelantoConnect
